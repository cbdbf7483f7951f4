#include "engine/dynamics/contacts/FaceContacts.h"

#include "engine/dynamics/contacts/OuterCorners.h"
#include "engine/dynamics/contacts/Tolerances.h"
#include "engine/dynamics/simulation/Body.h"
#include "engine/dynamics/simulation/BulletMath.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>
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
                const btConvexShape& solid, const btVector3& up, std::vector<FaceContacts::Corner>* gathering)
        : btManifoldResult(twin, triangle), _gathering(gathering), _shape(shape), _place(twin->getWorldTransform()),
          _toShape(_place.inverse()), _up(up),
          _lowest(up.dot(_place * solid.localGetSupportingVertex(_toShape.getBasis() * -up)))
    {
        setShapeIdentifiersA(twin->m_partId, twin->m_index);
        setShapeIdentifiersB(triangle->m_partId, triangle->m_index);
    }

    /// A side that lies wholly at the body's foot gives nothing but seams, or points that the road beside it gives too.
    bool IsFootOfSide(const btTriangleShape& triangle, const btTransform& place) const
    {
        if (_up.fuzzyZero())
            return false;
        const btVector3* corners = triangle.m_vertices1;
        const btVector3 normal = place.getBasis() * (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        if (std::abs(normal.dot(_up)) >= SteepestFloorCosine * normal.length())
            return false;
        return std::ranges::all_of(triangle.m_vertices1, [&](const btVector3& corner) {
            return (place * corner).dot(_up) - _lowest <= SeamHeight;
        });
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
        const btScalar trueDepth = depth + _shape.Growth(-localNormal);
        if (_gathering)
            _gathering->push_back({normal, within, trueDepth, m_partId1, m_index1});
        else
            btManifoldResult::addContactPoint(normal, within, trueDepth);
    }

private:
    std::vector<FaceContacts::Corner>* _gathering;  ///< Null where the triangle is a body of its own.
    const FacedShape& _shape;
    btTransform _place;
    btTransform _toShape;
    btVector3 _up;
    btScalar _lowest;  ///< Of the body, along `_up`.
};

/// A body at rest keeps the points it gathered over earlier steps, which hold it, and the clipping would find the same
/// face again at a little more cost.
bool IsStill(const btCollisionObject& object)
{
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body && body->getLinearVelocity().length2() < StillSpeed * StillSpeed &&
           body->getAngularVelocity().length2() < StillTurn * StillTurn;
}

/// A triangle as the clipping wants it. Bullet's own search builds one at every call and fits a box inside it by two
/// thousand trials, four fifths of its cost. A triangle is flat and holds no box: the one found reaches past its
/// edges, and the search, which skips an axis along which the two boxes inside overlap more than the best so far,
/// skipped the one that parted the body from the triangle. Without a box, no axis that could part them is skipped.
/// Written over the last triangle's, so that nothing is allocated for each triangle.
void Flatten(const btTriangleShape& triangle, FaceContacts::Scratch& scratch)
{
    btConvexPolyhedron& flat = scratch.flat;
    const btVector3* corners = triangle.m_vertices1;
    const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
    flat.m_vertices.resize(3);
    flat.m_uniqueEdges.resize(3);
    for (int i = 0; i < 3; ++i) {
        flat.m_vertices[i] = corners[i];
        flat.m_uniqueEdges[i] = (corners[(i + 1) % 3] - corners[i]).normalized();
    }
    // One face: the search turns each face's axis toward the other body, so the back face would test it again.
    flat.m_faces.resize(1);
    btFace& face = flat.m_faces[0];
    face.m_indices.resize(3);
    for (int i = 0; i < 3; ++i)
        face.m_indices[i] = i;
    face.m_plane[0] = normal.x();
    face.m_plane[1] = normal.y();
    face.m_plane[2] = normal.z();
    face.m_plane[3] = -normal.dot(corners[0]);
    flat.m_localCenter = (corners[0] + corners[1] + corners[2]) / 3;
    flat.m_extents.setZero();
    flat.m_radius = 0;
}

