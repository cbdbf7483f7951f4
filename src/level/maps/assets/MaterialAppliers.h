#pragma once

// Each writes a material payload into the properties of one shader. Textures come from the map's asset manager.

#include "level/maps/assets/CorvMaterialAsset.h"

namespace Corvane::TME {

struct MaterialPhysicallyBased {
    static void ApplyToMaterial(const CorvMaterialAsset& asset, Material& material);
};

struct MaterialUnlit {
    static void ApplyToMaterial(const CorvMaterialAsset& asset, Material& material);
};

struct MaterialDecal {
    static void ApplyToMaterial(const CorvMaterialAsset& asset, Material& material);
};

}  // namespace Corvane::TME
