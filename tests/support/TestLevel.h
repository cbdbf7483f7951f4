/*
 * Runs the level loader over PhysicsLevel, with AboveLevel in place of the managers that the level
 * talks to. The constructor puts a level request in a static container and then loads the Level
 * template. A test next adds its objects with Load, calls Build to run the loader to its end, and
 * Play to start the simulation; Reset stops play and runs the loader's reset.
 */
#pragma once

#include "framework/levels/LevelData.h"
#include "level/LevelTypes.h"
#include "level/Services.h"
#include "level/components/PhysicsObject.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/loader/TMSXLoader.h"
#include "level/maps/settings/SettingsCustomBall.h"
#include "support/PhysicsLevel.h"

#include <map>

namespace Corvane::Testing {

using namespace Tumbra2;

/// Stands for the managers above the level, and keeps what they are told.
struct AboveLevel : Mortal,
                    LevelFlow,
                    LevelGravity,
                    LoadingScreen,
                    CollectionCounters,
                    CollectionEffects,
                    CustomBallRegistry,
                    CameraPosition {
    bool isPlaying = false;
    Vector3 cameraPosition;
    std::vector<std::string> texts;
    std::vector<float> progress;
    std::map<std::string, int> registered, collected;
    std::vector<std::string> customBalls;

    AboveLevel()
    {
        Service<LevelFlow>::Provide(this);
        Service<LevelGravity>::Provide(this);
        Service<LoadingScreen>::Provide(this);
        Service<CollectionCounters>::Provide(this);
        Service<CollectionEffects>::Provide(this);
        Service<CustomBallRegistry>::Provide(this);
        Service<CameraPosition>::Provide(this);
    }

    std::string StatusText(Status status) const override
    {
        // The status is the index here, so this list has to follow the order of its values.
        const char* const names[] = {"Analyzing", "Loading", "Final"};
        return At(names, status);
    }

    bool IsPlaying() const override { return isPlaying; }
    Vector3 Gravity() const override { return {0, -18, 0}; }
    void SetLoadingText(std::string text) override { texts.push_back(std::move(text)); }
    void SetLoadingTargetProgress(float value) override { progress.push_back(value); }
    // Counts registrations, whereas collected sums amounts: registering a name twice gives 2 here,
    // and adding 5 twice gives 10 there.
    void Register(const CollectionKind& kind) override { ++registered[kind->collectionName]; }
    // Stays 0 whatever AddCount has gathered; a test reads collected instead.
    int GetCount(const CollectionKind&) const override { return 0; }
    void AddCount(const CollectionKind& kind, int value) override { collected[kind->collectionName] += value; }
    void SpawnCollectionExplosion(const Pose&, Vector3) override {}
    void RegisterCustomDataToPlayerDataDic(const CustomBallDetail& ball) override
    {
        customBalls.push_back(ball.ballName);
    }
    Vector3 VirtualCameraPosition() const override { return cameraPosition; }
};

/// The real loader over the real physics: `Load` some objects, `Build` them, and `Play`.
struct TestLevel : PhysicsLevel {
    static constexpr int Number = 7;

    AboveLevel above;

    TestLevel()
    {
        // The dictionary is static and could otherwise carry items over from an earlier level in
        // the same process.
        ItemDictionaryManager::ClearDictionary();
        // Static too, and filled in before the Level template loads, so that the request is there
        // when its objects start.
        auto& request = CrossSceneDataContainer::nextLoadingScene;
        request = std::make_shared<CrossSceneDataContainer::NextLoadingScene>();
        request->levelData = std::make_shared<LevelData>(LevelData{.level = Number});

        AddLevelTypes(stage.Types());
        Load(R"({"template": "Templates/Managers/Level"})");
    }

    static TMSXLoader& Loader() { return *TMSXLoader::Instance(); }
    static Item& ItemOf(std::string_view name) { return Object(name).Get<Item>(); }
    static PhysicsObject& BodyOf(std::string_view name) { return *ItemOf(name).physicsObject; }
    static Vector3 PositionOf(std::string_view name) { return Object(name).transform.Position(); }

    /// Throws what the loader threw.
    void Build() { Finish(Loader().StartLoad()); }

    /// Begins a life, in the order that the spawn does.
    void Play()
    {
        // The joints go in before the frame and the start of the simulation, the spring joints
        // after both. isPlaying turns true last, once the timer has been enabled.
        abovePhysics.onLifeStart(false);
        Loader().AddJoint();
        RunFrames(1);
        PhysicsManager::Instance()->StartPhysicsSimulation();
        Loader().AddSpringJoint();
        above.onEnableTimer();
        above.isPlaying = true;
    }

    void Reset(bool isRestart)
    {
        // Cleared first, since the reset may take frames in which IsPlaying would otherwise still
        // answer true. Play sets it again.
        above.isPlaying = false;
        Finish(Loader().ResetApplyAll(isRestart));
    }

private:
    void Finish(const Task<>& task)
    {
        // The task moves on as frames run, so waiting without them could hang. One that has
        // already finished runs no frame.
        while (task.IsRunning())
            RunFrames(1);
        task.Result();
    }
};

}  // namespace Corvane::Testing
