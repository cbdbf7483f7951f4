/*
 * Keeps a level's simulation settings and copies them into a settings entity in the default world,
 * where they take effect. AddPhysics creates that entity switched off, and starting or stopping
 * rewrites it from the manager's current fields. Start derives the spring that custom joints fall
 * back on. ResetDefaultWorld tears the level's state down and replaces the world, after which
 * AddPhysics is needed again.
 */
#include "physics/PhysicsManager.h"

#include "engine/core/NumberText.h"
#include "engine/entities/DefaultWorld.h"
#include "framework/input/InputUpdate.h"
#include "physics/FrameTimer.h"
#include "physics/builders/EntityTracker.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <cmath>

namespace Corvane::Tumbra2 {
namespace {

constexpr int SpringIterations = 4;  ///< Fixed, so that the solver's own count does not change the joints.

struct Spring {
    float frequency = 0;
    float dampingRatio = 0;
};

/// The spring that acts, over one step, as so many solver iterations of this tau and damping do.
Spring CalculateSpringFrequencyAndDamping(float constraintTau, float constraintDamping, float timeStep, int iterations)
{
    // The share of velocity left after so many iterations. A negative count gives the inverse,
    // used for the damping ratio below.
    const auto kept = [&](int count) { return static_cast<float>(std::pow(double{1 - constraintDamping}, count)); };
    float sum = 0;
    for (int i = 0; i < iterations; ++i)
        sum += kept(i);
    // With tau 0.6, damping 0.99 and 4 iterations, sum is about 1.0101 and kept(4) about 1e-8, so
    // the root is about 7785 before the division by the step. Damping must stay below 1, or kept
    // is 0 and divides here. Tau must be above 0, since omega divides in the next line.
    const float omega = std::sqrt(sum * constraintTau / kept(iterations)) / timeStep;
    // An implicit step divides velocity by 1 + 2 * ratio * step * omega + (step * omega)², which
    // has to equal kept(-iterations). Solved for the ratio, the numbers above give about 2530,
    // whatever the step.
    return {omega / (2 * Pi), (kept(-iterations) - 1 - timeStep * timeStep * omega * omega) / (2 * timeStep * omega)};
}

}  // namespace

void Describe(EnumContract<PhysicsManager::SimulationType>& contract)
{
    contract.Values({"None", "Standard", "Selected"});
}

void PhysicsManager::Describe(Contract<PhysicsManager>& contract)
{
    // The two default spring values are left out, because Start computes them from springTau and
    // springDamping.
    contract.Member("simulationType", &PhysicsManager::simulationType)
        .Member("gravity", &PhysicsManager::gravity)
        .Member("solverIterationCount", &PhysicsManager::solverIterationCount)
        .Member("multiThreaded", &PhysicsManager::multiThreaded)
        .Member("synchronizeCollisionWorld", &PhysicsManager::synchronizeCollisionWorld)
        .Member("enableSleeping", &PhysicsManager::enableSleeping)
        .Member("bodyTagsForContactWelding", &PhysicsManager::bodyTagsForContactWelding)
        .Member("visualDebugger", &PhysicsManager::visualDebugger)
        .Member("springTau", &PhysicsManager::springTau)
        .Member("springDamping", &PhysicsManager::springDamping)
        .Action("SwitchPhysicsEngine", &PhysicsManager::SwitchPhysicsEngine);
}

void PhysicsManager::VisualDebugger::Describe(Contract<VisualDebugger>& contract)
{
    contract.Member("enable", &VisualDebugger::enable)
        .Member("port", &VisualDebugger::port)
        .Member("timerBufferSize", &VisualDebugger::timerBufferSize);
}

// Runs the conversion once. A later change to springTau or springDamping does not reach the
// defaults.
void PhysicsManager::Start()
{
    const Spring spring =
        CalculateSpringFrequencyAndDamping(springTau, springDamping, Time::FixedDeltaTime, SpringIterations);
    defaultSpringFrequency = spring.frequency;
    defaultSpringDamping = spring.dampingRatio;
    Log::Info("Spring: Frequency[{}] Damping[{}]", NumberText::General(spring.frequency),
              NumberText::General(spring.dampingRatio));
}

StepSettings PhysicsManager::GetPhysicsStep(bool enableSimulation) const
{
    // With the type None the step stays disabled even when a start is asked for.
    return {enableSimulation && simulationType != SimulationType::None, gravity, solverIterationCount, multiThreaded};
}

bool PhysicsManager::HasSettings() const
{
    // Asks the world instead of the handle, which keeps its old value after the world has been
    // replaced.
    return DefaultWorld::Entities().Exists(_physicsSettingsEntity);
}

void PhysicsManager::AddPhysics()
{
    // The previous entity goes first, so that a repeated call does not leave two sets of settings.
    DefaultWorld::Entities().Destroy(_physicsSettingsEntity);
    _physicsSettingsEntity = DefaultWorld::Entities().Create(GetPhysicsStep(false));
}

void PhysicsManager::StartPhysicsSimulation()
{
    // Replaces the whole component, so changes made to the fields since AddPhysics take effect
    // now.
    if (HasSettings())
        DefaultWorld::Entities().Set(_physicsSettingsEntity, GetPhysicsStep(true));
    else
        Log::Error("Cannot start physics simulation, entity is null!");
}

void PhysicsManager::StopPhysicsSimulation()
{
    if (HasSettings())
        DefaultWorld::Entities().Set(_physicsSettingsEntity, GetPhysicsStep(false));
    else
        Log::Info("Cannot stop physics simulation, entity is null!");
}

void PhysicsManager::SwitchPhysicsEngine(int index)
{
    // Tested before any field changes, so a bad index leaves the settings as they were.
    if (index != 0 && index != 1)
        throw OutOfRangeError("index", index);
    simulationType = SimulationType::Selected;
    multiThreaded = index == 1;
    // Without a settings entity the choice is only remembered, and AddPhysics picks it up later.
    if (HasSettings())
        StartPhysicsSimulation();
}

void PhysicsManager::SetGravity(Vector3 newGravity)
{
    gravity = newGravity;
    // Edits gravity alone, so a running simulation keeps running and a stopped one stays stopped.
    if (HasSettings())
        DefaultWorld::Entities().Edit<StepSettings>(_physicsSettingsEntity).gravity = gravity;
}

// Static, because it also has to work when no manager exists. Actions and waits are dropped before
// the entities they might use are destroyed, and tracked entities are destroyed while their world
// still stands.
Task<> PhysicsManager::ResetDefaultWorld()
{
    Time::SetScale(1);
    AfterPhysicsUpdateSystem::ClearActions();
    FrameTimer::DropAll();
    if (Instance() && Instance()->HasSettings())  // Not so in a level that failed to load.
        Instance()->StopPhysicsSimulation();
    EntityTracker::DestroyAllTrackedEntities();
    DefaultWorld::Recreate();
    // Input comes back only after this frame, when the new world is in place.
    co_await Wait::NextFrame();
    InputUpdate::TurnOnInputUpdate(true);
}

}  // namespace Corvane::Tumbra2
