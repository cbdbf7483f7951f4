#pragma once

#include "engine/widgets/graphics/WidgetMesh.h"
#include "engine/widgets/layout/Rect.h"

namespace Corvane::Engine {

/// Something drawn in its object's rectangle, under the object's children. Its meshes are built for every frame that
/// is drawn, so a field that changes shows without further ado.
class Graphic : public Behaviour {
public:
    Color color = Color::White;
    bool blocksPointers = false;  ///< Otherwise they pass through it, unless its object listens to them.

    static void Describe(Contract<Graphic>& contract)
    {
        contract.Member("color", &Graphic::color).Member("blocksPointers", &Graphic::blocksPointers);
    }

    /// From back to front; none is empty.
    WidgetMeshes Meshes()
    {
        WidgetMeshes meshes;
        Build(meshes);
        std::erase_if(meshes, [](const WidgetMesh& mesh) { return mesh.indices.empty(); });
        for (WidgetMesh& mesh : meshes)
            ModifyMesh(mesh);
        return meshes;
    }

protected:
    virtual void Build(WidgetMeshes& meshes) = 0;
    /// For a subclass that bends or tints what has been built.
    virtual void ModifyMesh(WidgetMesh&) {}
};

}  // namespace Corvane::Engine
