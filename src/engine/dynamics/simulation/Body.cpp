/*
 * Mirrors one entity's components in a Bullet rigid body and writes the motion back.
 * ReadComponents takes changes in, BeginStep applies damping and gravity ahead of the solver, and
 * EndStep moves the body and stores the result. `_placement` is the entity's transform, while
 * Bullet's body stands at `_placement` times `_frame`, which for a moving body is its center of
 * mass and inertia axes. Distance queries are converted to the shape's unscaled units and back.
 */
#include "engine/dynamics/simulation/Body.h"

#include "engine/dynamics/simulation/BulletMath.h"
#include "engine/dynamics/simulation/BulletWorld.h"
#include "engine/scene/Time.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>
#include <utility>

namespace Corvane::Engine {
namespace {

constexpr float ImmovableMass = 1e9f;  // To Bullet a mass of 0 would stop the rotation as well.

template <class Component>
Component GetOrDefault(const EntityManager& entities, Entity entity)
{
    const Component* component = entities.Find<Component>(entity);
    return component ? *component : Component{};
}

template <class... Components>
void Watch(EntityManager& entities, ChangeList& changes)
{
    (entities.Pool<Components>().Watch(changes), ...);
}

btVector3 FiniteOrZero(Vector3 velocity)
{
    return ToBullet(IsFinite(velocity) ? velocity : Vector3(0));
}

float KeptOverStep(float damping)
{
    // Damping of 2 over a step of 0.02 s keeps 0.96 of the speed. The lower bound lets strong
    // damping stop a body but not reverse it.
    return std::max(0.0f, 1 - damping * Time::FixedDeltaTime);
}

}  // namespace

Body::Body(Entity entity, EntityManager& entities, BulletWorld& world)
    : _entity(entity), _entities(entities), _world(world)
{
    _rigid.setUserPointer(this);
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);  // This also turns the gyroscopic force off.
}

Body::~Body()
{
    // Taken out of the world while the rigid body still exists.
    _world.Remove(*this);
}

// Must hold before ReadComponents, which uses the shape and the transform unchecked and divides by
// the scale.
bool Body::Describes(Entity entity, const EntityManager& entities)
{
    const auto* collider = entities.Find<BodyCollider>(entity);
    const auto* transform = entities.Find<LocalTransform>(entity);
    // One transformed point takes in position, rotation and scale, so a bad number in any of them
    // shows.
    return collider && collider->shape && transform && transform->scale > 0 &&
           IsFinite(transform->TransformPoint(Vector3(1)));
}

void Body::WatchComponents(EntityManager& entities, ChangeList& changes)
{
    // These are the types that ReadComponents reads; one that is left out would change unnoticed.
    Watch<LocalTransform, BodyCollider, BodyVelocity, BodyMass, BodyDamping, GravityFactor, NotSimulated>(entities,
                                                                                                          changes);
}

void Body::ReadComponents()
{
    _transformComponent = _entities.Pool<LocalTransform>().Find(_entity);
    _velocityComponent = _entities.Pool<BodyVelocity>().Find(_entity);
    _damping = GetOrDefault<BodyDamping>(_entities, _entity);
    _gravityFactor = GetOrDefault<GravityFactor>(_entities, _entity).value;

    const BodyCollider& collider = _entities.Get<BodyCollider>(_entity);
    const BodyMass mass = GetOrDefault<BodyMass>(_entities, _entity);
    const float scale = _transformComponent->scale;
    const Motion motion = !_velocityComponent || _entities.Has<NotSimulated>(_entity) ? Motion::Static
                          : mass.IsKinematic()                                        ? Motion::Kinematic
                                                                                      : Motion::Dynamic;
    // Bullet turns a body about its origin and takes a diagonal inertia, so a moving body's frame
    // follows its mass. A static one takes the shape's origin, which spares it the compound in
    // RebuildShape.
    const Pose frame = motion == Motion::Static ? Pose{Geometry::Of(*collider.shape).BulletOrigin() * scale}
                                                : Pose{mass.centerOfMass * scale, mass.inertiaRotation};

    // Compared before the members are overwritten below.
    const bool isRebuilt = collider != _collider || motion != _motion || frame != _frame || scale != _placement.scale;
    // EndStep writes `_placement` to the component, so the body's own motion does not count as a
    // move here.
    const bool isMoved = isRebuilt || *_transformComponent != _placement;
    if (isMoved) {
        _placement = *_transformComponent;
        _placement.rotation = glm::normalize(_placement.rotation);
        _rigid.setWorldTransform(ToBullet(_placement.ToPose() * frame));
    }
    if (isRebuilt) {
        _world.Remove(*this);
        const BodyCollider replaced = std::exchange(_collider, collider);  // Its shape must outlive Bullet's.
        _motion = motion;
        _frame = frame;
        RebuildShape();
    }
    // Comes after the transform is set, because the inertia in world space depends on the
    // rotation.
    ReadMass(IsDynamic() ? mass : BodyMass::Kinematic());
    ReadVelocity();

    // Added last, with shape, mass, flags and velocity in place. BeginStep updates the bounds too,
    // so a moving body does without it here.
    if (isRebuilt)
        _world.Add(*this);
    else if (isMoved && !IsMoving())
        _world.UpdateBounds(*this);
}

