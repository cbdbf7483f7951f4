/*
 * Gives the component types and the scene object types the names they are stored under.
 */
#include "level/records/SceneObjectComponentType.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<SceneObjectComponentType>& contract)
{
    // Position alone ties a name to its enumerator: Renderer, for instance, stands for number 12.
    // A new type's name must go in at the same place as its enumerator.
    contract.Name("ComponentType")
        .Values({"MapInfo",
                 "Environment",
                 "Lighting",
                 "Sky",
                 "Cloud",
                 "Fog",
                 "Lens",
                 "BackgroundMusic",
                 "Terrain",
                 "CollectionPrototype",
                 "AssetReference",
                 "Settings",
                 "Renderer",
                 "RoadGenerator",
                 "Trigger",
                 "ItemLink",
                 "PhysicsObject",
                 "Joint",
                 "WayPoint",
                 "WayPath",
                 "Collection",
                 "Light",
                 "ParticleEmitter",
                 "AudioPlayer",
                 "Decal",
                 "Camera",
                 "Executor",
                 "CustomBall",
                 "Landscaping"});
}

void Describe(EnumContract<SceneObjectTypeEnum>& contract)
{
    // Settings is also a component type's name; the two do not clash, as each enum has its own
    // contract.
    contract.Name("SceneObjectType").Values({"Folder", "Item", "Settings"});
}

}  // namespace Corvane::Tumbra2
