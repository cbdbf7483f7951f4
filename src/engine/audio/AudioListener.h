#pragma once

#include "engine/scene/Behaviour.h"

namespace Corvane::Engine {

/// The ears: positional sounds are heard from the one that was enabled last, or from the origin when there is none.
class AudioListener final : public Behaviour {
public:
    static void Describe(Contract<AudioListener>&) {}
    static Pose CurrentPose();

private:
    void OnEnable() override;
};

}  // namespace Corvane::Engine
