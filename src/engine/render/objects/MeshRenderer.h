#pragma once

#include "engine/render/objects/Enlisted.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"

namespace Corvane::Engine {

enum class ShadowCasting { Off, On, TwoSided, ShadowsOnly };
void Describe(EnumContract<ShadowCasting>& contract);

/// Draws a mesh where its object is. The fields may be changed at any time.
class MeshRenderer : public Enlisted<MeshRenderer> {
public:
    std::shared_ptr<Mesh> mesh;
    /// One for each sub-mesh, and shared with whoever else uses them. A null one draws in magenta.
    MaterialList materials;
    ShadowCasting shadows = ShadowCasting::On;
    bool receivesDecals = true;
    bool isOutOfDetailRange = false;  ///< Kept by its `LodGroup`.

    static void Describe(Contract<MeshRenderer>& contract);

    /// Replaces each material by a copy for this renderer alone, unless it is one already.
    MaterialList& OwnMaterials();
    /// Throws for a slot that is absent or null.
    Material& OwnMaterial(int slot = 0) { return Require(At(OwnMaterials(), slot, "slot")); }

private:
    MaterialList _copies;
};

}  // namespace Corvane::Engine
