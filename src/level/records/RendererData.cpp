/*
 * Describes the renderer record and, once it has been read, derives the flags that go with a mesh
 * or materials given outright.
 */
#include "level/records/RendererData.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<ShadowCastingMode>& contract)
{
    // The names must keep the order of the enumerators, which is all that connects them.
    contract.Name("ShadowCastingMode").Values({"On", "Off", "TwoSided", "ShadowsOnly"});
}

void RendererData::Describe(Contract<RendererData>& contract)
{
    // The hook is registered with AfterRead because it looks at mesh and materials, which have to
    // be filled in first.
    contract.Name("Renderer")
        .Base<ItemComponentData>()
        .Member("meshPath", &RendererData::meshPath, Key{"Mesh"})
        .Member("materialPaths", &RendererData::materialPaths, Key{"Materials"})
        .Member("autoGetMesh", &RendererData::autoGetMesh, Key{"AutoGetMesh"})
        .Member("autoGetMaterials", &RendererData::autoGetMaterials, Key{"AutoGetMaterials"})
        .Member("tryGetGlobalUVMat", &RendererData::tryGetGlobalUVMat, Key{"TryGetGlobalUVMat"})
        .Member("autoOptimize", &RendererData::autoOptimize, Key{"AutoOptimize"})
        .Member("forceSetMesh", &RendererData::forceSetMesh)
        .Member("mesh", &RendererData::mesh)
        .Member("forceSetMaterials", &RendererData::forceSetMaterials)
        .Member("materials", &RendererData::materials)
        .Member("shadowCastingMode", &RendererData::shadowCastingMode, Key{"ShadowCastingMode"})
        .Member("forceSetOpacity", &RendererData::forceSetOpacity, Key{"ForceSetOpacity"})
        .Member("opacity", &RendererData::opacity, Key{"Opacity"})
        .Member("nearDissolve", &RendererData::nearDissolve, Key{"NearDissolve"})
        .AfterRead(&RendererData::UseWhatIsGiven);
}

void RendererData::UseWhatIsGiven()
{
    // With no mesh, both flags keep the values they were read with.
    if (mesh) {
        forceSetMesh = true;
        autoGetMesh = false;  // So the colliders take this mesh too.
    }
    // The |= keeps a flag that was already true when the list is empty; a plain assignment would
    // clear it. Unlike autoGetMesh above, autoGetMaterials is left as it is.
    forceSetMaterials |= !materials.empty();
}

}  // namespace Corvane::Tumbra2
