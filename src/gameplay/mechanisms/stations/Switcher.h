#pragma once

#include "framework/BallType.h"
#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A station that lifts the ball and turns it into another kind. It also charges a ball, and restores its size.
class Switcher : public TriggerExecutor {
public:
    enum class SwitcherMode { OnlySwitch, SwitchAndInject };

    SwitcherMode switcherMode = SwitcherMode::OnlySwitch;
    BallType ballType{};

    Switcher() : TriggerExecutor({.enter = true, .stay = true}) {}

    static void Describe(Contract<Switcher>& contract);
    friend void Describe(EnumContract<SwitcherMode>& contract) { contract.Values({"OnlySwitch", "SwitchAndInject"}); }

protected:
    virtual std::string GetBallTypeString() const { return EnumName(ballType); }
    virtual bool MakesCustomBall() const { return false; }

private:
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    void ExecuteOnTriggerStay(const TriggerEvent& event) override;
    bool CheckIsSameBallType(const PlayerBall& ball) const;
    void SwitchToTargetBallType() const;
    Task<> Carry();
};

/// The station of a custom ball. It hides where the map has no such ball.
class CustomBallSwitcher final : public Switcher {
public:
    std::string ballName;

    static void Describe(Contract<CustomBallSwitcher>& contract);

private:
    void OnCreate() override;
    void OnCollectCustomBalls();
    std::string GetBallTypeString() const override { return ballName; }
    bool MakesCustomBall() const override { return true; }
};

}  // namespace Corvane::Tumbra2
