/*
 * Builds round bars along a path, with optional end caps, as one sub-mesh. Generate checks the
 * segment count, samples the path and then adds the caps and body of one bar after another. Caps
 * and body both take their corners from Spoke, so their outlines coincide at the ends.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmRail.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tumbra2 {

std::shared_ptr<Mesh> RoadGeneratorAlgorithmRail::Generate(Item& item)
{
    // Must come first: Spoke divides by this count, and the corner loops take remainders by it.
    RequireSegments(item, "RotationSegments", rotationSegments);
    const SegmentsInfo path = SamplePath(item);
    SubMeshPieces pieces;
    for (const Vector2 center : offsets) {
        if (createCap) {
            pieces.push_back(CreateCap(path.points.front(), center, true));
            pieces.push_back(CreateCap(path.points.back(), center, false));
        }
        pieces.push_back(CreateRailBody(path, center));
    }
    return MeshUtil::CombineMeshes({pieces});
}

void RoadGeneratorAlgorithmRail::Describe(Contract<RoadGeneratorAlgorithmRail>& contract)
{
    using Rail = RoadGeneratorAlgorithmRail;
    DescribePath(contract, "Rail")
        .Member("offsets", &Rail::offsets, Key{"Offsets"})
        .Member("rotationSegments", &Rail::rotationSegments, Key{"RotationSegments"}, SegmentsAround)
        .Member("rotationOffset", &Rail::rotationOffset, Key{"RotationOffset"})
        .Member("createCap", &Rail::createCap, Key{"CreateCap"})
        .Member("radius", &Rail::radius, Key{"Radius"}, AboveZero);
}

/// The direction from a bar's centre to one corner of its polygon.
Vector2 RoadGeneratorAlgorithmRail::Spoke(int index) const
{
    constexpr float FirstCornerDegrees = -67.5f;  // Gives an octagon a flat top.
    // Corners go clockwise as the index grows. With 8 segments and no offset, corners 4 and 5 lie
    // at -247.5 and -292.5 degrees, that is 112.5 and 67.5, so they are equally high and form the
    // flat top.
    const float turn = 360.0f * static_cast<float>(index) / static_cast<float>(rotationSegments);
    const float angle = (rotationOffset + FirstCornerDegrees - turn) * DegreesToRadians;
    return {std::cos(angle), std::sin(angle)};
}

MeshPiece RoadGeneratorAlgorithmRail::CreateCap(const SegmentsInfo::Point& end, Vector2 center, bool isFront) const
{
    MeshPiece cap;
    const auto add = [&](Vector2 place) {
        const Vector3 vertex = end.Place(place);
        cap.Add(vertex, Vector2(vertex) / radius * 0.5f + 0.5f,
                end.rotation * (isFront ? -Axis::Forward : Axis::Forward));
    };
    // The centre has to be vertex 0, because the fan below starts each triangle there and counts
    // corners from 1. With 8 segments the last triangle is 0, 8, 1, which closes the ring.
    add(center);
    for (int corner = 0; corner < rotationSegments; ++corner) {
        add(center + Spoke(corner) * radius);
        MeshUtil::CreateTriangle(cap.triangles, 0, corner + 1, (corner + 1) % rotationSegments + 1);
    }
    // Reversing the whole list reverses each triple as well, so the far cap faces away from the
    // bar: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
    if (!isFront)
        std::ranges::reverse(cap.triangles);
    return cap;
}

MeshPiece RoadGeneratorAlgorithmRail::CreateRailBody(const SegmentsInfo& path, Vector2 center) const
{
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& body, const SegmentsInfo::Point& point) {
            for (int corner = 0; corner < rotationSegments; ++corner) {
                const Vector2 uv(static_cast<float>(corner) / static_cast<float>(rotationSegments), point.uvPosition);
                const Vector2 spoke = Spoke(corner) * radius;
                // The normal points straight out from the bar's centre and is shared by the two
                // sides that meet here, which shades the bar as round.
                body.Add(point.Place(center + spoke), uv + Vector2(mainUVOffset),
                         point.rotation * Normalized({spoke, 0}));
            }
        },
        [&](std::vector<int>& triangles, int near, int far) {
            for (int corner = 0; corner < rotationSegments; ++corner) {
                const int next = (corner + 1) % rotationSegments;
                MeshUtil::CreateQuad(triangles, near + corner, near + next, far + corner, far + next);
            }
        });
}

}  // namespace Corvane::Tumbra2
