#pragma once

#include "engine/dynamics/DynamicsSystem.h"
#include "framework/Singleton.h"

#include <array>

namespace Corvane::Tumbra2 {

/// The settings of a level's simulation, and its switch.
class PhysicsManager final : public Singleton<PhysicsManager> {
public:
    /// One solver serves both kinds that move bodies.
    enum class SimulationType { None, Standard, Selected };

    SimulationType simulationType = SimulationType::Standard;
    Vector3 gravity{0, -9.81f, 0};
    int solverIterationCount = 10;
    bool multiThreaded = false;

    /// Where a back end would show its bodies to a debugging tool.
    struct VisualDebugger {
        bool enable = false;
        int port = 0;
        int timerBufferSize = 0;  ///< Per thread.

        static void Describe(Contract<VisualDebugger>& contract);
    };

    // Options of other back ends, which a level's managers may carry. Ours always brings the collision world up to
    // date with the step, welds the seams of every sphere's contacts, and has no visual debugger. It never lets a body
    // sleep: one that slept would stop reporting the stay contacts that plates, water and fans count on.
    bool synchronizeCollisionWorld = true;
    bool enableSleeping = false;
    std::array<bool, 8> bodyTagsForContactWelding{};
    VisualDebugger visualDebugger;

    // The stiffness of a custom joint's limits, as shares of the error that an iteration removes...
    float springTau = 0.6f;
    float springDamping = 0.99f;
    // ...and the spring that this amounts to, known from the manager's start.
    float defaultSpringDamping = 0;
    float defaultSpringFrequency = 0;

    static void Describe(Contract<PhysicsManager>& contract);

    /// Once a level, before its bodies. They stand still until the simulation is started.
    void AddPhysics();
    void StartPhysicsSimulation();
    void StopPhysicsSimulation();
    /// 0 is one thread and 1 is several. It also starts the simulation.
    void SwitchPhysicsEngine(int index);
    void SetGravity(Vector3 newGravity);
    StepSettings GetPhysicsStep(bool enableSimulation) const;

    /// Ends the level's actions, waits and entities, and makes a new world. It takes a frame.
    static Task<> ResetDefaultWorld();

private:
    void Start() override;
    bool HasSettings() const;

    Entity _physicsSettingsEntity;
};

void Describe(EnumContract<PhysicsManager::SimulationType>& contract);

}  // namespace Corvane::Tumbra2
