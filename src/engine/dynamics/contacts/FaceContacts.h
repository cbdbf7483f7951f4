#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

#include <span>
#include <vector>

class btCollisionDispatcher;

namespace Corvane::Engine {

/// The shape of a dynamic box or hull, with a twin grown by `FaceSkin` on every side that knows its faces, so that its
/// contacts with a triangle can be found by clipping the one against the other.
class FacedShape {
public:
    virtual ~FacedShape() = default;

    /// Null for any other shape: a faced shape points the user pointer of Bullet's shape at itself. Asked for every
    /// triangle under a body at every step, where a dynamic cast cost a few percent of the step.
    static const FacedShape* Of(const btCollisionShape& shape)
    {
        return static_cast<const FacedShape*>(shape.getUserPointer());
    }

    virtual const btConvexShape& Grown() const = 0;
    /// How much further out the twin's surface lies than the shape's, toward `localDirection`, of unit length.
    virtual btScalar Growth(const btVector3& localDirection) const = 0;
    /// The point of the shape's surface next to `local`, a point of the twin's that faces `localNormal`.
    virtual btVector3 Within(const btVector3& local, const btVector3& localNormal) const = 0;
};

class SolidBoxShape final : public btBoxShape, public FacedShape {
public:
    SolidBoxShape(const btVector3& halfSize, btScalar margin);

    const btConvexShape& Grown() const override { return _grown; }
    btScalar Growth(const btVector3& localDirection) const override;
    btVector3 Within(const btVector3& local, const btVector3& localNormal) const override;
    /// The twin's, so that Bullet looks for all the triangles that it reaches.
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override
    {
        _grown.getAabb(transform, min, max);
    }

private:
    btBoxShape _grown;
};

/// Bullet adds the margin on the outside, and the twin grows from there.
class SolidHullShape final : public btConvexHullShape, public FacedShape {
public:
    SolidHullShape(std::span<const btVector3> points, btScalar margin);

    const btConvexShape& Grown() const override { return _grown; }
    btScalar Growth(const btVector3& localDirection) const override;
    btVector3 Within(const btVector3& local, const btVector3&) const override { return local; }
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override
    {
        _grown.getAabb(transform, min, max);
    }

private:
    btConvexHullShape _grown;
};

/// Bullet's search for the contacts of a box with a triangle yields one point a step. That holds a box at rest, whose
/// points add up over the steps, but a sliding box leaves them behind, rests on one corner at a time and sinks into
/// the road. For a faced shape this finds them all at once: the face that meets the triangle is clipped against it,
/// and each corner of the overlap within the skin becomes a contact. Against a mesh, the corners of all its triangles
/// are gathered first, and only the outer ones of each plane go to the manifold.
class FaceContacts {
public:
    /// For as long as the dispatcher lives.
    void RegisterWith(btCollisionDispatcher& dispatcher);

    /// A contact found against one triangle, in the terms of Bullet's results: on the triangle, facing the body.
    struct Corner {
        btVector3 normal;
        btVector3 point;
        btScalar depth = 0;
        int part = 0;
        int triangle = 0;
    };

    /// What the search of each triangle writes over. The triangles of a step are searched one by one.
    struct Scratch {
        btConvexPolyhedron flat;
        btVertexArray corners;
        btVertexArray clipped;
    };

private:
    /// Of a faced shape with a triangle.
    struct Create final : btCollisionAlgorithmCreateFunc {
        explicit Create(FaceContacts& owner) : owner(owner) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;

        FaceContacts& owner;
    };

    /// Of a faced shape with a mesh, whose triangles' corners are gathered and handed on together.
    struct CreateMesh final : btCollisionAlgorithmCreateFunc {
        explicit CreateMesh(FaceContacts& owner) : owner(owner) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override;

        FaceContacts& owner;
    };

    btGjkEpaPenetrationDepthSolver _solver;
    Create _create{*this};
    CreateMesh _createMesh{*this};
    std::vector<Corner>* _gathering = nullptr;  ///< While a mesh's triangles are searched.
    std::vector<Corner> _corners;               ///< What `_gathering` points to, kept from step to step.
    Scratch _scratch;
};

}  // namespace Corvane::Engine