class FaceAlgorithm final : public btConvexConvexAlgorithm {
public:
    FaceAlgorithm(btPersistentManifold* manifold, const btCollisionAlgorithmConstructionInfo& info,
                  const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                  btConvexPenetrationDepthSolver* solver, std::vector<FaceContacts::Corner>* gathering,
                  FaceContacts::Scratch& scratch)
        : btConvexConvexAlgorithm(manifold, info, a, b, solver, 0, 3), _manifold(manifold), _gathering(gathering),
          _scratch(scratch)
    {
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override
    {
        const bool isSwapped = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
        const btCollisionObjectWrapper* body = isSwapped ? b : a;
        const btCollisionObjectWrapper* triangle = isSwapped ? a : b;
        const FacedShape* shape = FacedShape::Of(*body->getCollisionShape());
        if (!shape || !_manifold || IsStill(*body->getCollisionObject())) {
            btConvexConvexAlgorithm::processCollision(a, b, info, result);
            return;
        }

        const btCollisionObjectWrapper twin(body->m_parent, &shape->Grown(), body->getCollisionObject(),
                                            body->getWorldTransform(), body->m_partId, body->m_index);
        const btVector3 gravity = ToBullet(-Body::Of(*body->getCollisionObject()).GravityGain());
        const btVector3 up = gravity.fuzzyZero() ? btVector3(0, 0, 0) : gravity.normalized();
        ShapeResult found(&twin, triangle, *shape, static_cast<const btConvexShape&>(*body->getCollisionShape()), up,
                          _gathering);
        found.m_closestPointDistanceThreshold = result->m_closestPointDistanceThreshold;
        found.setPersistentManifold(_manifold);
        if (!found.IsFootOfSide(*static_cast<const btTriangleShape*>(triangle->getCollisionShape()),
                                triangle->getWorldTransform()))
            Clip(twin, *triangle, found);
    }

private:
    /// The twin's face that meets the triangle, clipped against it, as Bullet clips a hull against a triangle.
    void Clip(const btCollisionObjectWrapper& twin, const btCollisionObjectWrapper& triangle, ShapeResult& found)
    {
        const btConvexPolyhedron& hull =
            *static_cast<const btPolyhedralConvexShape*>(twin.getCollisionShape())->getConvexPolyhedron();
        Flatten(*static_cast<const btTriangleShape*>(triangle.getCollisionShape()), _scratch);
        const btConvexPolyhedron& flat = _scratch.flat;
        btVector3 normal;
        if (!btPolyhedralContactClipping::findSeparatingAxis(hull, flat, twin.getWorldTransform(),
                                                             triangle.getWorldTransform(), normal, found))
            return;
        btVertexArray& corners = _scratch.corners;
        corners.resize(3);
        for (int i = 0; i < 3; ++i)
            corners[i] = triangle.getWorldTransform() * flat.m_vertices[i];
        const btScalar reach = _manifold->getContactBreakingThreshold() + found.m_closestPointDistanceThreshold;
        btPolyhedralContactClipping::clipFaceAgainstHull(normal, hull, twin.getWorldTransform(), corners,
                                                         _scratch.clipped, -BT_LARGE_FLOAT, reach, found);
    }

    btPersistentManifold* _manifold;  ///< The mesh's, which its triangles share.
    std::vector<FaceContacts::Corner>* _gathering;
    FaceContacts::Scratch& _scratch;
};

/// The corners found against the triangles of one plane are those of one overlap, cut up where the triangles meet.
/// Only the corners of the whole are handed on: a manifold keeps four points, and those where a triangle's inner edge
/// crosses the body would crowd out the body's own corners, so that it rests on a lopsided few and rocks as it slides.
void HandOnOuterCorners(std::vector<FaceContacts::Corner>& corners, btManifoldResult& result)
{
    while (!corners.empty()) {
        const btVector3 normal = corners.front().normal, origin = corners.front().point;
        const auto inPlane = std::partition(corners.begin(), corners.end(), [&](const FaceContacts::Corner& corner) {
            return corner.normal.dot(normal) > SameNormalCosine &&
                   std::abs((corner.point - origin).dot(normal)) < SamePlaneDistance;
        });
        btVector3 across, along;
        btPlaneSpace1(normal, across, along);
        std::vector<Vector2> flat;
        for (auto corner = corners.begin(); corner != inPlane; ++corner)
            flat.emplace_back((corner->point - origin).dot(across), (corner->point - origin).dot(along));
        for (const std::size_t i : OuterCorners(flat)) {
            result.setShapeIdentifiersB(corners[i].part, corners[i].triangle);
            result.addContactPoint(corners[i].normal, corners[i].point, corners[i].depth);
        }
        corners.erase(corners.begin(), inPlane);
    }
}

class MeshAlgorithm final : public btConvexConcaveCollisionAlgorithm {
public:
    MeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                  const btCollisionObjectWrapper* b, bool isSwapped, std::vector<FaceContacts::Corner>*& gathering,
                  std::vector<FaceContacts::Corner>& corners)
        : btConvexConcaveCollisionAlgorithm(info, a, b, isSwapped), _isSwapped(isSwapped), _gathering(gathering),
          _corners(corners)
    {
    }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override
    {
        _corners.clear();
        _gathering = &_corners;
        btConvexConcaveCollisionAlgorithm::processCollision(a, b, info, result);
        _gathering = nullptr;
        if (_corners.empty())
            return;
        btManifoldResult found(_isSwapped ? b : a, _isSwapped ? a : b);
        found.setPersistentManifold(result->getPersistentManifold());
        found.m_closestPointDistanceThreshold = result->m_closestPointDistanceThreshold;
        HandOnOuterCorners(_corners, found);
    }

private:
    bool _isSwapped;
    std::vector<FaceContacts::Corner>*& _gathering;
    std::vector<FaceContacts::Corner>& _corners;
};

}  // namespace

SolidBoxShape::SolidBoxShape(const btVector3& halfSize, btScalar margin)
    : btBoxShape(halfSize), _grown(halfSize + btVector3(FaceSkin, FaceSkin, FaceSkin))
{
    setMargin(margin);
    setUserPointer(static_cast<FacedShape*>(this));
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
    setUserPointer(static_cast<FacedShape*>(this));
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
        for (const int mesh : {TRIANGLE_MESH_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE}) {
            dispatcher.registerCollisionCreateFunc(shape, mesh, &_createMesh);
            dispatcher.registerCollisionCreateFunc(mesh, shape, &_createMesh);
        }
    }
}

btCollisionAlgorithm* FaceContacts::Create::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                     const btCollisionObjectWrapper* a,
                                                                     const btCollisionObjectWrapper* b)
{
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(FaceAlgorithm));
    return new (memory) FaceAlgorithm(info.m_manifold, info, a, b, &owner._solver, owner._gathering, owner._scratch);
}

btCollisionAlgorithm* FaceContacts::CreateMesh::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                         const btCollisionObjectWrapper* a,
                                                                         const btCollisionObjectWrapper* b)
{
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MeshAlgorithm));
    return new (memory)
        MeshAlgorithm(info, a, b, !a->getCollisionShape()->isConvex(), owner._gathering, owner._corners);
}

}  // namespace Corvane::Engine
