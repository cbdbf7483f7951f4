/*
 * Compares two points by distance and, on failure, prints both in the test's message.
 */
#pragma once

#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Corvane::Testing {

/// EXPECT_TRUE(Near(position, {0, 1, 0}))
inline testing::AssertionResult Near(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f)
{
    // A distance equal to the tolerance passes, and a NaN coordinate fails, since it compares
    // false.
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace Corvane::Testing
