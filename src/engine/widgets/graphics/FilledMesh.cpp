/*
 * Cuts a picture down to its filled share and adds that as quads. Parts works in fractions of the
 * picture, splitting a half or full turn into pieces that Sweep cuts one by one. AddFilled then
 * maps the same fractions into both the drawn area and the sprite's UVs, so the image is cut off
 * and not squeezed.
 */
#include "engine/widgets/graphics/FilledMesh.h"

#include <cmath>

namespace Corvane::Engine {
namespace {

using Corners = WidgetMesh::Corners;

constexpr float LeastFill = 0.001f;

/// What a hand that sweeps a quarter turn about one corner of `area` has passed. Nothing for a fill of next to 0.
std::optional<Corners> Sweep(const Area& area, float fill, bool isClockwise, int corner)
{
    if (fill < LeastFill)
        return std::nullopt;
    const bool isOdd = corner % 2 == 1;
    // True if the hand starts along the vertical side at `corner` and ends along the horizontal
    // one. Odd corners mirror even ones, which swaps the two.
    const bool fromUpright = isClockwise != isOdd;
    Corners points = WidgetMesh::CornersOf(area);
    if (!fromUpright && fill > 1 - LeastFill)
        return points;

    const float angle = (fromUpright ? 1 - Clamp01(fill) : Clamp01(fill)) * Pi / 2;
    Vector2 reach(std::cos(angle), std::sin(angle));
    // Scales the direction until it meets the far edge. From corner 0, clockwise with a fill of
    // 0.25, the angle is 67.5 degrees and (0.38, 0.92) becomes (0.41, 1): the tip lies on the top
    // edge, 41% across.
    reach /= std::max(reach.x, reach.y);
    const Vector2 hub = points[corner];
    Vector2& opposite = points[(corner + 2) % 4];
    const Vector2 tip = hub + (opposite - hub) * glm::clamp(reach, 0.0f, 1.0f);

    // The neighbour on the side where the sweep ends goes to the hand's tip. So does the opposite corner, unless the
    // hand has passed it.
    points[(corner + (fromUpright != isOdd ? 3 : 1)) % 4] = tip;
    if (fromUpright ? reach.y > reach.x : reach.x > reach.y)
        opposite = tip;
    return points;
}

/// The shown parts, as fractions of the picture.
std::vector<std::optional<Corners>> Parts(FillMethod method, int origin, float amount, bool isClockwise)
{
    if (amount >= 1)
        return {WidgetMesh::CornersOf(UnitArea)};

    std::vector<std::optional<Corners>> parts;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const Vector2 size = method == FillMethod::Horizontal ? Vector2(amount, 1) : Vector2(1, amount);
        parts.push_back(WidgetMesh::CornersOf(UnitArea.Place(size, Vector2(origin == 1 ? 1 : 0))));
    } else if (method == FillMethod::Radial90) {
        parts.push_back(Sweep(UnitArea, amount, isClockwise, origin));
    } else if (method == FillMethod::Radial180) {
        // Each half has its hub at the middle of the side that `origin` names, and gets its own
        // share of the turn. Clockwise at 0.75 the shares are 1.5 and 0.5, so the first half is
        // whole and the second half swept; at 0.25 they are 0.5 and -0.5, and Sweep yields nothing
        // for the second.
        for (const int side : {0, 1}) {
            const bool isLeftOrTop = side == (origin > 1 ? 1 : 0);
            const Area half = UnitArea.Place(origin % 2 == 0 ? Vector2(0.5f, 1) : Vector2(1, 0.5f),
                                             isLeftOrTop ? Vector2(0, 1) : Vector2(1, 0));
            parts.push_back(
                Sweep(half, amount * 2 - (isClockwise ? side : 1 - side), isClockwise, (side + origin + 3) % 4));
        }
    } else {
        // Every quarter turns about the picture's centre, which is the corner opposite its own.
        // Clockwise from origin 0 at 0.625, the shares are 2.5, 1.5, 0.5 and -0.5: two whole
        // quarters, half of one, and nothing.
        for (const int quarter : {0, 1, 2, 3}) {
            const int turn = (quarter + origin) % 4;
            parts.push_back(Sweep(UnitArea.Place(Vector2(0.5f), WidgetMesh::CornersOf(UnitArea)[quarter]),
                                  amount * 4 - (isClockwise ? turn : 3 - turn), isClockwise, (quarter + 2) % 4));
        }
    }
    return parts;
}

}  // namespace

void AddFilled(WidgetMesh& mesh, const Picture& picture)
{
    // Checked before the amount, so a bad origin throws even when nothing would show.
    if (picture.fillOrigin < 0 || picture.fillOrigin > 3)
        throw OutOfRangeError("fillOrigin", picture.fillOrigin);
    if (picture.fillAmount < LeastFill)
        return;
    const Area area = picture.DrawnArea(picture.preserveAspect);
    const Area uv = picture.ActiveSprite() ? picture.ActiveSprite()->OuterUv() : Area();
    for (const auto& part : Parts(picture.fillMethod, picture.fillOrigin, picture.fillAmount, picture.fillClockwise)) {
        if (!part)
            continue;
        const auto& [a, b, c, d] = *part;
        mesh.AddQuad(Corners{area.At(a), area.At(b), area.At(c), area.At(d)},
                     Corners{uv.At(a), uv.At(b), uv.At(c), uv.At(d)});
    }
}

}  // namespace Corvane::Engine
