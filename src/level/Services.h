#pragma once

// What the level needs from the folders above it. Their managers provide these: see engine/core/Service.h.

#include "engine/core/CallbackList.h"
#include "engine/core/Service.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "level/records/CollectionData.h"

#include <chrono>

namespace Corvane::Tumbra2 {

struct CustomBallDetail;

/// The level manager, beyond its `LifeEvents`.
class LevelFlow {
public:
    /// Raised as the player gains control.
    CallbackList<> onEnableTimer;
    /// The request for this level; the loader sets it.
    std::shared_ptr<CrossSceneDataContainer::NextLoadingScene> lockedLoadingScene;

    virtual ~LevelFlow() = default;
    /// The player has control, and the clock runs.
    virtual bool IsPlaying() const = 0;
};

/// The environment of a built-in level.
class LevelGravity {
public:
    virtual ~LevelGravity() = default;
    virtual Vector3 Gravity() const = 0;
};

class LoadingScreen {
public:
    enum class Status { AnalyzingResources, LoadingItems, FinalProcessing };

    virtual ~LoadingScreen() = default;
    /// In the player's language.
    virtual std::string StatusText(Status status) const = 0;
    virtual void SetLoadingText(std::string text) = 0;
    /// 0..100.
    virtual void SetLoadingTargetProgress(float progress) = 0;
};

/// The reload group of the timing overlay. It is asked for in develop mode only.
class ReloadTimings {
public:
    virtual ~ReloadTimings() = default;
    virtual void SetReload(const std::string& name, std::chrono::duration<double, std::milli> time) = 0;
    virtual void Clear() = 0;
    virtual void SortReload() = 0;
};

/// The heads-up display's counters of collectibles.
class CollectionCounters {
public:
    virtual ~CollectionCounters() = default;
    /// Once for each collectible of the level.
    virtual void Register(const CollectionKind& prototype) = 0;
    virtual void AddCount(const CollectionKind& prototype, int value) = 0;
    virtual int GetCount(const CollectionKind& prototype) const = 0;
};

/// The effect pools.
class CollectionEffects {
public:
    virtual ~CollectionEffects() = default;
    virtual void SpawnCollectionExplosion(const Pose& pose, Vector3 scale) = 0;
};

/// The ball spawner.
class CustomBallRegistry {
public:
    virtual ~CustomBallRegistry() = default;
    virtual void RegisterCustomDataToPlayerDataDic(const CustomBallDetail& detail) = 0;
};

/// The camera rig.
class CameraPosition {
public:
    virtual ~CameraPosition() = default;
    virtual Vector3 VirtualCameraPosition() const = 0;
};

}  // namespace Corvane::Tumbra2
