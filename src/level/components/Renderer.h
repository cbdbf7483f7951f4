#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/RendererData.h"

namespace Corvane::Engine {
class LodGroup;
class MeshRenderer;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// Makes an item visible: puts a mesh and materials on its object.
class Renderer final : public ItemComponentOf<SceneObjectComponentType::Renderer, RendererData> {
public:
    bool ignoreData = false;  ///< The object keeps the mesh and materials that it has.
    bool useLod = false;      ///< The object's `LodGroup` draws it, with the renderers that it has.
    Ref<LodGroup> lod;
    Ref<MeshRenderer> meshRenderer;

    static void Describe(Contract<Renderer>& contract);

    void GetNeededComponents() override;
    void ApplyData() override;
    void OnEditorRefresh() override;

    std::shared_ptr<Mesh> GetMesh() const;
    /// One for each sub-mesh; those that could not be loaded are null.
    MaterialList GetMaterials() const;
    void GetMeshAndMaterials();

    /// These leave the record alone, and need `GetNeededComponents` to have run.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    void SetMaterials(MaterialList materials);

private:
    ValueView OwnFields() override { return ViewOf(*this); }
    void DissolveNearCamera();
    MaterialList LoadMaterials() const;
    MaterialList WithOpacity(MaterialList materials) const;
};

}  // namespace Corvane::Tumbra2
