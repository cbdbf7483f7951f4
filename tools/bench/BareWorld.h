#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace Corvane::Engine {

inline btVector3 Bare(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

/// Bare Bullet, which our engine and the game are measured against: its stock settings, except that the bounds of
/// static bodies are left alone, as ours are.
class BareWorld {
public:
    BareWorld() { _world.setForceUpdateAllAabbs(false); }

    /// Upright at `position`. A body of mass 0 is static; any other never sleeps, so that every step pays for it.
    btRigidBody& Add(btCollisionShape& shape, Vector3 position, float mass)
    {
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), Bare(position)));
        if (mass > 0)
            body.setActivationState(DISABLE_DEACTIVATION);
        _world.addRigidBody(&body);
        return body;
    }

    void Step() { _world.stepSimulation(Time::FixedDeltaTime, 0); }
    btDiscreteDynamicsWorld& Dynamics() { return _world; }

private:
    std::deque<btRigidBody> _bodies;  // Destroyed after the world, which points at them.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

}  // namespace Corvane::Engine
