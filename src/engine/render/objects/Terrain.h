#pragma once

#include "engine/render/objects/MeshRenderer.h"

namespace Corvane::Engine {

/// A square grid of heights, from the origin along +x and +z.
struct TerrainData {
    int resolution = 0;          ///< Samples along a side.
    Vector3 heightmapScale{1};   ///< The spacing of the samples along x and z, and the metres of a height of 1.
    std::vector<float> heights;  ///< 0..1. The one in row r (along z) and column c is at c + r * resolution.

    /// A recipe: see docs/picture.md.
    static std::shared_ptr<TerrainData> LoadResource(const std::string& path);
    static std::shared_ptr<TerrainData> FromDocument(const Json& recipe);

    Mesh ToMesh() const;
};

/// Draws a terrain with its one material.
class TerrainRenderer final : public MeshRenderer {
public:
    std::shared_ptr<TerrainData> terrainData;

    static void Describe(Contract<TerrainRenderer>& contract);

private:
    void OnCreate() override;
};

}  // namespace Corvane::Engine
