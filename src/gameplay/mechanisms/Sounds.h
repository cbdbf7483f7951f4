#pragma once

// Sounds for the mechanisms whose rules make none.

#include "engine/audio/AudioClip.h"
#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// Sounds once each time that its object leaves the place where it began.
class MoveSound final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    float distance = 0.1f;  ///< Metres that count as leaving. It is back within half of them.

    static void Describe(Contract<MoveSound>& contract);

private:
    void Start() override { _home = GetTransform().Position(); }
    void Update() override;

    Vector3 _home;
    bool _isAway = false;
};

/// Sounds when the ball enters its item's trigger.
class TouchSound final : public TriggerExecutor {
public:
    std::shared_ptr<AudioClip> clip;

    TouchSound() : TriggerExecutor({.enter = true}) {}

    static void Describe(Contract<TouchSound>& contract) { contract.Member("clip", &TouchSound::clip); }

private:
    void ExecuteOnTriggerEnter(const TriggerEvent&) override;
};

}  // namespace Corvane::Tumbra2
