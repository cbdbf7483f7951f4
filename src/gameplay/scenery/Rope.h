#pragma once

#include "engine/render/objects/MeshRenderer.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Draws a rope through moving points, as one stretched copy of a mesh between each two.
class Rope final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> points;
    std::shared_ptr<Mesh> mesh;  ///< A metre long, about the origin along z.
    MaterialList materials;

    static void Describe(Contract<Rope>& contract);

private:
    void OnCreate() override;
    void LateUpdate() override;

    std::vector<Ref<SceneObject>> _spans;
};

}  // namespace Corvane::Tumbra2
