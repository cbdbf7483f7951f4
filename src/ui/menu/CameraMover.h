#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Glides its object from one pose to another when the scene starts.
class CameraMover final : public Behaviour {
public:
    Ref<SceneObject> from, to;
    Curve animationCurve = Curve::EaseInOut(0, 0, 1, 1);
    float animationDuration = 1;  ///< Seconds of real time.

    static void Describe(Contract<CameraMover>& contract);

    void ReplayAnimation();

    // For authoring tools.
    void SetToFrom() const { from->transform.SetPose(GetTransform().WorldPose()); }
    void SetToTo() const { to->transform.SetPose(GetTransform().WorldPose()); }
    void PreviewFrom() const { GetTransform().SetPose(from->transform.WorldPose()); }
    void PreviewTo() const { GetTransform().SetPose(to->transform.WorldPose()); }

private:
    void Start() override { ReplayAnimation(); }
    Task<> Glide();
};

}  // namespace Corvane::Tumbra2
