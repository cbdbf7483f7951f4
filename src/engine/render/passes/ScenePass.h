#pragma once

#include "engine/render/passes/Lamps.h"
#include "engine/render/passes/ShadowMap.h"

#include <unordered_set>

namespace Corvane::Engine {

class DecalProjector;
class ParticleSystem;

/// The materials whose programs and textures are ready, and the weather and light for which they are.
struct PreparedMaterials {
    std::unordered_set<const Material*> materials;
    std::array<bool, 3> conditions{};
};

/// Draws everything but the sky, in linear light. The alpha says how much of the sky a pixel hides, which is how things
/// sink into the clouds without an outline.
class ScenePass {
public:
    ScenePass(Device& device, View& view, const ShadowMap& shadows);

    /// Compiles and uploads for all meshes, in view or not, so that this happens while a level loads.
    void Prepare(PreparedMaterials& prepared);
    /// Into the bound target. Answers the number of triangles.
    int Draw();

private:
    /// A sub-mesh or a particle system.
    struct Piece {
        float distance;
        const Material* material;
        const PlacedMesh* placed = nullptr;
        int subMesh = 0;
        const ParticleSystem* particles = nullptr;
    };

    void Gather();
    const Program& Use(const Material& material, const Lamps::Choice& lamps);
    void DrawPiece(const Piece& piece);
    void DrawDecal(const DecalProjector& decal);

    Device& _device;
    View& _view;
    const ShadowMap& _shadows;
    Lamps _lamps;
    Material _placeholder{std::make_shared<Shader>()};
    std::vector<Piece> _opaque;
    std::vector<Piece> _transparent;
    int _triangles = 0;
};

}  // namespace Corvane::Engine
