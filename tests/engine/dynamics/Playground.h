/*
 * Builds small physics scenes for tests and reads back what the bodies did. A test sets the shared
 * material, adds bodies, calls Step and then asks for position, velocity or contacts. The bodies
 * are entities in the one world that the fixture owns, so the readers look up components by the
 * entity that an Add method returned.
 */
#pragma once

#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyJoint.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "engine/entities/World.h"
#include "support/Near.h"

namespace Corvane::Testing {

using namespace Engine;

inline constexpr float Radius = 0.375f;
// The tests work out expected values from this, so it has to agree with the gravity the system
// uses when no StepSettings are given.
inline constexpr float Gravity = 9.81f;

/// The cross-section `profile` (x, y), drawn out along z from 0 to `length`.
inline SharedShape Extrude(const std::vector<Vector2>& profile, float length)
{
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vector2& point : profile) {
        // From the second point on, two triangles join the previous pair of vertices to the new
        // pair, i and i + 1. Points from left to right give right-handed normals that point up;
        // fewer than two points give no triangles.
        if (const auto i = static_cast<std::uint32_t>(vertices.size()); i > 0)
            indices.insert(indices.end(), {i - 2, i - 1, i + 1, i - 2, i + 1, i});
        vertices.insert(vertices.end(), {{point, 0}, {point, length}});
    }
    return CollisionShape::Mesh(vertices, indices);
}

inline SharedShape Box(Vector3 size)
{
    return CollisionShape::Box({.size = size});
}

/// A world of nothing but bodies.
struct Playground {
    World world;
    EntityManager& entities = world.Entities();
    DynamicsSystem& dynamics = world.AddSystem<DynamicsSystem>(entities);
    // Handed to a body as it is created, so a test changes it before adding the body.
    SurfaceMaterial material{.response = CollisionResponse::CollideAndReport, .friction = 0.8f};

    Entity AddStatic(SharedShape shape, Vector3 position = {}, Quaternion rotation = {})
    {
        return entities.Create(LocalTransform{position, rotation}, BodyCollider{std::move(shape), {}, material});
    }

    /// Its top is at y = 0.
    Entity AddFloor() { return AddStatic(Extrude({{-50, 0}, {50, 0}}, 100), {0, 0, -50}); }

    Entity AddDynamic(const SharedShape& shape, Vector3 position, float mass = 1, BodyVelocity velocity = {})
    {
        // The shape is used in two arguments whose order of evaluation is not fixed, so moving it
        // into the collider could empty it before Mass() is asked.
        return entities.Create(LocalTransform{position}, BodyCollider{shape, {}, material}, velocity,
                               BodyMass::Dynamic(shape->Mass(), mass), ContactEvents{});
    }

    Entity AddBall(Vector3 position, BodyVelocity velocity = {}, float mass = 1)
    {
        return AddDynamic(CollisionShape::Sphere({.radius = Radius}), position, mass, velocity);
    }

    Entity AddTrigger(SharedShape shape, Vector3 position)
    {
        return entities.Create(LocalTransform{position},
                               BodyCollider{std::move(shape), {}, {.response = CollisionResponse::Trigger}},
                               TriggerEvents{});
    }

    void SwitchGravityOff() { entities.Create(StepSettings{.gravity = {}}); }

    void Step(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            world.Step();
    }

    Vector3 Position(Entity body) const { return entities.Get<LocalTransform>(body).position; }
    Quaternion Rotation(Entity body) const { return entities.Get<LocalTransform>(body).rotation; }
    Vector3 Velocity(Entity body) const { return entities.Get<BodyVelocity>(body).linear; }
    const std::vector<BodyContact>& Contacts(Entity body) const { return entities.Get<ContactEvents>(body).entries; }
};

}  // namespace Corvane::Testing
