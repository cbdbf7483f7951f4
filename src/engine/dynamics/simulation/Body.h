#pragma once

#include "engine/dynamics/BodyCollider.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/shapes/Geometry.h"
#include "engine/entities/EntityManager.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

class btCompoundShape;

namespace Corvane::Engine {

class BulletWorld;

/// Bullet's twin of an entity. The components are the truth: it follows them when they change, and writes to them
/// after each step.
class Body {
public:
    Body(Entity entity, EntityManager& entities, BulletWorld& world);
    ~Body();

    static Body& Of(const btCollisionObject& object) { return *static_cast<Body*>(object.getUserPointer()); }
    static Body& Of(const btBroadphaseProxy& proxy)
    {
        return Of(*static_cast<btCollisionObject*>(proxy.m_clientObject));
    }
    /// Whether the entity has what a body needs.
    static bool Describes(Entity entity, const EntityManager& entities);
    static void WatchComponents(EntityManager& entities, ChangeList& changes);

    void ReadComponents();
    void BeginStep(Vector3 gravity);
    /// Moves by the solved velocity, and writes the components.
    void EndStep();

    Entity Id() const { return _entity; }
    bool IsMoving() const { return _motion != Motion::Static; }
    bool IsDynamic() const { return _motion == Motion::Dynamic; }
    bool IsTrigger() const { return _collider.material.response == CollisionResponse::Trigger; }
    const BodyCollider& Collider() const { return _collider; }
    const Geometry& Form() const { return Geometry::Of(*_collider.shape); }
    const LocalTransform& Placement() const { return _placement; }
    btRigidBody& Rigid() { return _rigid; }

    // From here on, everything is in world space.
    Vector3 CenterOfMass() const;
    Vector3 VelocityAt(Vector3 point) const;
    /// What gravity will add to the velocity in this step.
    Vector3 GravityGain() const;
    Bounds WorldBounds() const;
    std::optional<SphereGeometry> WorldSphere() const;
    /// Nothing when the surface is further away than `reach`.
    std::optional<SurfacePoint> Closest(Vector3 point, float reach) const;

private:
    enum class Motion { Static, Kinematic, Dynamic };

    void RebuildShape();
    void ReadMass(const BodyMass& mass);
    void ReadVelocity();

    Entity _entity;
    EntityManager& _entities;
    BulletWorld& _world;

    Motion _motion = Motion::Static;
    BodyCollider _collider;
    LocalTransform _placement;
    Pose _frame;  ///< Bullet's frame in the entity's: that of the inertia, or for other bodies that of the shape.
    BodyDamping _damping;
    float _gravityFactor = 1;
    LocalTransform* _transformComponent = nullptr;
    BodyVelocity* _velocityComponent = nullptr;

    std::shared_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCompoundShape> _offsetShape;  ///< Holds `_shape` where its origin is not the frame's.
    btRigidBody _rigid{0, nullptr, nullptr};
};

}  // namespace Corvane::Engine
