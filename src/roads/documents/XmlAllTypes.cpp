/*
 * Holds one hand-written list of the types a level document may contain and derives the list of
 * records from it. Both lists are built on the first call that needs them and then kept until the
 * program ends. `Records` asks `ExportXmlTypes` for its input, so a type added there reaches both
 * results, the second only if its shape is a record.
 */
#include "roads/documents/XmlAllTypes.h"

#include "level/maps/settings/CustomMapSceneSettings.h"
#include "level/records/CollectionData.h"
#include "level/records/ExecutorData.h"
#include "level/records/ItemLinkData.h"
#include "level/records/LightData.h"
#include "level/records/ParticleEmitterData.h"
#include "level/records/RendererData.h"
#include "level/records/SmallRecords.h"
#include "level/records/TriggerData.h"
#include "level/records/WayPathData.h"
#include "physics/records/JointData.h"
#include "physics/records/PhysicsObjectData.h"
#include "roads/RoadGeneratorData.h"

namespace Corvane::Tumbra2::XmlAllTypes {
namespace {

// Expands to one pointer for each type, in the order written. A type named twice would appear
// twice.
template <class... Types>
std::vector<const Shape*> ShapesOf()
{
    return {&ShapeOf<Types>()...};
}

}  // namespace

// The span views a static vector that does not change once built, so callers may keep it.
std::span<const Shape* const> ExportXmlTypes()
{
    static const std::vector shapes =
        ShapesOf<TME::TmsXml, TME::TmsItem, SceneObjectComponent,
                 // Settings.
                 SettingsComponent, SettingsCloud, SettingsCloudLayer, SettingsEnvironment, SettingsFog,
                 SettingsArtisticFog, SettingsPhysicsFog, SettingsLighting, SettingsMapInfo, SettingsSky,
                 SettingsPhysicsSky, SettingsHDRISky, SettingsLens, SettingsBackgroundMusic, SettingsTerrain,
                 SettingsCollectionPrototype, SettingsCollectionPrototypeData, SettingsAssetReference,
                 SettingsCustomBall, CustomBallDetail, SettingsLandscaping,
                 // Components.
                 ItemComponentData, ItemSettingsData, RendererData, RoadGeneratorData, RoadGeneratorAlgorithmRoad,
                 RoadGeneratorAlgorithmCorner, Corner, RoadGeneratorAlgorithmWoodenBoard, RoadGeneratorAlgorithmRail,
                 RoadGeneratorAlgorithmTube, RoadGeneratorAlgorithmCustomVertices,
                 RoadGeneratorAlgorithmCustomVertices::VerticesArray, RoadGeneratorAlgorithmCustomVertices::Vertex,
                 RoadGeneratorAlgorithmCustomScript, PhysicsObjectData, SphereColliderParameters, BoxColliderParameters,
                 MeshColliderParameters, RigidBodyParameters, InteractiveParameters, ShowStatus, ItemLinkData,
                 TriggerData, JointData, JointConstraint, WayPointData, WayPathData, CollectionData, LightData,
                 LightBase, PointLight, SpotLight, RectAreaLight, CircleAreaLight, VolumetricLight, ParticleEmitterData,
                 ParticleEmitterTimeNode, AudioPlayerData, DecalData, CameraData, ExecutorData,
                 // Values.
                 Float2, Float3, Float4, Bool3, Trans, std::vector<Trans>, ColorRGBA, SceneObjectComponentType>();
    return shapes;
}

KnownTypes Records()
{
    // The lambda runs once, when the static is initialized; later calls reuse its result.
    static const auto records = [] {
        std::vector<const RecordShape*> found;
        // The kind is tested before `As`, so only shapes that call themselves records are cast.
        // The records keep their order from the full list.
        for (const Shape* shape : ExportXmlTypes())
            if (shape->kind == Shape::Kind::Record)
                found.push_back(&shape->As<RecordShape>());
        return found;
    }();
    // As the vector is static, it stays alive even if a `KnownTypes` merely refers to it.
    return records;
}

}  // namespace Corvane::Tumbra2::XmlAllTypes
