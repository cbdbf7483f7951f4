/*
 * Turns the living particles of a system into world-space triangles at the end of a stream, which
 * the caller then draws and clears. Each particle is first brought to the world and tested against
 * the view, then becomes either a copy of the system's mesh or a quad. A quad's two sides decide
 * its facing, its roll and its stretch, so the code that adds it needs no cases of its own.
 */
#include "engine/render/passes/ParticleGeometry.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr int QuadIndices[] = {0, 1, 2, 2, 1, 3};
constexpr Vector2 QuadCorners[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

/// A particle as it looks now.
struct Sprite {
    Vector3 center;
    Vector3 velocity;
    float size;
    float rotation;
    float lifeShare;
    Color color;
};

/// The sprite's two sides.
std::pair<Vector3, Vector3> Sides(const Sprite& sprite, const ParticleSystem& system, Quaternion plane, Vector3 eye)
{
    if (system.facing == ParticleFacing::Motion) {
        const Vector3 along = Normalized(sprite.velocity);
        // The width is square to both the path and the line of sight, so the quad turns about its
        // path to face the eye. Its length grows with speed.
        return {Normalized(glm::cross(along, sprite.center - eye)) * sprite.size,
                along * sprite.size + sprite.velocity * system.stretch};
    }
    const float radians = sprite.rotation * DegreesToRadians;
    const Vector3 right(std::cos(radians) * sprite.size, -std::sin(radians) * sprite.size, 0);
    // The first side turned by a quarter: at a rotation of 90 degrees, right is (0, -size) and
    // this one is (size, 0).
    return {plane * right, plane * Vector3(-right.y, right.x, 0)};
}

void AddQuad(TriangleStream& stream, const Sprite& sprite, const ParticleSystem& system,
             std::pair<Vector3, Vector3> sides)
{
    const Vector2 tiles(std::max(system.tilesX, 1), std::max(system.tilesY, 1));
    const float frame = std::floor(sprite.lifeShare * tiles.x * tiles.y);
    // Frames run along a row, from the row of highest v down. With 4 by 2 tiles, a life share of
    // 0.6 gives frame 4, which is tile (0, 0).
    const Vector2 tile(std::fmod(frame, tiles.x), tiles.y - 1 - std::floor(frame / tiles.x));
    stream.AddIndices(QuadIndices);
    for (const Vector2& corner : QuadCorners)
        stream.vertices.push_back({sprite.center + sides.first * (corner.x - 0.5f) + sides.second * (corner.y - 0.5f),
                                   (tile + corner) / tiles, sprite.color});
}

void AddMesh(TriangleStream& stream, const Sprite& sprite, const Mesh& mesh, Quaternion orientation)
{
    const Quaternion rotation = orientation * AngleAxis(sprite.rotation, Axis::Up);
    // All sub-meshes index the one vertex list, so it is added once, after the indices of them
    // all.
    for (const std::vector<int>& indices : mesh.subMeshes)
        stream.AddIndices(indices);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        stream.vertices.push_back({sprite.center + rotation * mesh.vertices[i] * sprite.size,
                                   i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0.5f), sprite.color});
}

}  // namespace

void AddParticles(TriangleStream& stream, const ParticleSystem& system, const View& view)
{
    const Matrix4 toWorld = system.isLocal ? system.GetTransform().DrawnMatrix() : Matrix4();
    // The length of the x axis stands for the scale of the whole system; a different scale on y or
    // z does not change a particle's size.
    const float scale = glm::length(Vector3(toWorld[0]));
    // A quad's corners lie about 0.71 of its size from the center, so 1 covers them.
    const float reach = system.mesh ? glm::length(system.mesh->ComputeBounds().Size()) : 1;
    const Quaternion orientation = FromEuler(system.orientation);
    const Quaternion plane =
        system.facing == ParticleFacing::Level ? orientation * AngleAxis(90, Axis::Right) : view.eye.rotation;

    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const float share = InverseLerp(0, particle.lifetime, particle.age);
        const float size =
            particle.size * scale * (system.sizeOverLife.keys.empty() ? 1 : system.sizeOverLife.Evaluate(share));
        const Vector3 center = toWorld * Vector4(particle.position, 1);
        // The 0 keeps the system's position out of a direction.
        const Vector3 velocity = toWorld * Vector4(particle.velocity + system.velocity, 0);
        // The radius includes the stretch, so that a long streak is kept while its center is out
        // of view.
        if (!view.frustum.Touches(center, size * reach + glm::length(velocity) * system.stretch))
            continue;
        const Sprite sprite{
            center, velocity, size, particle.rotation, share, particle.color * system.colorOverLife.Evaluate(share)};
        if (system.mesh)
            AddMesh(stream, sprite, *system.mesh, orientation);
        else
            AddQuad(stream, sprite, system, Sides(sprite, system, plane, view.eye.position));
    }
}

}  // namespace Corvane::Engine
