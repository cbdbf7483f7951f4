#pragma once

#include "gameplay/mechanisms/Executors.h"

#include <set>

namespace Corvane::Engine {
class Canvas;
class Label;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

// Aids that a developer places on an object while building the game.

class ShowFPS final : public Behaviour {
public:
    Ref<Label> fpsText;
    float checkDeltaTime = 1;

    static void Describe(Contract<ShowFPS>& contract);

private:
    void Update() override;

    int _frame = 0;
    float _deltaTime = 0;
};

/// Notes the characters beyond the plainest that the screen has shown, to make a font's subset from.
class CharCollector final : public Behaviour {
public:
    std::set<std::string> specialCharList;

    void CollectSpecialChars();
    void LogAllChars() const;

private:
    void LateUpdate() override;

    float _timer = 0;
};

/// Loads a level's scene with its managers, without the loading screen.
class LoadingSceneTest final : public Behaviour {
public:
    Ref<Canvas> canvas;

    void LoadScene(const std::string& sceneName);

    static void Describe(Contract<LoadingSceneTest>& contract);
};

/// Counts the rigid bodies that enter its trigger.
class TriggerEnterDebugger final : public TriggerExecutor {
public:
    TriggerEnterDebugger()
        : TriggerExecutor({.enter = true, .layers = {CollisionLayer::RigidBody}, .onlyInPlay = false})
    {
    }

private:
    void ExecuteOnTriggerEnter(const TriggerEvent&) override { Log::Info("Trigger Count: {}", ++_count); }

    int _count = 0;
};

}  // namespace Corvane::Tumbra2
