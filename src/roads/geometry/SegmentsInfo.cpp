/*
 * Samples a path into the points where cross-sections are placed, either by stepping along a
 * bending line or by asking a way path. The first spreads the texture length evenly over the
 * points and sums its steps for the total; the second measures texture positions between
 * neighbouring samples and takes the total from the way path.
 */
#include "roads/geometry/SegmentsInfo.h"

#include "level/paths/WayPath.h"

namespace Corvane::Tumbra2 {

namespace {

// Zero segments would otherwise divide by zero; the result is then the start of the path.
float Fraction(float index, int segments)
{
    return segments > 0 ? index / static_cast<float>(segments) : 0;
}

}  // namespace

SegmentsInfo LengthAlgorithmClassic::GetSegmentsInfo() const
{
    // With length 3, height 4 and no offset, the accurate length is 5 instead of 3.
    const float uvLength = accurateUvLength ? glm::length(Vector3(length, height, offset)) : length;
    SegmentsInfo info;
    Vector3 position;
    // There is one point more than there are segments, and a count of zero or less still gives the
    // starting point.
    for (int i = 0; i <= std::max(segments, 0); ++i) {
        const float t = Fraction(static_cast<float>(i), segments);
        // With four segments, the step to point 2 heads at 1.5 / 4 = 0.375 of the bend, while the
        // point itself is turned by 0.5 of it.
        if (i > 0) {
            // A segment heads halfway between the rotations of its two ends.
            const Quaternion heading = FromEuler(bend * Fraction(static_cast<float>(i) - 0.5f, segments));
            // Only the forward part is turned. Offset and height are added unrotated, so their
            // shares add up to the full values at the end.
            const Vector3 step = (heading * Vector3(0, 0, length) + Vector3(offset, height, 0)) * Fraction(1, segments);
            position += step;
            info.totalLength += glm::length(step);
        }
        info.points.push_back({position, uvLength * t, FromEuler(bend * t), Lerp(scale, endScale, t),
                               Lerp(width, endWidth, t), Lerp(concave, endConcave, t), t});
    }
    return info;
}

SegmentsInfo LengthAlgorithmWayPath::GetSegmentsInfo() const
{
    if (!wayPath)
        throw Error("Cannot Find WayPath...");
    std::vector<float> parameters;
    for (int i = 0; i <= segments; ++i)
        parameters.push_back(Fraction(static_cast<float>(i), segments));

    const PathSamples samples = wayPath->Evaluate(parameters);
    SegmentsInfo info{{}, samples.length};
    float distance = 0;
    for (std::size_t i = 0; i < samples.positions.size(); ++i) {
        if (i > 0)
            distance += glm::distance(samples.positions[i - 1], samples.positions[i]);
        const float t = samples.evaluatedValues[i];
        info.points.push_back({samples.positions[i], distance, samples.rotations[i], samples.scales[i],
                               samples.scales[i], Lerp(concave, endConcave, t), t});
    }
    return info;
}

}  // namespace Corvane::Tumbra2
