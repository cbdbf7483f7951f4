/*
 * Checks that a cloud of contact points is cut down to the corners of its outline. The function
 * returns indices, so each test maps them back to the points or looks for an index directly.
 */
#include "engine/dynamics/contacts/OuterCorners.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// The corners of a 0.8 m box's face, as the triangles under it cut it up.
TEST(OuterCorners, KeepOnlyTheCornersOfTheWholeOverlap)
{
    const Vector2 a{0, 0}, b{0.8f, 0}, c{0.8f, 0.8f}, d{0, 0.8f};
    // In the second case 0.4 mm off the straight is still no corner. The first and third repeat
    // points, and a repeated corner must be kept once.
    const std::pair<const char*, std::vector<Vector2>> cases[] = {
        {"a diagonal across it", {a, b, {0.8f, 0.3f}, {0, 0.55f}, {0, 0.55f}, {0.8f, 0.3f}, c, d}},
        {"a cut along a side, a little off the straight", {a, {0.4f, 0.0004f}, b, c, {0.4f, 0.8f}, d}},
        {"the same corner twice", {a, b, c, c, d, a}},
        {"a point inside", {a, b, c, d, {0.4f, 0.4f}}},
    };
    for (const auto& [name, points] : cases) {
        std::vector<Vector2> corners;
        for (const std::size_t i : OuterCorners(points))
            corners.push_back(points[i]);
        EXPECT_EQ(corners.size(), 4) << name;
        // Exact comparison works because corners are copied from the input, not computed.
        for (const Vector2& corner : {a, b, c, d})
            EXPECT_EQ(std::ranges::count(corners, corner), 1) << name;
    }
}

TEST(OuterCorners, KeepsTwoPointsAndTheEndsOfALine)
{
    const std::vector<Vector2> two{{0, 0}, {1, 0}};
    EXPECT_EQ(OuterCorners(two).size(), 2);
    const std::vector<Vector2> line{{0, 0}, {0.5f, 0}, {1, 0}};
    const std::vector<std::size_t> ends = OuterCorners(line);
    EXPECT_EQ(ends.size(), 2);
    // Index 1 is the point in the middle, which must go while both ends stay.
    EXPECT_EQ(std::ranges::count(ends, 1), 0);
}

}  // namespace
}  // namespace Corvane::Engine
