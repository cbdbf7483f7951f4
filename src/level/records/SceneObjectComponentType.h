#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The kinds of stored component records.
enum class SceneObjectComponentType {
    // The settings of a player map.
    MapInfo,
    Environment,
    Lighting,
    Sky,
    Cloud,
    Fog,
    Lens,
    BackgroundMusic,
    Terrain,
    CollectionPrototype,
    AssetReference,
    // The components of an item.
    Settings,
    Renderer,
    RoadGenerator,
    Trigger,
    ItemLink,
    PhysicsObject,
    Joint,
    WayPoint,
    WayPath,
    Collection,
    Light,
    ParticleEmitter,
    AudioPlayer,
    Decal,
    Camera,
    Executor,
    // Later settings of a player map.
    CustomBall,
    Landscaping,
};
void Describe(EnumContract<SceneObjectComponentType>& contract);

struct SceneObjectComponent;
/// The records of an item, or the settings of a map, as a level document holds them.
using ComponentRecords = OrderedMap<SceneObjectComponentType, std::shared_ptr<SceneObjectComponent>>;

enum class SceneObjectTypeEnum { Folder, Item, Settings };
void Describe(EnumContract<SceneObjectTypeEnum>& contract);

}  // namespace Corvane::Tumbra2
