/*
 * Makes round meshes by spinning a profile about y, by carrying a circle along a path, or by
 * reshaping a ball. Spheres and rings spin an arc in one piece. Cylinders and lathes go through a
 * polyline that is split at its creases, each smooth run being spun by itself so that sharp edges
 * get separate normals. A rock takes a finished sphere and moves its vertices, reading their
 * normals as directions.
 */
#include "engine/core/Random.h"
#include "engine/render/recipes/MeshPart.h"
#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/Surface.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine::Shapes {
namespace {

/// A point of a profile, as distance from the axis and height.
struct ProfilePoint {
    Vector2 place;
    Vector2 normal;
    // Texture coordinate along the profile; a level profile does not use it.
    float v = 0;
};
using Profile = std::vector<ProfilePoint>;

// Counts in whole turns: 0 gives (1, 0) and 0.25 gives (0, 1).
Vector2 Heading(float turns)
{
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

/// Spins a profile about y. A level one is mapped from above, so that its texture does not bunch up at the axis.
void Revolve(Surface& surface, const MeshPart& part, const Profile& profile, float tilesAround)
{
    // Level means that all normals lie within about 18 degrees of the vertical, as on a cylinder's
    // ends.
    const bool isLevel = std::ranges::all_of(profile, [](const auto& at) { return std::abs(at.normal.y) > 0.95f; });
    const float reach = std::max(profile.front().place.x, profile.back().place.x);
    // One more column than segments: on a full turn the last lies on the first but carries the
    // other end of the texture.
    surface.AddGrid(part.segments + 1, static_cast<int>(profile.size()), [&](int column, int row) -> SurfacePoint {
        const ProfilePoint& point = profile[row];
        const float share = static_cast<float>(column) / part.segments;
        const Vector2 heading = Heading(share * part.arc / 360);
        const auto spun = [&](Vector2 flat) { return Vector3(heading.x * flat.x, flat.y, heading.y * flat.x); };
        const Vector2 fromAbove = heading * point.place.x / (part.isUvFitted ? 2 * reach : 1) + 0.5f;
        return {spun(point.place), spun(point.normal), isLevel ? fromAbove : Vector2(share * tilesAround, point.v)};
    });
}

/// A whole number, so that the texture meets itself.
float TilesAround(const MeshPart& part, float radius)
{
    // A radius of 0.5 and a full turn measure 3.14 and give 3 tiles. Small ones still get one.
    return part.isUvFitted ? 1 : std::max(1.0f, std::round(radius * part.arc * DegreesToRadians));
}

Mesh RevolvePolyline(const MeshPart& part, std::vector<Vector2> points)
{
    // A repeated point would make an edge without direction. Cylinder counts on this: without a
    // bevel its six points hold two such pairs.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2)
        throw DataError("a lathe needs two points");
    Bounds bounds{{points[0], 0}, {points[0], 0}};
    for (const Vector2& point : points)
        bounds.Encapsulate({point, 0});

    Surface surface;
    Profile run;
    float travelled = 0;
    const auto add = [&](Vector2 point, Vector2 normal) {
        // A fitted v follows the height over the whole shape, otherwise the length travelled,
        // which runs on across creases.
        run.push_back({point, normal, part.isUvFitted ? InverseLerp(bounds.min.y, bounds.max.y, point.y) : travelled});
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector2 normal = EdgeNormal(points[i - 1], points[i]);
        // After a crease the run is empty, so its corner is added a second time with the normal of
        // the new edge.
        if (run.empty())
            add(points[i - 1], normal);
        travelled += glm::distance(points[i - 1], points[i]);
        // The last point has no next edge. The opposite normal stands in and has to count as a
        // crease, or the final run would never be spun.
        const Vector2 next = i + 1 < points.size() ? EdgeNormal(points[i], points[i + 1]) : -normal;
        const bool endsRun = IsCrease(normal, next);
        add(points[i], endsRun ? normal : glm::normalize(normal + next));
        if (endsRun)
            Revolve(surface, part, std::exchange(run, {}), TilesAround(part, bounds.max.x));
    }
    return surface.mesh;
}

/// Part of a circle, from its lowest point, up its outer side.
Profile Arc(Vector2 center, float radius, float turns, int steps)
{
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const float share = static_cast<float>(i) / steps;
        // A quarter turn back makes the arc start straight down. Half a turn then passes (1, 0)
        // and ends at the top.
        const Vector2 normal = Heading(share * turns - 0.25f);
        profile.push_back({center + normal * radius, normal, share});
    }
    return profile;
}

}  // namespace

Mesh Sphere(const MeshPart& part)
{
    Surface surface;
    Revolve(surface, part, Arc({0, 0}, part.radius, 0.5f, std::max(2, part.segments / 2)), 1);
    return surface.mesh;
}

Mesh Torus(const MeshPart& part)
{
    Surface surface;
    // Thickness is the tube's full width, hence the half. 16 segments would give 5 steps around it
    // and are raised to 6.
    const Profile ring = Arc({part.radius, 0}, part.thickness / 2, 1, std::clamp(part.segments / 3, 6, 12));
    Revolve(surface, part, ring, TilesAround(part, part.radius));
    return surface.mesh;
}