void Body::RebuildShape()
{
    // The compound points at the old shape, so it goes first.
    _offsetShape.reset();
    _shape = Form().MakeBulletShape({_placement.scale, IsDynamic(), IsTrigger()});
    _rigid.setCollisionShape(_shape.get());

    const Pose shapeFrame{Form().BulletOrigin() * _placement.scale};
    if (shapeFrame != _frame) {
        _offsetShape = std::make_unique<btCompoundShape>(false);
        // With the center of mass at (0, 1, 0) and the shape's origin at 0, the child sits at (0,
        // -1, 0).
        _offsetShape->addChildShape(ToBullet(Inverse(_frame) * shapeFrame), _shape.get());
        _rigid.setCollisionShape(_offsetShape.get());
    }
}

void Body::ReadMass(const BodyMass& mass)
{
    const bool canShift = mass.inverseMass > 0;
    // An inverse mass of 0 on a dynamic body bars shifting but not turning; the linear factor of 0
    // then holds it in place. The zero inertia is replaced just below.
    _rigid.setMassProps(canShift ? 1 / mass.inverseMass : IsDynamic() ? ImmovableMass : 0, btVector3(0, 0, 0));
    _rigid.setLinearFactor(ToBullet(Vector3(canShift)));
    // At equal mass, inertia grows with the square of the scale: twice the size turns a quarter as
    // easily.
    _rigid.setInvInertiaDiagLocal(ToBullet(mass.inverseInertia / (_placement.scale * _placement.scale)));
    _rigid.updateInertiaTensor();

    const int motionFlag = IsDynamic()  ? 0
                           : IsMoving() ? btCollisionObject::CF_KINEMATIC_OBJECT
                                        : btCollisionObject::CF_STATIC_OBJECT;
    // Set after setMassProps, which itself marks a body without mass as static.
    _rigid.setCollisionFlags(motionFlag | (IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
}

void Body::ReadVelocity()
{
    const BodyVelocity velocity = IsMoving() ? *_velocityComponent : BodyVelocity{};
    _rigid.setLinearVelocity(FiniteOrZero(velocity.linear));
    // The component holds the angular velocity in the entity's axes, Bullet in the world's.
    _rigid.setAngularVelocity(FiniteOrZero(_placement.rotation * velocity.angular));
}

void Body::BeginStep(Vector3 gravity)
{
    if (IsDynamic()) {
        // Damps the speed carried over from before, not what gravity adds in this step.
        _rigid.setLinearVelocity(_rigid.getLinearVelocity() * KeptOverStep(_damping.linear));
        _rigid.setAngularVelocity(_rigid.getAngularVelocity() * KeptOverStep(_damping.angular));
        _rigid.setGravity(ToBullet(gravity * _gravityFactor));
        _rigid.applyGravity();
    }
    _world.UpdateBounds(*this);
}

void Body::EndStep()
{
    // A resting body that is not dynamic leaves its transform component untouched.
    if (!IsDynamic() && _rigid.getLinearVelocity().isZero() && _rigid.getAngularVelocity().isZero())
        return;

    btTransform moved;
    _rigid.predictIntegratedTransform(Time::FixedDeltaTime, moved);
    _rigid.proceedToTransform(moved);
    // Otherwise this step's gravity would be added to the next one's.
    _rigid.clearForces();

    // Undoes the product from ReadComponents, to get from the center of mass back to the entity.
    const Pose pose = _frame == Pose{} ? FromBullet(moved) : FromBullet(moved) * Inverse(_frame);
    _placement = {pose.position, pose.rotation, _placement.scale};
    *_transformComponent = _placement;
    // A kinematic body's velocity is input, so it stays as it was set.
    if (IsDynamic())
        *_velocityComponent = {FromBullet(_rigid.getLinearVelocity()),
                               Inverse(pose.rotation) * FromBullet(_rigid.getAngularVelocity())};
}

Vector3 Body::CenterOfMass() const
{
    return FromBullet(_rigid.getCenterOfMassPosition());
}

Vector3 Body::VelocityAt(Vector3 point) const
{
    // Bullet expects the offset from the center of mass, in world axes.
    return FromBullet(_rigid.getVelocityInLocalPoint(ToBullet(point - CenterOfMass())));
}

Vector3 Body::GravityGain() const
{
    // The force exists between BeginStep and EndStep, which clears it. Gravity of -9.81 over 0.02
    // s gives about -0.2.
    return FromBullet(_rigid.getTotalForce()) * (_rigid.getInvMass() * Time::FixedDeltaTime);
}

Bounds Body::WorldBounds() const
{
    btVector3 min, max;
    _rigid.getAabb(min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<SphereGeometry> Body::WorldSphere() const
{
    const SphereGeometry* sphere = Form().AsSphere();
    if (!sphere)
        return std::nullopt;
    return SphereGeometry{_placement.TransformPoint(sphere->center), sphere->radius * _placement.scale};
}

std::optional<SurfacePoint> Body::Closest(Vector3 point, float reach) const
{
    const float scale = _placement.scale;
    // At a scale of 2, a reach of 1 becomes 0.5 in the shape's units. The scale is uniform, so the
    // normal needs just the rotation.
    const auto local =
        Form().Closest(Inverse(_placement.rotation) * (point - _placement.position) / scale, reach / scale);
    // A geometry may answer from beyond the reach, so the distance is tested again.
    if (!local || local->distance * scale > reach)
        return std::nullopt;
    return SurfacePoint{_placement.TransformPoint(local->position), _placement.rotation * local->normal,
                        local->distance * scale, local->isFace};
}

}  // namespace Corvane::Engine
