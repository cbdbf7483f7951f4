/*
 * Finds the contacts between two boxes or hulls that are both faced shapes, by clipping their
 * grown twins against each other. RegisterWith puts a create function before Bullet's own for each
 * pairing of the two shape types, and that function picks this algorithm or the one it replaced.
 * At each run the algorithm looks for a separating axis, clips the hulls along it, and sends the
 * points through a result that moves them from the twins back to the shapes. The points stay in
 * one manifold that lives as long as the algorithm.
 */
#include "engine/dynamics/contacts/PairContacts.h"

#include "engine/dynamics/contacts/FaceContacts.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/NarrowPhaseCollision/btPolyhedralContactClipping.h>

namespace Corvane::Engine {
namespace {

/// Hands on what is found between two twins as it is between the shapes themselves.
class PairResult final : public btManifoldResult {
public:
    PairResult(const btCollisionObjectWrapper* twinA, const btCollisionObjectWrapper* twinB, const FacedShape& a,
               const FacedShape& b)
        : btManifoldResult(twinA, twinB), _a(a), _b(b), _placeA(twinA->getWorldTransform()),
          _placeB(twinB->getWorldTransform()), _toA(_placeA.inverse()), _toB(_placeB.inverse())
    {
    }

    /// `point` is on the twin of B, and `normal` points from there toward A.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override
    {
        // The normal points from B to A, so it faces out of B but into A, and is turned round for
        // A. Growth and Within expect directions in the shape's own space.
        const btVector3 normalOfA = _toA.getBasis() * -normal, normalOfB = _toB.getBasis() * normal;
        const btScalar growthOfB = _b.Growth(normalOfB);
        // First back along the normal from the twin's face to B's own, then sideways onto B. The
        // second step matters for a box, whose twin is also wider; a hull returns the point as it
        // is.
        const btVector3 onB = _placeB * _b.Within(_toB * (point - normal * growthOfB), normalOfB);
        const btVector3 within = _placeA * _a.Within(_toA * onB, normalOfA);
        // The twins meet before the shapes do, so both growths are added back. With a growth of
        // 0.01 each, twins that overlap by 0.015 give -0.015 + 0.01 + 0.01 = 0.005, a gap between
        // the shapes.
        btManifoldResult::addContactPoint(normal, within, depth + _a.Growth(normalOfA) + growthOfB);
    }

private:
    const FacedShape& _a;
    const FacedShape& _b;
    btTransform _placeA;
    btTransform _placeB;
    btTransform _toA;
    btTransform _toB;
};

class PairAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    PairAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                  const btCollisionObjectWrapper* b)
        : btActivatingCollisionAlgorithm(info, a, b),
          _manifold(info.m_dispatcher1->getNewManifold(a->getCollisionObject(), b->getCollisionObject()))
    {
    }

    ~PairAlgorithm() override { m_dispatcher->releaseManifold(_manifold); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                          btManifoldResult* result) override
    {
        // Of() is null for a shape that is not faced; Create has checked both before it builds
        // this algorithm.
        const FacedShape& shapeA = *FacedShape::Of(*a->getCollisionShape());
        const FacedShape& shapeB = *FacedShape::Of(*b->getCollisionShape());
        const btCollisionObjectWrapper twinA(a->m_parent, &shapeA.Grown(), a->getCollisionObject(),
                                             a->getWorldTransform(), a->m_partId, a->m_index);
        const btCollisionObjectWrapper twinB(b->m_parent, &shapeB.Grown(), b->getCollisionObject(),
                                             b->getWorldTransform(), b->m_partId, b->m_index);
        PairResult found(&twinA, &twinB, shapeA, shapeB);
        found.m_closestPointDistanceThreshold = result->m_closestPointDistanceThreshold;
        found.setPersistentManifold(_manifold);
        result->setPersistentManifold(_manifold);

        // The polyhedra exist because the constructors of the faced shapes call
        // initializePolyhedralFeatures on their twins. Without that call the pointers would be
        // null here.
        const auto& hullA = *static_cast<const btPolyhedralConvexShape&>(shapeA.Grown()).getConvexPolyhedron();
        const auto& hullB = *static_cast<const btPolyhedralConvexShape&>(shapeB.Grown()).getConvexPolyhedron();
        btVector3 normal;
        if (btPolyhedralContactClipping::findSeparatingAxis(hullA, hullB, a->getWorldTransform(),
                                                            b->getWorldTransform(), normal, found)) {
            // The limit applies to the distance between the twins, which is smaller than that
            // between the shapes, so no point within reach of the shapes is cut off. There is no
            // limit on depth.
            const btScalar reach = _manifold->getContactBreakingThreshold() + found.m_closestPointDistanceThreshold;
            btVertexArray corners, clipped;
            btPolyhedralContactClipping::clipHullAgainstHull(normal, hullA, hullB, a->getWorldTransform(),
                                                             b->getWorldTransform(), -BT_LARGE_FLOAT, reach, corners,
                                                             clipped, found);
        }
        // Runs even when the twins are apart and nothing was added: points kept from earlier steps
        // are measured again at the present transforms, and those that have drifted too far are
        // dropped.
        found.refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override
    {
        // The whole step is free: this pair does not shorten a body's motion.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(_manifold); }

private:
    btPersistentManifold* _manifold;
};

}  // namespace

void PairContacts::RegisterWith(btCollisionDispatcher& dispatcher)
{
    btCollisionConfiguration& configuration = *dispatcher.getCollisionConfiguration();
    // Bit 0 of the index picks the shape of A, and bit 1 that of B: 1 is a hull against a box, 2 a
    // box against a hull.
    for (std::size_t i = 0; i < std::size(_creates); ++i) {
        const int a = i & 1 ? CONVEX_HULL_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
        const int b = i & 2 ? CONVEX_HULL_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
        // Taken from the configuration and not from the dispatcher's table, which the next line
        // overwrites, so the fallback cannot lead back to this function.
        _creates[i].otherwise = configuration.getCollisionAlgorithmCreateFunc(a, b);
        // The dispatcher keeps the bare pointer, so this object must stay in place for as long as
        // the dispatcher creates algorithms.
        dispatcher.registerCollisionCreateFunc(a, b, &_creates[i]);
    }
}

btCollisionAlgorithm* PairContacts::Create::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                     const btCollisionObjectWrapper* a,
                                                                     const btCollisionObjectWrapper* b)
{
    if (!FacedShape::Of(*a->getCollisionShape()) || !FacedShape::Of(*b->getCollisionShape()))
        return otherwise->CreateCollisionAlgorithm(info, a, b);
    // Bullet destroys an algorithm and returns its memory through the dispatcher, so the memory
    // has to come from there too.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(PairAlgorithm));
    return new (memory) PairAlgorithm(info, a, b);
}

}  // namespace Corvane::Engine