Mesh Cylinder(const MeshPart& part)
{
    const float bottom = part.radius;
    const float top = part.topRadius.value_or(bottom);
    const float half = part.height / 2;
    // From the axis at the bottom, out, up and back to the axis, so the ends are closed. Radius
    // 0.5, height 1 and bevel 0.1 give (0, -0.5), (0.4, -0.5), (0.5, -0.4), (0.5, 0.4), (0.4, 0.5)
    // and (0, 0.5). The limit at 0 keeps a wide bevel from crossing the axis.
    return RevolvePolyline(part, {{0, -half},
                                  {std::max(bottom - part.bevel, 0.0f), -half},
                                  {bottom, part.bevel - half},
                                  {top, half - part.bevel},
                                  {std::max(top - part.bevel, 0.0f), half},
                                  {0, half}});
}

Mesh Lathe(const MeshPart& part)
{
    // Takes x as the distance from the axis and y as the height; z is dropped.
    return RevolvePolyline(part, {part.points.begin(), part.points.end()});
}

Mesh Pipe(const MeshPart& part)
{
    const std::vector<Vector3>& points = part.points;
    const int count = static_cast<int>(points.size());
    if (count < 2)
        throw DataError("a pipe needs two points");

    std::vector<Quaternion> frames;
    std::vector<float> travelled;
    for (int i = 0; i < count; ++i) {
        const Vector3 arriving = points[i] - points[std::max(i - 1, 0)];
        // The sum of the two unit directions halves the bend, so the ring there leans equally to
        // both sides. At either end one of the differences is zero and the other decides.
        const Vector3 along = Normalized(arriving) + Normalized(points[std::min(i + 1, count - 1)] - points[i]);
        const Quaternion before = i > 0 ? frames.back() : Quaternion();
        // Each frame is the one before it, turned just enough to face along the path. Made afresh,
        // the frames could twist against each other and wring the pipe.
        frames.push_back(FromToRotation(before * Axis::Forward, along) * before);
        travelled.push_back(i > 0 ? travelled.back() + glm::length(arriving) : 0);
    }

    Surface surface;
    surface.AddGrid(part.segments + 1, count, [&](int column, int row) -> SurfacePoint {
        const float share = static_cast<float>(column) / part.segments;
        const Vector3 outward = frames[row] * Vector3(Heading(share), 0);
        // Tapers by length and not by point: after 1 of 4 metres a quarter of the change is done.
        const float radius = Lerp(part.radius, part.topRadius.value_or(part.radius), travelled[row] / travelled.back());
        return {points[row] + outward * radius, outward, {share, travelled[row]}};
    });
    return surface.mesh;
}

Mesh Rock(const MeshPart& part)
{
    // A ball, with slices broken off and the rest weathered.
    constexpr int Breaks = 14;
    // The seed fixes the sequence of draws, so another draw in between would change every rock.
    Random random(part.seed);
    std::vector<Vector3> breaks;
    for (int i = 0; i < Breaks; ++i) {
        const Vector3 facing = random.OnUnitSphere();
        // The longer the vector, the deeper the cut: a roughness of 0.5 gives lengths from 1.1 to
        // 1.6, and planes at 0.91 down to 0.63 of the ball's radius.
        breaks.push_back(facing * (1 + part.roughness * random.Range(0.2f, 1.2f)));
    }
    const auto skin = [&](Vector3 direction) {
        // Dividing by the largest product puts the point on the plane that cuts deepest in its
        // direction. The start of 1 leaves the ball as it is where no plane reaches.
        float steepest = 1;
        for (const Vector3& plane : breaks)
            steepest = std::max(steepest, glm::dot(plane, direction));
        const float weathering = 1 + 0.4f * part.roughness * FractalNoise(direction * 2.0f, part.seed, 3);
        return direction * part.radius * (1 + 0.3f * part.roughness) * weathering / steepest;
    };

    Mesh mesh = Sphere(part);
    // How far to each side the slope is measured; finer meshes measure closer.
    const float reach = 2.0f / part.segments;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 direction = mesh.normals[i];
        // The fixed vector is slanted because a cross product with the y axis would vanish at the
        // poles.
        const Vector3 east = glm::normalize(glm::cross(direction, Vector3(0.36f, 0.8f, 0.48f))) * reach;
        const auto slope = [&](Vector3 step) {
            return skin(glm::normalize(direction + step)) - skin(glm::normalize(direction - step));
        };
        mesh.vertices[i] = skin(direction);
        // The differences of the skin along two crossing directions span its surface, and their
        // cross product in this order points outwards. `direction` is a copy, so the old normal
        // may be overwritten.
        mesh.normals[i] = glm::normalize(glm::cross(slope(east), slope(glm::cross(direction, east))));
    }
    return mesh;
}

}  // namespace Corvane::Engine::Shapes
