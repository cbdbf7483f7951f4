/*
 * Tells the serializer how insets, areas and anchors are written, and turns an anchor into the
 * fractions of an area that it stands for. The nine points are computed from their place in the
 * enum, and the other anchors are listed one by one.
 */
#include "engine/widgets/layout/Area.h"

#include "engine/serial/JsonForm.h"

namespace Corvane::Engine {
namespace {

bool ReadSymmetric(Insets& insets, const Json& json)
{
    if (!json.IsNumber() && !(json.IsArray() && json.AsArray().size() == 2))
        return false;
    const auto sides = FromJson<Vector2>(json);
    // [10, 4] gives 10 at the left and right and 4 at the top and bottom.
    insets = {sides.x, sides.y, sides.x, sides.y};
    return true;
}

}  // namespace

void Insets::Describe(Contract<Insets>& contract)
{
    contract.Member("left", &Insets::left)
        .Member("top", &Insets::top)
        .Member("right", &Insets::right)
        .Member("bottom", &Insets::bottom)
        .Shorthand<ReadSymmetric>();
}

void Area::Describe(Contract<Area>& contract)
{
    contract.Member("min", &Area::min).Member("max", &Area::max);
}

void Describe(EnumContract<Anchor>& contract)
{
    contract.Values({"BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight",
                     "Fill", "FillBottom", "FillTop", "FillLeft", "FillRight", "FillWidth", "FillHeight"});
}

Area SpanOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::Fill: return UnitArea;
    case Anchor::FillBottom: return {{0, 0}, {1, 0}};
    case Anchor::FillTop: return {{0, 1}, {1, 1}};
    case Anchor::FillLeft: return {{0, 0}, {0, 1}};
    case Anchor::FillRight: return {{1, 0}, {1, 1}};
    case Anchor::FillWidth: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillHeight: return {{0.5f, 0}, {0.5f, 1}};
    default: break;
    }
    const int cell = static_cast<int>(anchor);
    // The first nine anchors count from the bottom left, three to a row, so their order must stay.
    // Right is 5: column 2 and row 1 give (1, 0.5).
    const Vector2 point = Vector2(cell % 3, cell / 3) * 0.5f;
    return {point, point};
}

}  // namespace Corvane::Engine
