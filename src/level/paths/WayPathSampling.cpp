// The shape of a way path. WayPath.cpp moves things along it.

#include "level/items/Item.h"
#include "level/paths/PathEvaluators.h"
#include "level/paths/WayPath.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

// How far to either side of a place its tangent is taken, as a fraction of the segment.
constexpr float MovingTangentReach = 0.001f;
constexpr float SamplingTangentReach = 0.01f;

Quaternion NormalizedLerp(Quaternion from, Quaternion to, float t)
{
    // A quaternion and its negative are the same rotation. A negative dot product means the signs
    // disagree, and flipping one takes the shorter way round. The weighted sum is shorter than 1
    // in between, hence the normalizing.
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

// A sample has one scale where a way point has three: (1, 2, 0.5) becomes 2.
float Largest(Float3 scale)
{
    return std::max({scale.x, scale.y, scale.z});
}

// Looks only at the first and last parameter; the ones between are taken as they come. The start
// must be exactly 0, while the end may miss 1 by rounding.
bool SpansWholePath(std::span<const float> t)
{
    return t.size() >= 2 && t.front() == 0 && std::abs(t.back() - 1) < 1e-6f;
}

void SnapToPoint(PathSamples& samples, std::size_t index, const Trans& point, float evaluatedValue)
{
    samples.positions[index] = point.pos;
    samples.rotations[index] = FromEuler(point.rot);
    samples.scales[index] = Largest(point.scl);
    samples.evaluatedValues[index] = evaluatedValue;
}

}  // namespace

int WayPath::SegmentCount(std::size_t pointCount) const
{
    // Four points make three segments on an open path and four on a closed one, where the last
    // runs from point 3 back to point 0. Fewer than two make none.
    return pointCount < 2 ? 0 : static_cast<int>(pointCount) - (data.closedPath ? 0 : 1);
}

Vector3 WayPath::PointAt(std::span<const Vector3> points, int index, float t) const
{
    // The line evaluator wraps from the last point to the first. An open path stays clear of that
    // segment as long as its index is below SegmentCount.
    if (!data.useCurve)
        return GetLinesClosedValue(points, index, t);
    return data.closedPath ? GetCatmullRomClosedValue(points, index, t) : GetCatmullRomOpenedValue(points, index, t);
}

// Reads the scales without a check of its own when the path is straight, so the caller must pass
// an index below SegmentCount, as Evaluate does.
float WayPath::ScaleAt(std::span<const float> scales, int index, float t) const
{
    if (!data.useCurve)
        return Lerp(scales[index], scales[(index + 1) % scales.size()], t);
    return data.closedPath ? GetCatmullRomClosedFloat(scales, index, t) : GetCatmullRomOpenedFloat(scales, index, t);
}

WayPath::Place WayPath::GetVectorBySepPercent(int pathIndex, float percent) const
{
    // The checked access comes first, so a bad index is refused before the next rotation is looked
    // up. The tangent below is the difference between two places close by on either side. On a
    // curve, the one beyond an end is clamped to it, which shortens the tangent but leaves it a
    // direction.
    const Quaternion from = At(_pointsRotation, pathIndex, "pathIndex");
    const Quaternion to = _pointsRotation[(pathIndex + 1) % _pointsRotation.size()];
    return {PointAt(_points, pathIndex, percent),
            PointAt(_points, pathIndex, percent + MovingTangentReach) -
                PointAt(_points, pathIndex, percent - MovingTangentReach),
            NormalizedLerp(from, to, percent)};
}

WayPath::Place WayPath::GetVectorByPercent(float percent) const
{
    const int segments = SegmentCount(_points.size());
    // With 4 segments, 0.6 becomes 2.4: segment 2 at 0.4. A percent of 1 becomes 4, which the
    // minimum turns into segment 3 at 1, the end of the path and not a segment past it.
    const float along = Clamp01(percent) * segments;
    const int index = std::min(static_cast<int>(along), segments - 1);
    return GetVectorBySepPercent(index, along - index);
}

