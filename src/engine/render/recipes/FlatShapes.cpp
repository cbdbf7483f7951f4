/*
 * Builds boxes, planes and extruded outlines by feeding grids, vertices and triangles to a Surface
 * and answering its mesh. A box is six grids whose borders bend round the bevel to meet their
 * neighbours. An extrusion first brings its outline into anticlockwise order, on which both the
 * cutting into triangles and the inset for the bevel rely, then adds two flat faces and one strip
 * of wall for each edge.
 */
#include "engine/render/recipes/MeshPart.h"
#include "engine/render/recipes/Surface.h"

#include <algorithm>
#include <numeric>

namespace Corvane::Engine::Shapes {
namespace {

using Outline = std::vector<Vector2>;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

// Drops z and sums the cross products of neighbouring points, which gives twice the signed area:
// the unit square from (0, 0) by way of (1, 0) gives 2. A negative sum means clockwise, and the
// order is turned round.
Outline Anticlockwise(const std::vector<Vector3>& points)
{
    Outline outline(points.begin(), points.end());
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// Cuts off one corner after another that holds no other point.
std::vector<glm::ivec3> Triangulate(const Outline& outline)
{
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::ivec3> triangles;
    // Each cut starts the search again from the first corner. The loop ends with two points left,
    // or when a whole round finds nothing to cut, so an outline that crosses itself ends with
    // fewer triangles instead of running for ever. A simple one of n points gives n - 2.
    for (std::size_t i = 0; left.size() > 2 && i < left.size();) {
        const glm::ivec3 ear(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
        const Vector2 a = outline[ear.x], b = outline[ear.y], c = outline[ear.z];
        const auto isInside = [&](int index) {
            const Vector2 p = outline[index];
            // Points that equal a corner are passed over, or the ear's own corners would block it.
            // Those on its border count as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A negative cross product is a corner that bends inwards. A straight one passes and is
        // cut off as a flat triangle, so that it does not stay behind.
        if (Cross(b - a, c - b) < 0 || std::ranges::any_of(left, isInside)) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    }
    return triangles;
}

void AddBoxFace(Surface& surface, const MeshPart& box, Vector3 normal, Vector3 up)
{
    const Vector3 right = glm::cross(normal, up);
    const Vector3 half = box.size * 0.5f;
    // Limited to half the box's smallest side, so that opposite bevels cannot cross.
    const float bevel = std::min({box.bevel, half.x, half.y, half.z});
    const Vector2 extent(glm::dot(glm::abs(right), half), glm::dot(glm::abs(up), half));
    const int lines = bevel > 0 ? 4 : 2;
    // For a reach of 1 and a bevel of 0.2 the lines lie at -1, -0.8, 0.8 and 1; without a bevel
    // just at -1 and 1.
    const auto line = [&](int index, float reach) {
        const float distance = index == 0 || index == lines - 1 ? reach : reach - bevel;
        return index < lines / 2 ? -distance : distance;
    };
    surface.AddGrid(lines, lines, [&](int column, int row) -> SurfacePoint {
        const Vector2 flat(line(column, extent.x), line(row, extent.y));
        const Vector3 sharp = normal * half + right * flat.x + up * flat.y;
        // The core is the box shrunk by the bevel, and the point is put one bevel away from the
        // nearest place on it. With half sizes of 1 and a bevel of 0.2, the edge point (1, 1, 0.8)
        // has its core at (0.8, 0.8, 0.8) and ends at (0.94, 0.94, 0.8). The next face computes
        // the same place and normal, so the two meet without a seam. Without a bevel the
        // difference is zero and cannot be normalized.
        const Vector3 core = glm::clamp(sharp, bevel - half, half - bevel);
        const Vector3 outward = bevel > 0 ? glm::normalize(sharp - core) : normal;
        return {core + outward * bevel, outward, (flat + extent) / (box.isUvFitted ? extent * 2.0f : Vector2(1))};
    });
}

}  // namespace

Mesh Box(const MeshPart& part)
{
    Surface surface;
    for (const float side : {-1.0f, 1.0f}) {
        AddBoxFace(surface, part, Axis::Right * side, Axis::Up);
        // These faces look along y, so their up has to be another axis for the cross product not
        // to vanish.
        AddBoxFace(surface, part, Axis::Up * side, Axis::Forward);
        AddBoxFace(surface, part, Axis::Forward * side, Axis::Up);
    }
    return surface.mesh;
}

Mesh Plane(const MeshPart& part)
{
    const Vector2 size(part.size.x, part.size.z);
    Surface surface;
    surface.AddGrid(2, 2, [&](int column, int row) -> SurfacePoint {
        const Vector2 corner(column, row);
        const Vector2 flat = (corner - 0.5f) * size;
        return {{flat.x, 0, flat.y}, Axis::Up, part.isUvFitted ? corner : corner * size};
    });
    return surface.mesh;
}

Mesh Extrusion(const MeshPart& part)
{
    if (part.points.size() < 3)
        throw DataError("an extrusion needs three points");
    const Outline outline = Anticlockwise(part.points);
    const int count = static_cast<int>(outline.size());
    const auto point = [&](int i) { return outline[(i + count) % count]; };
    const auto edge = [&](int i) { return EdgeNormal(point(i), point(i + 1)); };
    Outline inset;
    // Moves each point inwards until it is one bevel from both of its edges: at a right angle by
    // the sum of the two normals, on a straight line by one of them. The floor of 0.25 stops very
    // sharp corners from shooting far off.
    for (int i = 0; i < count; ++i)
        inset.push_back(point(i) -
                        (edge(i - 1) + edge(i)) * part.bevel / std::max(1 + glm::dot(edge(i - 1), edge(i)), 0.25f));

    Surface surface;
    const float half = part.thickness / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const int first = static_cast<int>(surface.mesh.vertices.size());
        // The two faces run u in opposite directions, so a texture reads the same way from either
        // side.
        for (const Vector2& corner : inset)
            surface.AddVertex({{corner, half * side}, Axis::Forward * side, {-corner.x * side, corner.y}});
        // Cuts the outline rather than the inset. Both have the same points in the same order, so
        // the indices fit, and the bevel cannot change the cut.
        for (const glm::ivec3& triangle : Triangulate(outline))
            surface.AddTriangle(first + triangle.x, first + triangle.y, first + triangle.z);
    }

    // Each wall has four rows: the edge of one face, the two ends of the wall proper, the edge of the other face.
    float travelled = 0;
    for (int i = 0; i < count; ++i) {
        const float length = glm::distance(point(i), point(i + 1));
        surface.AddGrid(2, 4, [&](int end, int row) -> SurfacePoint {
            const float side = row < 2 ? -1 : 1;
            const Vector2 uv(travelled + length * end, half * side);
            const Vector2 neighbour = edge(end == 0 ? i - 1 : i + 1);
            // A gentle bend shares the mean normal with the next wall and looks round; a crease
            // keeps the wall's own.
            const Vector2 normal = IsCrease(edge(i), neighbour) ? edge(i) : glm::normalize(edge(i) + neighbour);
            // The outer rows take the normal of the flat face, so the shading turns from face to
            // wall across the bevel.
            if (row == 0 || row == 3)
                return {{inset[(i + end) % count], half * side}, Axis::Forward * side, uv};
            return {{point(i + end), (half - part.bevel) * side}, {normal, 0}, uv - Vector2(0, part.bevel * side)};
        });
        // Carried on from wall to wall, so that the texture runs on round the outline.
        travelled += length;
    }
    return surface.mesh;
}

}  // namespace Corvane::Engine::Shapes
