/*
 * Keeps Bullet's bodies and joints in line with the entities, and takes them through a step.
 * Changed components gather in two lists, which Synchronized works off before a step begins. Step
 * then finds contacts, solves, collects touches and lets the bodies write their results back.
 * Dispatch splits the pairs on the way: dynamic spheres gather their solid neighbours and find
 * those contacts themselves, triggers are tested directly against spheres, and Bullet collides the
 * rest.
 */
#include "engine/dynamics/simulation/Simulation.h"

#include "engine/core/Jobs.h"
#include "engine/dynamics/contacts/SlidingSeams.h"

namespace Corvane::Engine {
namespace {

constexpr int SpheresPerJob = 8;

bool IsRollingSphere(const Body& body)
{
    // ReadBody and Dispatch must share this test, because Dispatch expects an entry in `_spheres`
    // for each body that passes it.
    return body.IsDynamic() && body.Form().AsSphere();
}

/// Nothing when neither is a sphere.
std::optional<bool> SphereOverlaps(const Body& a, const Body& b)
{
    // They overlap when the other surface lies within the radius of the centre: at radius 0.5, a
    // surface 0.4 away counts and one 0.6 away does not.
    if (const std::optional<SphereGeometry> sphere = a.WorldSphere())
        return b.Closest(sphere->center, sphere->radius).has_value();
    return b.Form().AsSphere() ? SphereOverlaps(b, a) : std::nullopt;
}

void CombineMaterials(btPersistentManifold& manifold)
{
    const SurfaceMaterial& a = Body::Of(*manifold.getBody0()).Collider().material;
    const SurfaceMaterial& b = Body::Of(*manifold.getBody1()).Collider().material;
    const float friction = CombinedFriction(a, b), restitution = CombinedRestitution(a, b);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        // Points kept from earlier steps are written again too, so a changed material also takes
        // hold in contacts that last.
        manifold.getContactPoint(i).m_combinedFriction = friction;
        manifold.getContactPoint(i).m_combinedRestitution = restitution;
    }
}

}  // namespace

Simulation::Simulation(EntityManager& entities) : _entities(entities), _touches(entities)
{
    Body::WatchComponents(entities, _changedBodies);
    entities.Pool<JointBodies>().Watch(_changedJoints);
    entities.Pool<BodyJoint>().Watch(_changedJoints);
}

Simulation::~Simulation()
{
    // Removing a body searches all pairs, and without the moving bodies there are none.
    while (!_world.MovingBodies().empty())
        DropBody(*_world.MovingBodies().back());
}

BulletWorld& Simulation::Synchronized()
{
    // Bodies come before joints, because ReadJoint looks its bodies up and builds nothing if one
    // that it needs is not there yet.
    for (const Entity entity : _changedBodies.Take())
        ReadBody(entity);
    for (const Entity entity : _changedJoints.Take())
        ReadJoint(entity);
    return _world;
}

Body* Simulation::FindBody(Entity entity) const
{
    Body* body = entity.index < _bodies.size() ? _bodies[entity.index].get() : nullptr;
    // Slots go by index alone, so the full entity is compared to turn away one that merely shares
    // the index of the body stored there.
    return body && body->Id() == entity ? body : nullptr;
}

void Simulation::ReadBody(Entity entity)
{
    Body* body = FindBody(entity);
    if (!Body::Describes(entity, _entities)) {
        if (body)
            DropBody(*body);
        return;
    }
    if (!body) {
        if (entity.index >= _bodies.size())
            _bodies.resize(entity.index + 1);
        _bodies[entity.index] = std::make_unique<Body>(entity, _entities, _world);
        body = _bodies[entity.index].get();
    }
    body->ReadComponents();
    // The test looks at the motion and shape that ReadComponents has just read. A body that stays
    // a sphere keeps its RollingSphere, as try_emplace leaves an existing entry alone.
    if (IsRollingSphere(*body))
        _spheres.try_emplace(entity, *body);
    else
        _spheres.erase(entity);
}

void Simulation::DropBody(Body& body)
{
    // Joints and spheres refer to the body, so they go before it does. The reference passed in is
    // dead after the reset.
    std::erase_if(_joints, [&](const auto& joint) { return joint.second.Holds(body); });
    _spheres.erase(body.Id());
    _bodies[body.Id().index].reset();
}

