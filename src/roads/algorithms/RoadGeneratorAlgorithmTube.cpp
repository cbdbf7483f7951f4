/*
 * Builds a pipe, or a slice of one, as a single sub-mesh of inner and outer walls, optional end
 * caps and two cut faces. Generate checks the segment count before sampling the path, then each
 * piece places its vertices along directions from Spoke, so their edges line up. Pieces that face
 * opposite ways share the same vertex layout and differ in the flag given to JoinRows.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmTube.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

/// The quad between the vertices `a`, `a + 1`, `b` and `b + 1`.
void JoinRows(std::vector<int>& triangles, int a, int b, bool isFlipped)
{
    // Swapping the middle two corners reverses the winding, so the same four vertices face the
    // other way.
    if (isFlipped)
        MeshUtil::CreateQuad(triangles, a, b, a + 1, b + 1);
    else
        MeshUtil::CreateQuad(triangles, a, a + 1, b, b + 1);
}

}  // namespace

std::shared_ptr<Mesh> RoadGeneratorAlgorithmTube::Generate(Item& item)
{
    RequireSegments(item, "RotationSegments", rotationSegments);
    // The scale of each point is the outer radius there.
    const SegmentsInfo path = SamplePath(item, {.scale = radius, .endScale = endRadius});
    SubMeshPieces pieces{CreateTubeBody(path, true), CreateTubeBody(path, false)};
    if (createCap)
        pieces.insert(pieces.end(), {CreateCap(path, true), CreateCap(path, false)});
    pieces.insert(pieces.end(), {CreateTubeSide(path, true), CreateTubeSide(path, false)});
    return MeshUtil::CombineMeshes({pieces});
}

void RoadGeneratorAlgorithmTube::Describe(Contract<RoadGeneratorAlgorithmTube>& contract)
{
    using Tube = RoadGeneratorAlgorithmTube;
    DescribePath(contract, "Tube")
        .Member("radius", &Tube::radius, Key{"Radius"}, AboveZero)
        .Member("endRadius", &Tube::endRadius, Key{"EndRadius"})
        .Member("slice", &Tube::slice, Key{"Slice"})
        .Member("thickness", &Tube::thickness, Key{"Thickness"})
        .Member("rotationSegments", &Tube::rotationSegments, Key{"RotationSegments"}, SegmentsAround)
        .Member("createCap", &Tube::createCap, Key{"CreateCap"});
}

/// The direction from the path to one point of the wall's arc.
Vector2 RoadGeneratorAlgorithmTube::Spoke(int index) const
{
    const float fraction = static_cast<float>(index) / static_cast<float>(rotationSegments);
    // The minus sign turns the arc downward. A slice of (0, 180) starts at (1, 0), passes (0, -1)
    // halfway and ends at (-1, 0), which leaves the top open.
    const float angle = -Lerp(slice.x, slice.y, fraction) * DegreesToRadians;
    return {std::cos(angle), std::sin(angle)};
}

float RoadGeneratorAlgorithmTube::AroundU(int index) const
{
    constexpr float Repeats = 4;  // Around the arc, however wide the slice.
    // The offset is multiplied too, so 0.25 shifts the texture by one full repeat. With 16
    // segments and no offset, index 4 gives u = 1.
    return Repeats * (static_cast<float>(index) / static_cast<float>(rotationSegments) + mainUVOffset.x);
}

MeshPiece RoadGeneratorAlgorithmTube::CreateTubeBody(const SegmentsInfo& path, bool isInner) const
{
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& wall, const SegmentsInfo::Point& point) {
            // One more vertex than segments: on a full circle the first and last coincide but
            // differ in u by 4, so the texture does not run backwards in the last segment.
            for (int index = 0; index <= rotationSegments; ++index) {
                const Vector2 spoke = Spoke(index) * (isInner ? point.scale - thickness : point.scale);
                wall.Add(point.Place(spoke), {AroundU(index), point.uvPosition + mainUVOffset.y},
                         point.rotation * Normalized({isInner ? -spoke : spoke, 0}));
            }
        },
        [&](std::vector<int>& triangles, int near, int far) {
            for (int index = 0; index < rotationSegments; ++index)
                JoinRows(triangles, near + index, far + index, isInner);
        });
}

MeshPiece RoadGeneratorAlgorithmTube::CreateCap(const SegmentsInfo& path, bool isFront) const
{
    const SegmentsInfo::Point& end = isFront ? path.points.front() : path.points.back();
    const float outer = isFront ? radius : endRadius;
    MeshPiece cap;
    // The outer row comes first, then the inner one, which starts at rotationSegments + 1. With 16
    // segments they are vertices 0 to 16 and 17 to 33.
    for (const float depth : {0.0f, thickness})
        for (int index = 0; index <= rotationSegments; ++index)
            cap.Add(end.Place(Spoke(index) * (outer - depth)), {AroundU(index), -depth});
    for (int index = 0; index < rotationSegments; ++index)
        JoinRows(cap.triangles, index, index + rotationSegments + 1, isFront);
    return cap;
}

/// The wall's cut face where its arc starts or ends.
MeshPiece RoadGeneratorAlgorithmTube::CreateTubeSide(const SegmentsInfo& path, bool isFirstSide) const
{
    // The arc is the same at each point of the path, so one direction serves the whole face.
    const Vector2 spoke = Spoke(isFirstSide ? 0 : rotationSegments);
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& side, const SegmentsInfo::Point& point) {
            // Each row holds the outer vertex and then the inner one, and u is the depth into the
            // wall.
            for (const float depth : {0.0f, thickness})
                side.Add(point.Place(spoke * (point.scale - depth)), {depth, point.uvPosition});
        },
        [&](std::vector<int>& triangles, int near, int far) { JoinRows(triangles, near, far, isFirstSide); });
}

}  // namespace Corvane::Tumbra2
