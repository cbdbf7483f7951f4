/*
 * Lists a mesh renderer's authored fields and, on request, swaps its shared materials for private
 * copies.
 */
#include "engine/render/objects/MeshRenderer.h"

#include <algorithm>

namespace Corvane::Engine {

void Describe(EnumContract<ShadowCasting>& contract)
{
    contract.Values({"Off", "On", "TwoSided", "ShadowsOnly"});
}

void MeshRenderer::Describe(Contract<MeshRenderer>& contract)
{
    contract.Member("mesh", &MeshRenderer::mesh)
        .Member("materials", &MeshRenderer::materials)
        .Member("shadows", &MeshRenderer::shadows)
        .Member("receivesDecals", &MeshRenderer::receivesDecals);
}

MaterialList& MeshRenderer::OwnMaterials()
{
    for (std::shared_ptr<Material>& material : materials)
        if (material && std::ranges::find(_copies, material) == _copies.end())
            material = material->Copy();
    // Remembering the list makes a second call copy nothing, while a material assigned in between
    // is still copied. A null slot stays null.
    _copies = materials;
    return materials;
}

}  // namespace Corvane::Engine
