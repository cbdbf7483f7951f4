#pragma once

#include "engine/render/passes/View.h"

namespace Corvane::Engine {

/// The lights other than the sun that reach into a view.
class Lamps {
public:
    static constexpr int MostOnOneMesh = 4;

    /// Those that light one mesh, as Shaders/Lighting.glsl reads them.
    struct Choice {
        int count = 0;
        std::array<Vector4, 3 * MostOnOneMesh> numbers;
    };

    explicit Lamps(const View& view);

    /// The strongest at that box.
    Choice ChooseFor(const Bounds& bounds) const;
    /// Switches on the keyword of the cheapest program that has room for so many.
    static void SetKeywords(Properties& values, int count);

private:
    struct Lamp {
        Vector3 position;
        float range;
        Vector4 light;  ///< w: the square of its size, which softens it from close by.
        Vector4 cone;   ///< The share of the light is dot(xyz, the way to the lamp) + w.
    };

    std::vector<Lamp> _lamps;
};

}  // namespace Corvane::Engine
