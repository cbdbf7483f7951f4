#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <vector>

namespace Corvane::Tumbra2 {

class WayPath;

/// The points of a path at which an algorithm places its cross-sections, in the item's space.
struct SegmentsInfo {
    struct Point {
        Vector3 position;
        float uvPosition = 0;  ///< Metres along the path, for the texture.
        Quaternion rotation;
        float scale = 1;
        float width = 1;
        float concave = 0;
        float t = 0;  ///< 0 at the start, 1 at the end.

        /// A point of the cross-section.
        Vector3 Place(Vector2 offset) const { return position + rotation * Vector3(offset, 0); }
    };

    std::vector<Point> points;
    float totalLength = 0;
};

/// Equal forward steps whose direction turns evenly, while height and sideways offset grow evenly.
struct LengthAlgorithmClassic {
    float length = 0;
    float width = 1, endWidth = 1;
    float height = 0;
    float offset = 0;
    float concave = 0, endConcave = 0;
    Vector3 bend;  ///< The Euler angles at the end.
    float scale = 1, endScale = 1;
    int segments = 1;
    bool accurateUvLength = false;

    SegmentsInfo GetSegmentsInfo() const;
};

/// Even steps of the way path's parameter. Its scale is the width.
struct LengthAlgorithmWayPath {
    WayPath* wayPath = nullptr;
    int segments = 1;
    float concave = 0, endConcave = 0;

    SegmentsInfo GetSegmentsInfo() const;
};

}  // namespace Corvane::Tumbra2
