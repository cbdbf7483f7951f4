/*
 * Builds a tree that splits points by x, y and z in turn, and searches it for the points nearest
 * to a target. Build partitions one shared index array in place, so the points themselves are
 * never moved. Search goes down the target's side first and enters the other side only if
 * something closer could lie there.
 */
#include "framework/utility/meshes/KDTree.h"

#include "engine/core/Errors.h"

#include <numeric>

namespace Corvane::Utility {
namespace {

constexpr float FurthestSquared = 1e9f;

/// The place in `indices` of the median of its first, middle and last point.
std::size_t FindSplitPoint(std::span<const Vector3> points, std::span<const int> indices, int axis)
{
    // The list must not be empty, or `last` would wrap around; Build returns before that can
    // happen.
    const std::size_t first = 0, last = indices.size() - 1, middle = last / 2;
    const float a = points[indices[first]][axis], b = points[indices[last]][axis], m = points[indices[middle]][axis];
    if (a > b)
        return m > a ? first : b > m ? last : middle;
    return a > m ? first : m > b ? last : middle;
}

/// Moves the points beyond the pivot behind it and the others before it, and answers where it then stands.
std::size_t FindPivotIndex(std::span<const Vector3> points, std::span<int> indices, int axis)
{
    KDTree::SwapElements(indices, 0, FindSplitPoint(points, indices, axis));
    const float pivot = points[indices[0]][axis];
    std::size_t current = 1;
    // The pivot stands at current - 1 with nothing greater before it, and the points after `end`
    // are greater. Values 5, 8, 3 with pivot 5 become 5, 3, 8 and then 3, 5, 8, and the answer is
    // 1.
    for (std::size_t end = indices.size() - 1; current <= end;) {
        if (points[indices[current]][axis] > pivot) {
            // `current` stays, because the point swapped in has not been looked at yet.
            KDTree::SwapElements(indices, current, end--);
        } else {
            KDTree::SwapElements(indices, current - 1, current);
            ++current;
        }
    }
    return current - 1;
}

std::unique_ptr<KDTree> Build(std::span<const Vector3> points, std::span<int> indices, int depth)
{
    if (indices.empty())
        return nullptr;
    auto node = std::make_unique<KDTree>();
    node->axis = depth % KDTree::numDims;
    const std::size_t place = FindPivotIndex(points, indices, node->axis);
    node->pivotIndex = indices[place];
    node->pivot = points[node->pivotIndex];
    // The pivot is in neither half, so each index ends up in exactly one node. Ties with the pivot
    // along the axis go to the first child.
    node->lr = {Build(points, indices.first(place), depth + 1), Build(points, indices.subspan(place + 1), depth + 1)};
    return node;
}

struct Search {
    Vector3 target;
    // A squared distance, like all that it is compared with, which saves the square roots.
    float best = FurthestSquared;
    std::vector<int> nearest;

    void Visit(const KDTree& node, bool keepsTies)
    {
        const Vector3 offset = node.pivot - target;
        const float squared = glm::dot(offset, offset);
        if (squared < best || (keepsTies && squared == best)) {
            if (squared < best || best == 0)  // Of several points that are hit exactly, one is enough.
                nearest.clear();
            best = squared;
            nearest.push_back(node.pivotIndex);
        }

        const float planeDistance = KDTree::DistFromSplitPlane(target, node.pivot, node.axis);
        // A target on the plane goes to child 0, where Build puts such points.
        const bool isBeyond = !(planeDistance <= 0);
        if (node.lr[isBeyond])
            Visit(*node.lr[isBeyond], keepsTies);
        // Tested after the near side, which may have lowered `best`. With best 4 and a plane 3
        // away, 9 is too far and the whole side is skipped.
        if (node.lr[!isBeyond] && best > planeDistance * planeDistance)
            Visit(*node.lr[!isBeyond], keepsTies);
    }
};

}  // namespace

KDTree KDTree::MakeFromPoints(std::span<const Vector3> points)
{
    // Build gives null for an empty list, and the root is dereferenced below.
    if (points.empty())
        throw OutOfRangeError("points");
    std::vector<int> indices = Iota(static_cast<int>(points.size()));
    return std::move(*Build(points, indices, 0));
}

int KDTree::FindNearest(Vector3 pt) const
{
    Search search{pt};
    search.Visit(*this, false);
    return search.nearest.empty() ? -1 : search.nearest.front();
}

std::vector<int> KDTree::FindNearestEpsilon(Vector3 pt) const
{
    Search search{pt};
    search.Visit(*this, true);
    return std::move(search.nearest);
}

std::string KDTree::Dump(int level) const
{
    // `level` is the column where the index ends: 7 at level 4 gets three spaces before it.
    std::string text = fmt::format("{:>{}}\n", pivotIndex, level);
    for (const auto& child : lr)
        text += child ? child->Dump(level + 2) : "";
    return text;
}

std::vector<int> KDTree::Iota(int num)
{
    std::vector<int> numbers(num);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

}  // namespace Corvane::Utility
