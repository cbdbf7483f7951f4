/*
 * Builds a slab road whose floor is either level with its rims or sunk between two ramps. Generate
 * samples the path with widths and depths for both ends, and the pieces read these from each point
 * as they are swept. CreateFloor makes one choice between flat and hollow for the whole length,
 * and strip, ramps and caps must follow it together for their edges to meet. The result has three
 * sub-meshes, in the order floor, rims, then bottom and sides.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmRoad.h"

#include "level/items/Item.h"
#include "roads/geometry/StoneProfile.h"

#include <cmath>

namespace Corvane::Tumbra2 {

using namespace MeshUtil;
using namespace StoneProfile;
using Point = SegmentsInfo::Point;

std::shared_ptr<Mesh> RoadGeneratorAlgorithmRoad::Generate(Item& item)
{
    const SegmentsInfo path =
        SamplePath(item, {.width = width, .endWidth = endWidth, .concave = concave, .endConcave = endConcave});
    return CombineMeshes({CreateFloor(path), {CreateRims(path)}, {CreateBottom(path), CreateSides(path, thickness)}});
}

void RoadGeneratorAlgorithmRoad::Describe(Contract<RoadGeneratorAlgorithmRoad>& contract)
{
    DescribeSlab(contract, "Road")
        .Member("concave", &RoadGeneratorAlgorithmRoad::concave, Key{"Concave"})
        .Member("endConcave", &RoadGeneratorAlgorithmRoad::endConcave, Key{"EndConcave"});
}

void RoadGeneratorAlgorithmRoad::OnWayPathFailed(Item& item)
{
    // The failure is shown in the object's name.
    item.Object().name = "Error!!!!";
}

SubMeshPieces RoadGeneratorAlgorithmRoad::CreateFloor(const SegmentsInfo& path) const
{
    // One deep end is enough to make the whole road hollow, and the sign does not matter. If both
    // ends are shallower than the limit, their depth is ignored and the strip lies level between
    // the rims.
    const bool isHollow = std::max(std::abs(concave), std::abs(endConcave)) >= ShallowestConcave;
    SubMeshPieces floor = isHollow ? SubMeshPieces{CreateRamps(path), CreateStrip(path, FloorInset, true)}
                                   : SubMeshPieces{CreateStrip(path, RimWidth, false)};
    if (createCap)
        floor.push_back(isHollow ? CreateHollowCaps(path) : CreateFlatCaps(path, {width, endWidth}, thickness));
    return floor;
}

/// The level middle of the floor.
MeshPiece RoadGeneratorAlgorithmRoad::CreateStrip(const SegmentsInfo& path, float inset, bool isSunk) const
{
    return Sweep(
        path,
        [&](MeshPiece& strip, const Point& point) {
            // The UV keeps the plain inset even where FloorHalfWidth sets the position, as
            // CreateRamps does for its lower vertices, so the texture meets at the ramp's foot.
            const float lateral = point.width / 2 - inset;
            const Vector2 edge = isSunk ? Vector2(FloorHalfWidth(point.width / 2), thickness / 2 - point.concave)
                                        : Vector2(lateral, thickness / 2);
            for (const float side : {-1.0f, 1.0f})
                strip.Add(point.Place({side * edge.x, edge.y}), MainUV(side * lateral, point));
        },
        [](std::vector<int>& triangles, int near, int far) { CreateQuad(triangles, near, near + 1, far, far + 1); });
}

MeshPiece RoadGeneratorAlgorithmRoad::CreateRamps(const SegmentsInfo& path) const
{
    // Where the depth changes a ramp is twisted, and its diagonal decides whether it bulges under the ball.
    const bool isFlattening = concave + endConcave >= 0 ? concave >= endConcave : concave < endConcave;
    const auto createLeft = isFlattening ? CreateQuad : CreateQuadFlipLine;
    const auto createRight = isFlattening ? CreateQuadFlipLine : CreateQuad;
    return Sweep(
        path,
        [&](MeshPiece& ramps, const Point& point) {
            const float half = point.width / 2;
            // The slope is longer than its width across, so the rim's UV is moved outward by the
            // difference. A ramp 4 across and 3 deep would be 5 long and move it by 1.
            const float stretch = accurateUVLength ? std::hypot(point.concave, RampWidth) - RampWidth : 0;
            for (const float side : {-1.0f, 1.0f})
                ramps.Add(point.Place({side * (half - RimWidth), thickness / 2}),
                          MainUV(side * (half - RimWidth + stretch), point));
            for (const float side : {-1.0f, 1.0f})
                ramps.Add(point.Place({side * FloorHalfWidth(half), thickness / 2 - point.concave}),
                          MainUV(side * (half - FloorInset), point));
        },
        [&](std::vector<int>& triangles, int near, int far) {
            // In each row 0 and 1 are the left and right rim, 2 and 3 the left and right foot.
            // Both quads name their vertices from left to right, so both face up.
            createLeft(triangles, near, near + 2, far, far + 2);
            createRight(triangles, near + 3, near + 1, far + 3, far + 1);
        });
}

MeshPiece RoadGeneratorAlgorithmRoad::CreateHollowCaps(const SegmentsInfo& path) const
{
    MeshPiece caps;
    const auto addEnd = [&](const Point& end, float storedWidth, float depth) {
        const float half = end.width / 2;
        const auto add = [&](float side, float inset, float height) {
            // The exact comparison works because callers pass the constant itself.
            const float x = inset == FloorInset ? FloorHalfWidth(half) : half - inset;
            caps.Add(end.Place({side * x, height - thickness / 2}), {side * (storedWidth / 2 - inset), height});
        };
        // The triangle table below depends on this order: bottom left and right, top left and
        // right, then the hollow from left to right. The far end repeats it from vertex 8, with
        // its triangles wound the other way.
        add(-1, 0, 0);
        add(1, 0, 0);
        add(-1, 0, thickness);
        add(1, 0, thickness);
        add(-1, RimWidth, thickness);
        add(-1, FloorInset, thickness - depth);
        add(1, FloorInset, thickness - depth);
        add(1, RimWidth, thickness);
    };
    addEnd(path.points.front(), width, concave);
    addEnd(path.points.back(), endWidth, endConcave);
    // clang-format off
    caps.triangles = {2, 4, 0,     0, 4, 5,     0, 5, 1,     1, 5, 6,     6, 7, 1,    1, 7, 3,
                      11, 15, 9,   9, 15, 14,   10, 8, 12,   12, 8, 13,   9, 14, 8,   8, 14, 13};
    // clang-format on
    return caps;
}

MeshPiece RoadGeneratorAlgorithmRoad::CreateRims(const SegmentsInfo& path) const
{
    return Sweep(
        path,
        [&](MeshPiece& rims, const Point& point) {
            const float half = point.width / 2;
            const float u = point.uvPosition + sidesUVOffset;
            rims.Add(point.Place({-half, thickness / 2}), {u, 0});
            rims.Add(point.Place({RimWidth - half, thickness / 2}), {u, RimWidth});
            rims.Add(point.Place({half - RimWidth, thickness / 2}), {u, 1 - RimWidth});
            rims.Add(point.Place({half, thickness / 2}), {u, 1});
        },
        [](std::vector<int>& triangles, int near, int far) {
            // Vertices 1 and 2 are not joined, since the floor lies between them. Starting from
            // the far row turns the quad by a quarter, so it still faces up but is cut along the
            // other diagonal.
            for (const int rim : {0, 2})
                CreateQuad(triangles, far + rim, near + rim, far + rim + 1, near + rim + 1);
        });
}

MeshPiece RoadGeneratorAlgorithmRoad::CreateBottom(const SegmentsInfo& path) const
{
    return Sweep(
        path,
        [&](MeshPiece& bottom, const Point& point) {
            for (const float x : {-point.width / 2, point.width / 2})
                bottom.Add(point.Place({x, -thickness / 2}), Vector2(point.uvPosition, x) + Vector2(mainUVOffset));
        },
        [](std::vector<int>& triangles, int near, int far) {
            // Flipped because the row runs from left to right, as on the floor, but this face
            // looks down.
            CreateQuadFlipNormal(triangles, near, near + 1, far, far + 1);
        });
}

}  // namespace Corvane::Tumbra2
