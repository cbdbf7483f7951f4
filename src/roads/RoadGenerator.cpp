#include "roads/RoadGenerator.h"

#include "engine/render/resources/Material.h"
#include "level/items/Item.h"
#include "roads/geometry/StoneProfile.h"

#include <set>

namespace Corvane::Tumbra2 {

namespace {

/// Null when there is none. It asks the disk only after a failure, as every piece of a course comes here.
std::shared_ptr<Material> LoadMaterial(const std::string& path)
{
    try {
        return Resources::Load<Material>(path);
    } catch (const DataError&) {
        if (Resources::Locate(path, ".json"))
            throw;
        return nullptr;
    }
}

MaterialList LoadMaterials(std::initializer_list<const char*> names)
{
    MaterialList materials;
    for (const char* name : names)
        materials.push_back(LoadMaterial(std::string("V1/Materials/Utility/") + name));
    return materials;
}

}  // namespace

void RoadGenerator::Generate()
{
    DestroyCreatedMeshed();
    data.Selected().FixUVLength();
    mesh = data.Selected().Generate(*item);

    switch (PhysicsMaterial()) {
    case PhysicsMaterialType::Stone: {
        // Red is for what holds the ball, walls and rails. A rim that stands above a hollow floor holds only a slow
        // ball and lets a fast or slanting one over, so it is a darker stone lip, an edge and not a wall; a rim level
        // with the floor is the top of the slab's side, which the ball rolls over and off.
        const char* rim = HasRaisedRims() ? "StoneFloorBorder" : "StoneFloorEdge";
        materials = LoadMaterials({"StoneFloorInner", rim, "StoneFloorSide"});
        globalUVMaterials = LoadMaterials({"G_StoneFloorInner", rim, "G_StoneFloorSide"});
        break;
    }
    case PhysicsMaterialType::Steel:
        materials = LoadMaterials({"Steel"});
        globalUVMaterials = LoadMaterials({"G_Steel"});
        break;
    default: materials = LoadMaterials({"Wood"}); globalUVMaterials = LoadMaterials({"G_Wood"});
    }
}

bool RoadGenerator::HasRaisedRims() const
{
    using enum RoadGeneratorAlgorithm;
    const auto isDeep = [](float concave) { return std::abs(concave) >= StoneProfile::ShallowestConcave; };
    return (data.generatorAlgorithm == Road && (isDeep(data.road.concave) || isDeep(data.road.endConcave))) ||
           (data.generatorAlgorithm == Corner && isDeep(data.roadCorner.concave));
}

PhysicsMaterialType RoadGenerator::PhysicsMaterial() const
{
    using enum PhysicsMaterialType;
    constexpr PhysicsMaterialType ByAlgorithm[] = {Stone, Stone, Wooden, Steel, Wooden, Wooden, Wooden};
    return At(ByAlgorithm, data.generatorAlgorithm, "generatorAlgorithm");
}

std::optional<Pose> RoadGenerator::Exit()
{
    const Trans end = data.Selected().GetCloneTransform(*item);
    return Pose{end.pos, FromEuler(end.rot)};
}

Item& RoadGenerator::Clone()
{
    const Pose end = *Exit();
    SceneObject& object = SceneObject::Create(Object().name, &Object());
    object.tag = Object().tag;
    object.layer = Object().layer;
    object.transform.SetLocalPose(end);
    object.SetParent(Object().Parent(), SceneObject::Keep::WorldPose);
    object.transform.SetLocalScale(GetTransform().LocalScale());

    Item& copy = object.Add<Item>();
    copy.autoRefreshInEditor = item->autoRefreshInEditor;
    for (ItemComponent* original : item->GetAllItemComponents()) {
        copy.SetComponentEnabled(original->ComponentType(), true);
        ItemComponent& component = copy.NewItemComponentByTypeDirectly(original->ComponentType());
        component.item = copy;
        component.CopyAuthored(*original);
    }
    return copy;
}

void EditorSplineRefresh::Refresh()
{
    std::set<const EditorSplineRefresh*> done;
    for (const EditorSplineRefresh* link = this; link && done.insert(link).second; link = link->next.Get())
        link->Object().Get<Item>().OnEditorRefresh();
}

void EditorSplineRefresh::Describe(Contract<EditorSplineRefresh>& contract)
{
    contract.Member("next", &EditorSplineRefresh::next);
}

}  // namespace Corvane::Tumbra2
