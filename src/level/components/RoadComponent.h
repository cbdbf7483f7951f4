#pragma once

#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "level/items/ItemComponent.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

/// What the other components know of the road generator, which stands above them.
/// That derives from `ItemComponentOf<RoadComponent::Kind, RoadGeneratorData, RoadComponent>`.
class RoadComponent : public ItemComponent {
public:
    static constexpr SceneObjectComponentType Kind = SceneObjectComponentType::RoadGenerator;

    std::shared_ptr<Mesh> mesh;  ///< Null until the data is applied.
    MaterialList materials;
    MaterialList globalUVMaterials;

    /// Names the class of the components that items get.
    template <std::derived_from<RoadComponent> T>
    static void Register()
    {
        _make = []() -> std::unique_ptr<RoadComponent> { return std::make_unique<T>(); };
    }

    static std::unique_ptr<RoadComponent> Make() { return Require(_make)(); }

    /// What its algorithm builds with, for a body that takes its material from the road.
    virtual PhysicsMaterialType PhysicsMaterial() const = 0;
    /// Where the next piece begins, in the item's space. Asked while the scene is built, before `Init`.
    virtual std::optional<Pose> Exit() = 0;

    /// Lets go of the mesh; it is freed with its last user.
    void DestroyCreatedMeshed() { mesh.reset(); }

private:
    static inline std::unique_ptr<RoadComponent> (*_make)() = nullptr;
};

}  // namespace Corvane::Tumbra2