float WayPath::GetPathLengthByIndex(int pathIndex) const
{
    return glm::distance(GetLinesClosedValue(_points, pathIndex, 0), GetLinesClosedValue(_points, pathIndex, 1));
}

bool WayPath::Available()
{
    // These two sources are accepted without counting their points; Evaluate makes that check and
    // throws. The GUIDs are counted first, as looking them up can only leave fewer.
    if (data.forceSetWayPoints || data.useLocalTransform)
        return true;
    return data.wayPoints.size() >= 2 && PointsToSample().size() >= 2;
}

std::vector<Trans> WayPath::PointsToSample()
{
    if (data.useLocalTransform)
        return data.localTransforms;

    std::vector<Trans> points;
    if (data.forceSetWayPoints) {
        for (const Ref<Item>& point : data.wayPointsItem)
            points.emplace_back(point->GetTransform(), true);
        return points;
    }
    // Sampling may come before Initialize, so the way points are looked up on demand. A list
    // already found is kept, while the transforms are read afresh at each call.
    if (wayPoints.empty())
        GetWayPoints();
    for (const Ref<WayPoint>& point : wayPoints)
        points.emplace_back(point->GetTransform(), true);
    return points;
}

PathSamples WayPath::Evaluate(std::span<const float> t)
{
    const std::vector<Trans> points = PointsToSample();
    const int segments = SegmentCount(points.size());
    if (segments == 0)
        throw DataError("The way path of '{}' has fewer than two points", Object().name);

    std::vector<Vector3> positions, upPoints;
    std::vector<float> scales;
    for (const Trans& point : points) {
        positions.push_back(point.pos);
        // A second path runs one unit above the first, along each way point's own up direction.
        // Its distance from the position on the path gives the up direction between points, so a
        // bank carries over smoothly.
        upPoints.push_back(positions.back() + FromEuler(point.rot) * Axis::Up);
        scales.push_back(Largest(point.scl));
    }

    PathSamples samples;
    for (const float parameter : t) {
        // A NaN has no segment, and turning it into an int would be undefined.
        if (std::isnan(parameter))
            throw OutOfRangeError("t");
        const float along = Clamp01(parameter) * segments;
        const int index = std::min(static_cast<int>(along), segments - 1);
        const float local = along - index;
        const Vector3 position = PointAt(positions, index, local);
        const Vector3 tangent = PointAt(positions, index, local + SamplingTangentReach) -
                                PointAt(positions, index, local - SamplingTangentReach);
        samples.positions.push_back(position);
        samples.rotations.push_back(LookRotation(tangent, Normalized(PointAt(upPoints, index, local) - position)));
        samples.scales.push_back(ScaleAt(scales, index, local));
        samples.evaluatedValues.push_back(Clamp01(parameter));
    }

    if (SpansWholePath(t)) {
        // The ends face as their way points do, so that a road meets its neighbours squarely.
        SnapToPoint(samples, 0, points.front(), 0);
        // On a closed path the fraction 1 is the first way point again.
        SnapToPoint(samples, t.size() - 1, data.closedPath ? points.front() : points.back(), 1);
        // Adds up straight distances between neighbouring samples, after the ends were snapped.
        // Samples 3 and 4 apart give 7; on a curve, more samples come closer to its true length.
        for (std::size_t i = 1; i < t.size(); ++i)
            samples.length += glm::distance(samples.positions[i - 1], samples.positions[i]);
    }
    return samples;
}

void WayPath::EvaluateTest()
{
    // Runs from 0 to 1, so that Evaluate also fills in the length.
    constexpr float tenths[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
    const PathSamples samples = Evaluate(tenths);
    for (std::size_t i = 0; i < std::size(tenths); ++i) {
        Log::Info("Point: {} -> Pos: {}, Rot: {}, Scl: {}, Total Length: {}", samples.evaluatedValues[i],
                  Float3(samples.positions[i]).ToString(), Float3(ToEuler(samples.rotations[i])).ToString(),
                  samples.scales[i], samples.length);
    }
}

}  // namespace Corvane::Tumbra2
