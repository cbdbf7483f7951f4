#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Utility {

/// A node of a tree of points, for finding the nearest. Points go by their index in the list that it was made from.
struct KDTree {
    static constexpr int numDims = 3;

    std::array<std::unique_ptr<KDTree>, 2> lr;  ///< The points not beyond the pivot along the axis, and those beyond.
    Vector3 pivot;
    int pivotIndex = 0;
    int axis = 0;

    /// Throws without a point.
    static KDTree MakeFromPoints(std::span<const Vector3> points);

    /// -1 when none lies within some 31 km.
    int FindNearest(Vector3 pt) const;
    /// The nearest point, and those that the search meets at just the same distance.
    std::vector<int> FindNearestEpsilon(Vector3 pt) const;
    /// One index a line, indented by its depth.
    std::string Dump(int level) const;

    static float DistFromSplitPlane(Vector3 pt, Vector3 planePt, int axis) { return pt[axis] - planePt[axis]; }
    static std::vector<int> Iota(int num);
    static void SwapElements(std::span<int> arr, std::size_t a, std::size_t b) { std::swap(arr[a], arr[b]); }
};

}  // namespace Corvane::Utility
