#pragma once

#include "engine/widgets/localization/Localization.h"
#include "framework/BallType.h"
#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A zone that brings up a tip.
class ShowTip : public TriggerExecutor {
public:
    /// When it shows again, once it has.
    enum class ResetType { EveryEnter, OnEveryStartLevel, OnlyRestart };

    int id = 0;
    ResetType resetType = ResetType::EveryEnter;
    LocalizedString content;

    ShowTip() : TriggerExecutor({.enter = true}) {}

    /// The tip is made with the text it has when it starts; a tip already made keeps its own.
    void SetTextContent(std::string textContent) { content.entry = std::move(textContent); }

    static void Describe(Contract<ShowTip>& contract);
    friend void Describe(EnumContract<ResetType>& contract)
    {
        contract.Values({"EveryEnter", "OnEveryStartLevel", "OnlyRestart"});
    }

protected:
    virtual bool IsMeantFor(const TriggerEvent&) const { return true; }
    /// Null where it has nothing to say now.
    virtual const LocalizedString* CurrentText() const { return &content; }

private:
    void Start() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    void OnLifeStart(bool isFullRestart);

    bool _disableTrigger = false;
};

/// For one built-in kind of ball only.
class ShowTipByBallType final : public ShowTip {
public:
    BallType ballType{};

    static void Describe(Contract<ShowTipByBallType>& contract);

private:
    bool IsMeantFor(const TriggerEvent& event) const override;
};

/// With another text, or none, in the free camera modes.
class ShowTipByCameraMode final : public ShowTip {
public:
    LocalizedString fvContent;
    bool disableFourDirectional = false;
    bool disableFreelook = false;

    void SetFVTextContent(std::string textContent) { fvContent.entry = std::move(textContent); }

    static void Describe(Contract<ShowTipByCameraMode>& contract);

private:
    const LocalizedString* CurrentText() const override;
};

/// A zone that sends a tip away.
class HideTip final : public TriggerExecutor {
public:
    int id = 0;

    HideTip() : TriggerExecutor({.enter = true, .onlyInPlay = false}) {}

    static void Describe(Contract<HideTip>& contract) { contract.Member("id", &HideTip::id); }

private:
    void ExecuteOnTriggerEnter(const TriggerEvent&) override;
};

}  // namespace Corvane::Tumbra2
