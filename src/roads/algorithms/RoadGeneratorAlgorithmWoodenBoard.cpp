/*
 * Builds a flat slab from a sampled path. The top and bottom come from one sweep, the sides and
 * optional end caps are pieces of their own, and all of them go into a single sub-mesh.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmWoodenBoard.h"

namespace Corvane::Tumbra2 {

std::shared_ptr<Mesh> RoadGeneratorAlgorithmWoodenBoard::Generate(Item& item)
{
    const SegmentsInfo path = SamplePath(item, {.width = width, .endWidth = width});
    const std::array endWidths{path.points.front().width, path.points.back().width};
    const MeshPiece caps = createCap ? CreateFlatCaps(path, endWidths, thickness / 2) : MeshPiece();
    return MeshUtil::CombineMeshes({{caps, CreateTopAndBottom(path), CreateSides(path, thickness / 2)}});
}

void RoadGeneratorAlgorithmWoodenBoard::Describe(Contract<RoadGeneratorAlgorithmWoodenBoard>& contract)
{
    DescribeSlab(contract, "WoodenBoard");
}

MeshPiece RoadGeneratorAlgorithmWoodenBoard::CreateTopAndBottom(const SegmentsInfo& path) const
{
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& faces, const SegmentsInfo::Point& point) {
            const float half = point.width / 2;
            // Each point adds four vertices: 0 and 1 are the left and right of the top, 2 and 3
            // those of the bottom. The join below counts on this order.
            for (const float y : {thickness / 2, -thickness / 2}) {
                faces.Add(point.Place({-half, y}), MainUV(-half, point));
                faces.Add(point.Place({half, y}), MainUV(width - half, point));
            }
        },
        [](std::vector<int>& triangles, int near, int far) {
            MeshUtil::CreateQuad(triangles, near, near + 1, far, far + 1);
            // Right comes before left here, which reverses the winding so that the bottom faces
            // down.
            MeshUtil::CreateQuad(triangles, near + 3, near + 2, far + 3, far + 2);
        });
}

}  // namespace Corvane::Tumbra2
