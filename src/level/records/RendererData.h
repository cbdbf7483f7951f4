#pragma once

#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

enum class ShadowCastingMode { On, Off, TwoSided, ShadowsOnly };
void Describe(EnumContract<ShadowCastingMode>& contract);

/// Where an item's mesh and materials come from: given outright, from its road, or from a player map's assets.
struct RendererData : ItemComponentData {
    std::string meshPath;
    std::vector<std::string> materialPaths;
    bool autoGetMesh = true;
    bool autoGetMaterials = true;
    bool tryGetGlobalUVMat = false;
    bool autoOptimize = true;
    bool forceSetMesh = false;  ///< Set by authoring a `mesh`.
    std::shared_ptr<Mesh> mesh;
    bool forceSetMaterials = false;  ///< Set by authoring `materials`.
    MaterialList materials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool forceSetOpacity = false;
    float opacity = 1;
    bool nearDissolve = false;

    static void Describe(Contract<RendererData>& contract);

private:
    void UseWhatIsGiven();
};

}  // namespace Corvane::Tumbra2
