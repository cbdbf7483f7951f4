/*
 * Turns a ball defined in a player's map into the same record that built-in kinds use.
 * FromCustomBall looks up the ball's item template, takes names, bars, sounds and nature from the
 * detail, takes the body from the template's physics record, and adds mesh and materials if the
 * template has a renderer record. The asset manager and the scene settings must both exist by
 * then, since their instances are dereferenced directly.
 */
#include "gameplay/ball/PlayerBallData.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "level/records/RendererData.h"

namespace Corvane::Tumbra2 {

namespace {

template <class Record>
const Record* RecordOf(const TME::TmsItem& item, SceneObjectComponentType kind)
{
    // Null both when the item has no component of this kind and when the one it has is of another
    // record type.
    const auto* record = item.components.Find(kind);
    return record ? dynamic_cast<const Record*>(record->get()) : nullptr;
}

MaterialList GetRenderMaterials(const RendererData& renderer)
{
    MaterialList materials;
    // A material that fails to load is logged but keeps its null entry, so the list stays parallel
    // to materialPaths.
    for (const std::string& path : renderer.materialPaths)
        if (!materials.emplace_back(CustomMapAssetManager::Instance()->GetMaterial(path)))
            Log::Error("Cannot load material: [{}]", path);
    return materials;
}

void TakeDetail(UniversalPlayerBallData& data, const CustomBallDetail& detail)
{
    data.isCustomBall = true;
    data.ballName = detail.ballName;
    data.ballNameEnglish = detail.ballNameEnglish;
    data.ballNameSimplifiedChinese = detail.ballNameSimplifiedChinese;
    data.ballNameTraditionalChinese = detail.ballNameTraditionalChinese;
    data.ballNameJapanese = detail.ballNameJapanese;
    data.ballNameSpanish = detail.ballNameSpanish;
    data.wetnessBar = detail.wetnessUI;
    data.temperatureBar = detail.temperatureUI;
    data.scaleBar = detail.scaleUI;
    data.powerBar = detail.powerUI;

    CustomMapAssetManager& assets = *CustomMapAssetManager::Instance();
    data.rollOnWood = assets.GetAudio(detail.rollOnWood);
    data.rollOnStone = assets.GetAudio(detail.rollOnStone);
    data.rollOnSteel = assets.GetAudio(detail.rollOnSteel);
    // The cast limits the assignment to the BallNature part; the other interactive parameters keep
    // their defaults.
    static_cast<BallNature&>(data.interactiveParameters) = detail;
}

void TakeBody(UniversalPlayerBallData& data, const PhysicsObjectData& body)
{
    data.body = body;
    // Whatever its template says, a ball is heard, is hurt, and rolls on its own material.
    data.body.disableCollisionAudio = data.body.disableCollisionDamage = data.body.disableRollAudio = false;
    data.body.autoGetPhysicsMaterial = false;
    // These two are copied out of the body as well, because code such as PlayerBall::Mass reads
    // them from the ball's own traits.
    data.rigidBodyParameters = body.rigidBodyParameters;
    data.physicsMaterialType = body.physicsMaterialType;
    if (body.colliderType != ColliderType::Mesh)
        return;
    // A mesh collider is always made convex, whatever the template says. Other collider types have
    // returned already and need no mesh.
    MeshColliderParameters& hull = data.body.meshColliderParameters;
    hull.mesh = CustomMapAssetManager::Instance()->GetMesh(hull.meshPath);
    hull.forceSetMesh = hull.convex = true;
}

}  // namespace

std::optional<UniversalPlayerBallData> UniversalPlayerBallData::FromCustomBall(const CustomBallDetail& detail)
{
    const TME::TmsItem& item = CustomMapSceneSettings::Instance()->templates.At(detail.itemTemplate);
    const auto* body = RecordOf<PhysicsObjectData>(item, SceneObjectComponentType::PhysicsObject);
    if (!body)
        return std::nullopt;

    UniversalPlayerBallData data;
    TakeDetail(data, detail);
    TakeBody(data, *body);
    if (const auto* renderer = RecordOf<RendererData>(item, SceneObjectComponentType::Renderer)) {
        data.renderMesh = CustomMapAssetManager::Instance()->GetMesh(renderer->meshPath);
        data.materials = data.ghostMaterials = GetRenderMaterials(*renderer);
    }
    return data;
}

std::string UniversalPlayerBallData::LocalizedName() const
{
    if (!isCustomBall)
        return ballNameLocalized.Text();
    // Keyed by the name of the selected language. A language that is not listed gets the English
    // name.
    const OrderedMap<std::string_view, std::string> names{{"简体中文", ballNameSimplifiedChinese},
                                                          {"繁體中文", ballNameTraditionalChinese},
                                                          {"日本語", ballNameJapanese},
                                                          {"Spanish", ballNameSpanish}};
    const std::string* name = names.Find(Localization::Selected().name);
    return name ? *name : ballNameEnglish;
}

int UniversalPlayerBallData::GetCustomBallIndex() const
{
    // The counter moves on before the comparison, so place is the entry's own position: the third
    // ball in the map gives 2. A built-in ball gives -1 even if a custom ball shares its name.
    if (isCustomBall)
        for (int index = 0; const auto& [name, detail] : CustomMapSceneSettings::Instance()->customBalls)
            if (const int place = index++; name == ballName)
                return place;
    return -1;
}

}  // namespace Corvane::Tumbra2
