#include "engine/dynamics/contacts/OuterCorners.h"

#include <algorithm>
#include <numeric>

namespace Corvane::Engine {
namespace {

constexpr float StraightDistance = 0.001f;  // Metres. A corner that stands out no further is on the edge.

/// Whether `a` lies to the left of the way from `origin` to `b`, by more than `StraightDistance`.
bool TurnsLeft(Vector2 origin, Vector2 a, Vector2 b)
{
    const Vector2 toA = a - origin, toB = b - origin;
    return toA.x * toB.y - toA.y * toB.x > StraightDistance * glm::length(toB);
}

}  // namespace

std::vector<std::size_t> OuterCorners(std::span<const Vector2> points)
{
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    if (points.size() <= 2)
        return order;
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return points[a].x != points[b].x ? points[a].x < points[b].x : points[a].y < points[b].y;
    });

    // Along the lower side and back along the upper, each ending where the other begins.
    std::vector<std::size_t> hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t first = hull.size();
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::size_t next = side == 0 ? order[k] : order[order.size() - 1 - k];
            while (hull.size() >= first + 2 &&
                   !TurnsLeft(points[hull[hull.size() - 2]], points[hull.back()], points[next]))
                hull.pop_back();
            hull.push_back(next);
        }
        hull.pop_back();
    }
    return hull;
}

}  // namespace Corvane::Engine
