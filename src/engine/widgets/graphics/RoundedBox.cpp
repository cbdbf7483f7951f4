#include "engine/widgets/graphics/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

void RoundedBox::AddFill(WidgetMesh& mesh) const
{
    AddRings(mesh, std::array<Ring, 2>{{{-pixel / 2, 0}, {pixel / 2, 1}}}, true);
}

void RoundedBox::AddOutline(WidgetMesh& mesh, float width) const
{
    // A line thinner than a pixel is drawn a pixel wide, and fainter.
    const float drawn = std::max(width, pixel);
    const float alpha = width / drawn;
    const float half = pixel / 2;
    AddRings(mesh, std::array<Ring, 4>{{{-half, 0}, {half, alpha}, {drawn - half, alpha}, {drawn + half, 0}}}, false);
}

void RoundedBox::AddBlurred(WidgetMesh& mesh, float blur) const
{
    constexpr std::array Falloff{0.0f, 0.03f, 0.11f, 0.27f, 0.5f, 0.84f, 1.0f};
    constexpr std::array Reach{-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.45f, 1.0f};
    std::array<Ring, Falloff.size()> rings;
    for (std::size_t i = 0; i < rings.size(); ++i)
        rings[i] = {Reach[i] * std::max(blur, pixel), Falloff[i]};
    RoundedBox{area, radius, std::max(pixel, blur / 2)}.AddRings(mesh, rings, true);  // A blur hides coarse corners.
}

/// The rings go from the outside in, and all have the same number of points.
void RoundedBox::AddRings(WidgetMesh& mesh, std::span<const Ring> rings, bool isFilled) const
{
    constexpr Vector2 CornerSides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const Vector2 half = area.Size() / 2.0f;
    const float deepest = std::min(half.x, half.y);
    const float edgeRadius = std::min(radius, deepest);
    // So many steps keep an arc within about a seventh of a pixel of the circle.
    const int steps = std::clamp(static_cast<int>(1.5f * std::sqrt((edgeRadius - rings[0].inset) / pixel)), 2, 24);
    const int perRing = 4 * (steps + 1);

    for (const Ring& ring : rings) {
        const int first = mesh.VertexCount();
        const float inset = std::min(ring.inset, deepest);
        const float bend = std::max(edgeRadius - inset, 0.0f);
        for (int i = 0; i < perRing; ++i) {
            const int corner = i / (steps + 1);
            const float angle = (corner + static_cast<float>(i % (steps + 1)) / steps) * Pi / 2;
            const Vector2 hub = area.Center() + CornerSides[corner] * (half - inset - bend);
            mesh.vertices.push_back(
                {hub + Vector2(std::cos(angle), std::sin(angle)) * bend, {}, Color::White.WithAlpha(ring.alpha)});
            if (const int next = first + (i + 1) % perRing; &ring != rings.data())
                mesh.Join(first + i - perRing, next - perRing, next, first + i);
        }
    }
    // Level slices from the top down: a fan's long slivers would cost a tiled rasteriser more.
    const int last = mesh.VertexCount() - perRing;
    const auto point = [&](int fromTop) { return last + (steps + fromTop + perRing) % perRing; };
    for (int i = 0; isFilled && i < perRing / 2 - 1; ++i)
        mesh.Join(point(-i), point(i + 1), point(i + 2), point(-i - 1));
}

}  // namespace Corvane::Engine