void Simulation::ReadJoint(Entity entity)
{
    _joints.erase(entity);
    if (!_entities.Has<JointBodies, BodyJoint>(entity))
        return;
    const JointBodies& bodies = _entities.Get<JointBodies>(entity);
    Body* a = FindBody(bodies.bodyA);
    Body* b = FindBody(bodies.bodyB);
    // A null `bodyB` is allowed and gives a joint with `a` alone. If `bodyB` names an entity
    // without a body, no joint is made, and neither is one from a body to itself.
    if (a && a != b && (b || !bodies.bodyB))
        _joints.try_emplace(entity, _world, *a, b, _entities.Get<BodyJoint>(entity), bodies.enableCollision);
}

void Simulation::Step(const StepSettings& settings)
{
    Synchronized();
    _touches.ClearBuffers();
    // Even while paused, component changes are taken in and the touches of the last step are
    // cleared.
    if (!settings.isSimulating)
        return;

    for (Body* body : _world.MovingBodies())
        body->BeginStep(settings.gravity);
    FindContacts(settings.multiThreaded);
    _world.Solve(settings.solverIterations);

    // Touches are read from the dispatcher's manifolds, so this comes before the spheres take
    // their contacts back from it.
    CollectTouches();
    for (auto& [entity, sphere] : _spheres) {
        sphere.FinishImpacts();
        sphere.TakeBack(*_world.getDispatcher());
    }
    for (Body* body : _world.MovingBodies())
        body->EndStep();
    _touches.FillBuffers();
}

void Simulation::FindContacts(bool multiThreaded)
{
    const std::span<btBroadphasePair> pairs = _world.FindPairs();
    // Bullet keeps the points of the step before until it has added this step's. Those of a sliding box lie too far
    // behind to be kept, and would only crowd out new ones from the four places of its manifold.
    for (btPersistentManifold* manifold : _world.Manifolds())
        manifold->refreshContactPoints(manifold->getBody0()->getWorldTransform(),
                                       manifold->getBody1()->getWorldTransform());
    for (btBroadphasePair& pair : pairs)
        Dispatch(pair);
    DropSlidingSeams(_world);
    for (btPersistentManifold* manifold : _world.Manifolds())
        if (manifold->getNumContacts() > 0)
            CombineMaterials(*manifold);

    std::vector<RollingSphere*> spheres;
    for (auto& [entity, sphere] : _spheres)
        spheres.push_back(&sphere);
    const int count = static_cast<int>(spheres.size());
    Jobs::ParallelFor(count, [&](int index) { spheres[index]->FindContacts(); }, multiThreaded ? SpheresPerJob : count);
    // The dispatcher is shared, so the handing over is done one sphere at a time, after the
    // parallel search.
    for (RollingSphere* sphere : spheres)
        sphere->HandToSolver(*_world.getDispatcher());
}

void Simulation::CollectTouches()
{
    for (btPersistentManifold* manifold : _world.Manifolds()) {
        if (manifold->getNumContacts() == 0)
            continue;
        _touches.AddManifold(*manifold);
        // A kept point would go on counting after the body has left by the trigger's far side.
        if (!manifold->getBody0()->hasContactResponse() || !manifold->getBody1()->hasContactResponse())
            manifold->clearManifold();
    }
}

void Simulation::Dispatch(btBroadphasePair& pair)
{
    Body* a = &Body::Of(*pair.m_pProxy0);
    Body* b = &Body::Of(*pair.m_pProxy1);
    // One sphere alone must own a pair of two, and the lower Id decides, whichever way round
    // Bullet stores them: with `a` 7 and `b` 3 they swap, and sphere 3 takes 7 as its neighbour.
    if (b->IsTrigger() || (!a->IsTrigger() && IsRollingSphere(*b) && (!IsRollingSphere(*a) || b->Id() < a->Id())))
        std::swap(a, b);  // The trigger first, or else the sphere that looks after the pair.

    if (a->IsTrigger()) {
        // No answer means that neither body is a sphere, which leaves the test to Bullet;
        // CollectTouches then picks up the result from the manifold.
        if (const std::optional<bool> overlaps = SphereOverlaps(*b, *a); !overlaps)
            _world.Collide(pair);
        else if (*overlaps)
            _touches.AddOverlap(*a, *b);
    } else if (!IsRollingSphere(*a)) {
        _world.Collide(pair);
    } else if (a->Rigid().checkCollideWith(&b->Rigid())) {
        // These pairs bypass Bullet's near callback, which would have made the check above for
        // bodies told to ignore each other, such as jointed ones.
        _spheres.at(a->Id()).AddNeighbour(*b);
    }
}

}  // namespace Corvane::Engine
