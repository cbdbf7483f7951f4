#pragma once

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

/// Authored as one number, as [sides, top and bottom], or as [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static void Describe(Contract<Insets>& contract);
    bool operator==(const Insets&) const = default;

    Vector2 Total() const { return {left + right, top + bottom}; }
    Insets operator*(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
};

/// A rectangle along the axes, y up.
struct Area {
    Vector2 min;
    Vector2 max;

    static void Describe(Contract<Area>& contract);
    bool operator==(const Area&) const = default;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vector2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    Vector2 FractionOf(Vector2 point) const { return (point - min) / glm::max(Size(), 1e-6f); }
    Area Part(const Area& fractions) const { return {At(fractions.min), At(fractions.max)}; }

    Area Inside(const Insets& by) const { return {min + Vector2(by.left, by.bottom), max - Vector2(by.right, by.top)}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// A box of `size` whose point `alignment`, a fraction, lies on the same point of this area.
    Area Place(Vector2 size, Vector2 alignment) const
    {
        const Vector2 corner = At(alignment) - size * alignment;
        return {corner, corner + size};
    }
};

inline constexpr Area UnitArea{{0, 0}, {1, 1}};

// clang-format off
/// A point of an area; or all of it; or a strip that runs along one of its edges or through its middle.
enum class Anchor {
    BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
    Fill, FillBottom, FillTop, FillLeft, FillRight, FillWidth, FillHeight,
};
// clang-format on

void Describe(EnumContract<Anchor>& contract);

/// As fractions. A point has no size.
Area SpanOf(Anchor anchor);

inline Vector2 PointOf(Anchor anchor)
{
    return SpanOf(anchor).Center();
}

}  // namespace Corvane::Engine
