#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/objects/SceneCamera.h"
#include "framework/LifeEvents.h"
#include "physics/Components.h"
#include "physics/PhysicsManager.h"
#include "physics/PhysicsTypes.h"
#include "physics/Services.h"
#include "physics/builders/EntityTracker.h"
#include "support/TestHost.h"
#include "support/TestStage.h"

namespace Corvane::Testing {

using namespace Tumbra2;

/// Keeps what is done to it.
struct RecordingBall : BallStatus {
    std::vector<float> damages;
    float wetness = 0;
    float temperature = 20;
    float coolingWeight = 0;
    float power = 100;
    bool isBlown = false;

    void GetDamage(float value) override { damages.push_back(value); }
    void AddWetness(float value) override { wetness += value; }
    float Temperature() const override { return temperature; }
    void SetTemperature(float value) override { temperature = value; }
    // Sums the weights and drops the target temperature: two calls with weight 0.5 leave
    // coolingWeight at 1.
    void AddTargetTemperature(float, float weight) override { coolingWeight += weight; }
    float Power() const override { return power; }
    void SetPower(float value) override { power = value; }
    void MarkBlown() override { isBlown = true; }
};

/// Stands for the managers above physics, and keeps what they are told.
struct AbovePhysics : Mortal, LifeEvents, RunningLevel, BallKeeper, CameraRig, SoundEffects, WaterEffects, ItemEvents {
    bool isSteerable = true;
    Vector3 steering;
    Vector3 cameraTarget;
    RecordingBall ball;
    // Handed out as it stands, so a test can put another ball here, or null for none.
    BallStatus* currentBall = &ball;
    std::function<void()> onTurn;  ///< For the level manager, the spawner and the camera alike.

    std::vector<SFXPlayParams> sounds;
    std::vector<Vector3> rippleScales;
    std::vector<CollisionEvent> collisions;
    std::vector<TriggerEvent> triggers;

    AbovePhysics()
    {
        Service<LifeEvents>::Provide(this);
        Service<RunningLevel>::Provide(this);
        Service<BallKeeper>::Provide(this);
        Service<CameraRig>::Provide(this);
        Service<SoundEffects>::Provide(this);
        Service<WaterEffects>::Provide(this);
        Service<ItemEvents>::Provide(this);
    }

    void OnPhysicsUpdate() override
    {
        // Calling an empty std::function throws, so a test that sets no hook must get past here.
        if (onTurn)
            onTurn();
    }

    bool IsSteerable() const override { return isSteerable; }
    BallStatus* CurrentBall() const override { return currentBall; }
    Vector3 GetMoveDirection() const override { return steering; }
    Vector3 TargetPosition() const override { return cameraTarget; }
    // Looked up at each call rather than kept, so it follows the current main camera.
    const SceneCamera& ViewCamera() const override { return Require(SceneCamera::Main()); }
    void PlaySFX(const SFXPlayParams& request) override { sounds.push_back(request); }
    void SpawnWaterEnterRipple(const Pose&, Vector3 scale) override { rippleScales.push_back(scale); }
    void Deliver(const CollisionEvent& event) override { collisions.push_back(event); }
    void Deliver(const TriggerEvent& event) override { triggers.push_back(event); }
};

/// The real physics with its shipped managers, as the loader finds them: the hooks run, and `AddPhysics` is still to
/// be called. It needs the baked assets.
struct PhysicsLevel : private TestHost, TestStage {
    // Built after the stage, which belongs to a base, and so destroyed before it; the destructor
    // therefore clears the stage while this and abovePhysics still exist.
    DefaultWorld world{AddPhysicsSystems};
    AbovePhysics abovePhysics;

    PhysicsLevel()
    {
        AddRenderTypes(stage.Types());
        AddAudioTypes(stage.Types());
        AddPhysicsTypes(stage.Types());
        Load(R"({"template": "Templates/Managers/EntityTracker"}, {"template": "Templates/Managers/Physics"})");
        // The tracker comes with its template, so the entity tagged as level manager is registered
        // after Load.
        EntityTracker::Instance()->RegisterEntity(DefaultWorld::Entities().Create(LevelManagerTag{}));
        RunFrames(1);
    }

    ~PhysicsLevel() { stage.Clear(); }  // The objects' last hooks still use the world.
};

}  // namespace Corvane::Testing
