/*
 * Samples the path of a road piece and builds the parts that box-shaped pieces share, their caps
 * and sides. `SamplePath` is the common source: the mesh and the start of the following piece both
 * follow from its points. `RoadGenerator` wraps the texture offsets before it generates, so the
 * mesh gets the small values.
 */
#include "roads/algorithms/RoadGeneratorAlgorithmBase.h"

#include "level/items/Item.h"
#include "level/paths/WayPath.h"

#include <cmath>

namespace Corvane::Tumbra2 {

void RoadGeneratorAlgorithmBase::Describe(Contract<RoadGeneratorAlgorithmBase>& contract)
{
    contract.Name("RoadGeneratorAlgorithmBase").Extension(&RoadGeneratorAlgorithmBase::extensionData);
}

Trans PathAlgorithm::GetCloneTransform(Item& item)
{
    // Only the last point's pose is used, so the default section, without the piece's widths, is
    // enough.
    const SegmentsInfo::Point end = SamplePath(item).points.back();
    return {end.position, ToEuler(end.rotation), {1, 1, 1}};
}

void PathAlgorithm::FixUVLength()
{
    mainUVOffset = {WrapUV(mainUVOffset.x), WrapUV(mainUVOffset.y)};
}

SegmentsInfo PathAlgorithm::SamplePath(Item& item, LengthAlgorithmClassic section)
{
    RequireSegments(item, "Segments", segments);
    if (WayPath* wayPath = item.GetItemComponent<WayPath>()) {
        wayPath->data.useLocalTransform = true;
        try {
            SegmentsInfo sampled =
                LengthAlgorithmWayPath{wayPath, segments, section.concave, section.endConcave}.GetSegmentsInfo();
            // Kept in the parameters, so if the way path fails later, the straight piece takes
            // over its last length.
            length = sampled.totalLength;
            return sampled;
        } catch (const std::exception& error) {
            Log::Exception(error, item.Object().Path());
            // Control then leaves the `if`, and the piece is built straight from its own
            // parameters.
            OnWayPathFailed(item);
        }
    }
    section.length = length;
    section.height = height;
    section.offset = offset;
    section.bend = bend;
    section.segments = segments;
    section.accurateUvLength = accurateUVLength;
    return section.GetSegmentsInfo();
}

void PathAlgorithm::RequireSegments(const Item& item, std::string_view name, int count)
{
    if (count < 1)
        throw DataError("The road '{}' has {} {}; it needs at least 1", item.Object().name, name, count);
}

float PathAlgorithm::WrapUV(float offset)
{
    constexpr float TexturePeriod = 4;  // Metres after which every road texture repeats.
    // `fmod` keeps the sign: 9.5 becomes 1.5 and -5 becomes -1. Only whole periods are dropped, so
    // the texture does not shift.
    return std::fmod(offset, TexturePeriod);
}

void SlabAlgorithm::FixUVLength()
{
    PathAlgorithm::FixUVLength();
    sidesUVOffset = WrapUV(sidesUVOffset);
}

Vector2 SlabAlgorithm::MainUV(float lateral, const SegmentsInfo::Point& point) const
{
    const Vector2 uv = rotateMainUV ? Vector2(point.uvPosition, lateral) : Vector2(lateral, point.uvPosition);
    return uv + Vector2(mainUVOffset);
}

MeshPiece SlabAlgorithm::CreateFlatCaps(const SegmentsInfo& path, std::array<float, 2> uvWidths, float uvHeight) const
{
    MeshPiece caps;
    const auto addEnd = [&](const SegmentsInfo::Point& end, float uvWidth) {
        for (const float up : {0.0f, 1.0f})
            for (const float right : {0.0f, 1.0f})
                caps.Add(end.Place({(right - 0.5f) * end.width, (up - 0.5f) * thickness}),
                         {right * uvWidth - end.width / 2, up * uvHeight});
    };
    addEnd(path.points.front(), uvWidths.front());
    addEnd(path.points.back(), uvWidths.back());
    // Each end adds lower left, lower right, upper left, upper right. The second quad swaps left
    // and right so that it faces the opposite way.
    MeshUtil::CreateQuad(caps.triangles, 0, 1, 2, 3);
    MeshUtil::CreateQuad(caps.triangles, 5, 4, 7, 6);
    return caps;
}

MeshPiece SlabAlgorithm::CreateSides(const SegmentsInfo& path, float uvHeight) const
{
    return MeshUtil::Sweep(
        path,
        [&](MeshPiece& sides, const SegmentsInfo::Point& point) {
            for (const float x : {-point.width / 2, point.width / 2})
                for (const float up : {0.0f, 1.0f})
                    sides.Add(point.Place({x, (up - 0.5f) * thickness}),
                              {point.uvPosition + sidesUVOffset, up * uvHeight});
        },
        [](std::vector<int>& triangles, int near, int far) {
            // Each path point adds four vertices: left lower and upper, then right lower and
            // upper. `near` and `far` are the first of two neighbouring points, and the walls take
            // them in opposite order to face apart.
            MeshUtil::CreateQuad(triangles, far, near, far + 1, near + 1);
            MeshUtil::CreateQuad(triangles, near + 2, far + 2, near + 3, far + 3);
        });
}

}  // namespace Corvane::Tumbra2
