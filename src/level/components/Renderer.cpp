/*
 * Chooses a mesh and materials for the item and hands them to its mesh renderer. The sources are
 * tried in a fixed order: the object's own, those forced by the record, those loaded by path, and
 * last those of the item's road generator. An item drawn by a `LodGroup` skips that choice, though
 * the near dissolve still reaches the renderers of its levels. `GetNeededComponents` has to run
 * first, because it finds the renderer or the group that the other steps use.
 */
#include "level/components/Renderer.h"

#include "engine/render/visibility/LodGroup.h"
#include "level/components/RoadComponent.h"
#include "level/items/Item.h"
#include "level/loader/TMSXLoader.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {
namespace {

/// By `ShadowCastingMode`.
constexpr ShadowCasting EngineShadows[] = {ShadowCasting::On, ShadowCasting::Off, ShadowCasting::TwoSided,
                                           ShadowCasting::ShadowsOnly};

}  // namespace

void Renderer::Describe(Contract<Renderer>& contract)
{
    contract.Member("ignoreData", &Renderer::ignoreData).Member("useLod", &Renderer::useLod);
}

void Renderer::GetNeededComponents()
{
    if (useLod)
        lod = Object().Find<LodGroup>();
    else
        meshRenderer = Object().FindOrAdd<MeshRenderer>();
}

void Renderer::ApplyData()
{
    GetNeededComponents();
    GetMeshAndMaterials();
    // Comes last, because it swaps the materials that are on the renderers by then. It also
    // applies with `ignoreData`, to the object's own materials.
    if (data.nearDissolve)
        DissolveNearCamera();
}

// Leaves out the near dissolve, so after a refresh the renderer has the plain materials.
void Renderer::OnEditorRefresh()
{
    GetNeededComponents();
    GetMeshAndMaterials();
}

void Renderer::DissolveNearCamera()
{
    const auto dissolve = [](const Ref<MeshRenderer>& drawn) {
        if (drawn)
            drawn->materials = TMSXLoader::Instance()->GetNearDissolveMaterials(drawn->materials);
    };
    if (!useLod)
        return dissolve(meshRenderer);
    // Needs the object to have a `LodGroup`. Empty renderer slots in a level are passed over.
    for (const LodGroup::Level& level : lod->levels)
        for (const Ref<MeshRenderer>& drawn : level.renderers)
            dissolve(drawn);
}

std::shared_ptr<Mesh> Renderer::GetMesh() const
{
    if (useLod)
        return nullptr;
    if (ignoreData)
        return Object().Get<MeshRenderer>().mesh;
    if (data.forceSetMesh)
        return data.mesh;
    if (!data.autoGetMesh)
        return CustomMapAssetManager::Instance()->GetMesh(data.meshPath);
    // Null for an item without a road generator, or while the road has no mesh yet;
    // `GetMeshAndMaterials` then puts null on the renderer.
    return item->roadGenerator ? item->roadGenerator->mesh : nullptr;
}

MaterialList Renderer::GetMaterials() const
{
    if (useLod)
        return {};
    if (ignoreData)
        return Object().Get<MeshRenderer>().materials;
    // Forced materials are returned as they are; the record's opacity applies just to loaded ones
    // and to those of the road.
    if (data.forceSetMaterials)
        return data.materials;
    if (!data.autoGetMaterials)
        return WithOpacity(LoadMaterials());
    if (const RoadComponent* road = item->roadGenerator.Get())
        return WithOpacity(data.tryGetGlobalUVMat ? road->globalUVMaterials : road->materials);
    return {};
}

MaterialList Renderer::LoadMaterials() const
{
    MaterialList materials;
    // A material that fails to load is logged but keeps its null slot. Dropping it would shift the
    // later ones onto the wrong sub-meshes: with the second of three missing, the third must stay
    // at index 2.
    for (const std::string& path : data.materialPaths)
        if (!materials.emplace_back(CustomMapAssetManager::Instance()->GetMaterial(path)))
            Log::Error("Cannot load material: [{} -> {}]", Object().name, path);
    return materials;
}

MaterialList Renderer::WithOpacity(MaterialList materials) const
{
    // An opacity of 1 or more leaves the list as it came; 0.5 replaces each entry. The list is
    // passed by value, so the road's own list keeps its materials.
    if (data.forceSetOpacity && data.opacity < 1)
        for (std::shared_ptr<Material>& material : materials)
            material = CustomMapAssetManager::GetOpacityMaterial(material, data.opacity);
    return materials;
}

void Renderer::GetMeshAndMaterials()
{
    // Also guards the lines below, as `meshRenderer` is not looked up when `useLod` is set.
    if (useLod || ignoreData)
        return;
    SetMesh(GetMesh());
    if (!data.forceSetMaterials || !data.materials.empty())  // Forcing none leaves the object its own.
        SetMaterials(GetMaterials());
    meshRenderer->shadows = At(EngineShadows, data.shadowCastingMode, "shadowCastingMode");
}

void Renderer::SetMesh(std::shared_ptr<Mesh> mesh)
{
    meshRenderer->mesh = std::move(mesh);
}

void Renderer::SetMaterials(MaterialList materials)
{
    meshRenderer->materials = std::move(materials);
}

}  // namespace Corvane::Tumbra2
