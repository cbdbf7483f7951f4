/*
 * Grows a square height grid from noise and turns it into a mesh. A path or a JSON document
 * becomes a recipe, whose Build samples HeightAt once for each grid point, and ToMesh later scales
 * those samples into metres. The renderer makes its mesh once, in OnCreate, so its terrain data
 * has to be set by then, and later changes to the data do not reach the mesh.
 */
#include "engine/render/objects/Terrain.h"

#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/Surface.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

struct TerrainRecipe {
    static constexpr int FinestResolution = 513;

    Vector3 size{100, 20, 100};
    int resolution = 49;
    int seed = 0;
    float hills = 3;   ///< Along a side.
    float ridges = 0;  ///< 0 is rolling, 1 sharp-crested.
    float island = 1;  ///< How far the rim is pulled down.

    static void Describe(Contract<TerrainRecipe>& contract)
    {
        contract.Member("size", &TerrainRecipe::size)
            .Member("resolution", &TerrainRecipe::resolution)
            .Member("seed", &TerrainRecipe::seed)
            .Member("hills", &TerrainRecipe::hills)
            .Member("ridges", &TerrainRecipe::ridges)
            .Member("island", &TerrainRecipe::island);
    }

    float HeightAt(Vector2 share) const
    {
        const Vector3 point(share.x * hills, 0.5f, share.y * hills);
        const float rolling = 0.55f + FractalNoise(point, seed, 5);
        // The fold at zero makes the crests: noise of 0 gives 0.95, and 0.3 of either sign gives
        // 0.47. The shifted seed keeps the ridges from following the rolling hills.
        const float crested = 0.95f - 1.6f * std::abs(FractalNoise(point, seed + 1, 5));
        // 1 at the centre, 0 halfway along an edge, and clamped to 0 in the corners. With island
        // at 1 the whole rim thus lies at height 0.
        const float inland = glm::smoothstep(0.0f, 0.9f, 1 - 2 * glm::length(share - 0.5f));
        return Clamp01(Lerp(rolling, crested, ridges) * Lerp(1.0f, inland, island));
    }

    std::shared_ptr<TerrainData> Build() const
    {
        if (resolution < 2 || resolution > FinestResolution)
            throw DataError("a terrain's resolution must be 2 to {}", FinestResolution);
        // 49 samples have 48 spans between them, so a side of 100 m is sampled every 2.08 m. The
        // check above keeps this from being zero.
        const float spans = static_cast<float>(resolution - 1);
        TerrainData data{resolution, size / Vector3(spans, 1, spans)};
        for (int row = 0; row < resolution; ++row)
            for (int column = 0; column < resolution; ++column)
                data.heights.push_back(HeightAt(Vector2(column, row) / spans));
        return std::make_shared<TerrainData>(std::move(data));
    }
};

}  // namespace

std::shared_ptr<TerrainData> TerrainData::LoadResource(const std::string& path)
{
    return Resources::LoadRecord<TerrainRecipe>(path)->Build();
}

std::shared_ptr<TerrainData> TerrainData::FromDocument(const Json& recipe)
{
    return FromJson<TerrainRecipe>(recipe).Build();
}

Mesh TerrainData::ToMesh() const
{
    Surface surface;
    surface.AddGrid(resolution, resolution, [this](int column, int row) -> SurfacePoint {
        const Vector3 position = Vector3(column, At(heights, column + row * resolution), row) * heightmapScale;
        // The texture coordinates are metres too, so a larger terrain does not stretch its
        // texture.
        return {position, Axis::Up, {position.x, position.z}};
    });
    surface.mesh.RecalculateNormals();
    surface.mesh.RecalculateTangents();
    return surface.mesh;
}

void TerrainRenderer::Describe(Contract<TerrainRenderer>& contract)
{
    contract.Base<MeshRenderer>().Member("terrainData", &TerrainRenderer::terrainData);
}

void TerrainRenderer::OnCreate()
{
    mesh = std::make_shared<Mesh>(Require(terrainData).ToMesh());
}

}  // namespace Corvane::Engine
