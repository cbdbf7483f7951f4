#pragma once

// What physics needs from the folders above it. Their managers provide these: see engine/core/Service.h.

#include "engine/core/Service.h"
#include "physics/events/Events.h"

namespace Corvane::Engine {
class AudioClip;
class SceneCamera;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The level manager.
class RunningLevel {
public:
    virtual ~RunningLevel() = default;
    /// The player has control.
    virtual bool IsSteerable() const = 0;
    virtual void OnPhysicsUpdate() = 0;
};

/// The player's ball, as its surroundings act on it.
class BallStatus {
public:
    virtual ~BallStatus() = default;
    virtual void GetDamage(float value) = 0;
    virtual void AddWetness(float value) = 0;
    virtual float Temperature() const = 0;
    virtual void SetTemperature(float value) = 0;
    /// One more source of heat or cold in this step.
    virtual void AddTargetTemperature(float temp, float weight) = 0;
    virtual float Power() const = 0;
    virtual void SetPower(float value) = 0;
    /// By a fan, in this step.
    virtual void MarkBlown() = 0;
};

/// The ball spawner.
class BallKeeper {
public:
    virtual ~BallKeeper() = default;
    /// Null while there is none.
    virtual BallStatus* CurrentBall() const = 0;
    virtual void OnPhysicsUpdate() = 0;
};

class CameraRig {
public:
    virtual ~CameraRig() = default;
    /// Where the player steers, in world space; zero without input.
    virtual Vector3 GetMoveDirection() const = 0;
    /// The smoothed position of what the camera follows.
    virtual Vector3 TargetPosition() const = 0;
    virtual const SceneCamera& ViewCamera() const = 0;
    virtual void OnPhysicsUpdate() = 0;
};

struct SFXPlayParams {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool is3DAudio = false;
    float maxDistance = 20;  ///< Metres. This and `pos` count only for a positional sound.
    Vector3 pos;
};

/// The pools of one-shot sounds.
class SoundEffects {
public:
    virtual ~SoundEffects() = default;
    virtual void PlaySFX(const SFXPlayParams& request) = 0;
};

/// The effect pools.
class WaterEffects {
public:
    virtual ~WaterEffects() = default;
    virtual void SpawnWaterEnterRipple(const Pose& pose, Vector3 scale) = 0;
};

/// The level's items. An event for an item that is not there, or lacks the component, is dropped.
class ItemEvents {
public:
    virtual ~ItemEvents() = default;
    /// To the physics object of the item `selfId`.
    virtual void Deliver(const CollisionEvent& event) = 0;
    /// To the trigger of the item `triggerId`, if that is active.
    virtual void Deliver(const TriggerEvent& event) = 0;
};

}  // namespace Corvane::Tumbra2
