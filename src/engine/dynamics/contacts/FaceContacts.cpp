#include "engine/dynamics/contacts/FaceContacts.h"

#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/Body.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// The twin is the shape swept over a cube, so it reaches further by the cube's own reach.
btScalar CubeReach(const btVector3& direction)
{
    return FaceSkin * (std::abs(direction.x()) + std::abs(direction.y()) + std::abs(direction.z()));
}

/// Hands on what is found against the twin as it is for the shape itself.
class ShapeResult final : public btManifoldResult {
public:
    /// `up` is against gravity, and null without it.
    ShapeResult(const btCollisionObjectWrapper* twin, const btCollisionObjectWrapper* triangle, const FacedShape& shape,
                const btConvexShape& solid, const btVector3& up)
        : btManifoldResult(twin, triangle), _shape(shape), _place(twin->getWorldTransform()),
          _toShape(_place.inverse()), _up(up),
          _lowest(up.dot(_place * solid.localGetSupportingVertex(_toShape.getBasis() * -up)))
    {
        setShapeIdentifiersA(twin->m_partId, twin->m_index);
        setShapeIdentifiersB(triangle->m_partId, triangle->m_index);
    }

    /// `point` is on the triangle, and `normal` points from there toward the shape.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override
    {
        // The twin reaches below the road, to the ends of the pieces under it. Those would crowd out the road from the
        // four places of the manifold; a side that the body meets only at its foot is a seam, as for the sphere.
        if (!_up.fuzzyZero() && normal.dot(_up) < SteepestFloorCosine && point.dot(_up) - _lowest <= SeamHeight)
            return;
        const btVector3 localNormal = _toShape.getBasis() * normal;
        const btVector3 within = _place * _shape.Within(_toShape * point, localNormal);
        btManifoldResult::addContactPoint(normal, within, depth + _shape.Growth(-localNormal));
    }

private:
    const FacedShape& _shape;
    btTransform _place;
    btTransform _toShape;
    btVector3 _up;
    btScalar _lowest;  ///< Of the body, along `_up`.
};

/// A body at rest keeps the points it gathered over earlier steps, and the clipping, which costs a hundred times the
/// plain search against a triangle, would find the same face again.
bool IsStill(const btCollisionObject& object)
{
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body && body->getLinearVelocity().length2() < StillSpeed * StillSpeed &&
           body->getAngularVelocity().length2() < StillTurn * StillTurn;
}

class FaceAlgorithm final : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override
    {
        const bool isSwapped = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper* body = isSwapped ? b : a;
        const btCollisionObjectWrapper* triangle = isSwapped ? a : b;
        const auto* shape = dynamic_cast<const FacedShape*>(body->getCollisionShape());
        if (!shape || IsStill(*body->getCollisionObject())) {
            btConvexConvexAlgorithm::processCollision(a, b, info, result);
            return;
        }

        const btCollisionObjectWrapper twin(body->m_parent, &shape->Grown(), body->getCollisionObject(),
                                            body->getWorldTransform(), body->m_partId, body->m_index);
        const btVector3 gravity = ToBullet(-Body::Of(*body->getCollisionObject()).GravityGain());
        const btVector3 up = gravity.fuzzyZero() ? btVector3(0, 0, 0) : gravity.normalized();
        ShapeResult found(&twin, triangle, *shape, static_cast<const btConvexShape&>(*body->getCollisionShape()), up);
        found.m_closestPointDistanceThreshold = result->m_closestPointDistanceThreshold;
        btDispatcherInfo clipping = info;
        clipping.m_enableSatConvex = true;  // Only twins have faces, so nothing else is clipped.
        btConvexConvexAlgorithm::processCollision(&twin, triangle, clipping, &found);
    }
};

}  // namespace

SolidBoxShape::SolidBoxShape(const btVector3& halfSize, btScalar margin)
    : btBoxShape(halfSize), _grown(halfSize + btVector3(FaceSkin, FaceSkin, FaceSkin))
{
    setMargin(margin);
    _grown.setMargin(margin);
    _grown.initializePolyhedralFeatures();
}

btScalar SolidBoxShape::Growth(const btVector3& localDirection) const
{
    return CubeReach(localDirection);
}

btVector3 SolidBoxShape::Within(const btVector3& local, const btVector3& localNormal) const
{
    // Across the normal the twin reaches further than the box; along it, the clipping has found the face.
    const btVector3 half = getHalfExtentsWithMargin();
    btVector3 within = local;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(localNormal[axis]) < SIMDSQRT12)
            within[axis] = std::clamp(local[axis], -half[axis], half[axis]);
    return within;
}

SolidHullShape::SolidHullShape(std::span<const btVector3> points, btScalar margin)
{
    const btScalar reach = margin + FaceSkin;
    for (const btVector3& point : points) {
        addPoint(point, false);
        for (int corner = 0; corner < 8; ++corner)
            _grown.addPoint(point + btVector3(corner & 1 ? reach : -reach, corner & 2 ? reach : -reach,
                                              corner & 4 ? reach : -reach),
                            false);
    }
    setMargin(margin);
    recalcLocalAabb();
    _grown.setMargin(margin);
    _grown.recalcLocalAabb();
    _grown.initializePolyhedralFeatures();
}

btScalar SolidHullShape::Growth(const btVector3& localDirection) const
{
    return CubeReach(localDirection) * (getMargin() + FaceSkin) / FaceSkin - getMargin();
}

void FaceContacts::RegisterWith(btCollisionDispatcher& dispatcher)
{
    for (const int shape : {BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(shape, TRIANGLE_SHAPE_PROXYTYPE, &_create);
        dispatcher.registerCollisionCreateFunc(TRIANGLE_SHAPE_PROXYTYPE, shape, &_create);
    }
}

btCollisionAlgorithm* FaceContacts::Create::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                     const btCollisionObjectWrapper* a,
                                                                     const btCollisionObjectWrapper* b)
{
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FaceAlgorithm));
    return new (memory) FaceAlgorithm(info.m_manifold, info, a, b, &solver, 0, 3);
}

}  // namespace Corvane::Engine
