#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace Corvane::Engine {

/// A stream of random numbers (PCG32) that is the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0);

    /// The game's stream, seeded at start. What is only seen or heard keeps a stream of its own, so that the course
    /// of a level does not depend on the frame rate or on whether it is drawn.
    static Random& Shared();

    std::uint32_t Next();
    /// In [0, 1).
    float Value();
    float Range(float low, float high);
    /// `high` itself never comes, unless it is `low`.
    int Range(int low, int high);
    Vector3 OnUnitSphere();

private:
    std::uint64_t _state = 0;
};

/// A new identifier in the form 8-4-4-4-12, lower case. It does not draw on the game's stream.
std::string NewGuid();

}  // namespace Corvane::Engine
