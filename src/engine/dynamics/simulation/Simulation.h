#pragma once

#include "engine/dynamics/DynamicsSystem.h"
#include "engine/dynamics/contacts/RollingSphere.h"
#include "engine/dynamics/contacts/TouchTracker.h"
#include "engine/dynamics/joints/JointLink.h"

#include <map>

namespace Corvane::Engine {

/// The bodies and joints of one world, and the course of a step.
class Simulation {
public:
    explicit Simulation(EntityManager& entities);
    ~Simulation();

    void Step(const StepSettings& settings);
    /// Bullet's world, brought up to date with the components.
    BulletWorld& Synchronized();

private:
    Body* FindBody(Entity entity) const;
    void ReadBody(Entity entity);
    void DropBody(Body& body);
    void ReadJoint(Entity entity);

    void FindContacts(bool multiThreaded);
    void Dispatch(btBroadphasePair& pair);
    void CollectTouches();

    EntityManager& _entities;
    ChangeList _changedBodies;
    ChangeList _changedJoints;

    BulletWorld _world;
    std::vector<std::unique_ptr<Body>> _bodies;  ///< By entity index.
    std::map<Entity, RollingSphere> _spheres;
    std::map<Entity, JointLink> _joints;
    TouchTracker _touches;
};

}  // namespace Corvane::Engine
