#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Corvane::Engine {

/// A value over time: cubic between its keys, level before the first and after the last, 0 without any.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;  ///< In order of time.

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Sets the slopes so that the curve runs straight from key to key.
    void Straighten();
    float Evaluate(float time) const;
};

/// A colour over time: blended between its keys, white without any.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  ///< In order of time.

    Color Evaluate(float time) const;
};

}  // namespace Corvane::Engine
