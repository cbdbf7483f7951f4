#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A pad that draws the ball up and sends it to the nearest other pad of its colour.
class Transporter final : public TriggerExecutor {
public:
    enum class TransporterColor { Red, Green, Blue };

    /// Those of the level. The loading screen empties the list.
    static inline std::vector<Ref<Transporter>> transporters;

    TransporterColor transporterColor = TransporterColor::Red;

    Transporter() : TriggerExecutor({.enter = true}) {}

    /// Null when no other pad has this colour.
    Transporter* FindNearestTransporter() const;

    static void Describe(Contract<Transporter>& contract);
    friend void Describe(EnumContract<TransporterColor>& contract) { contract.Values({"Red", "Green", "Blue"}); }

private:
    void OnCreate() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    Task<> Send(Ref<Transporter> target);
    static void PlayTransporterEnterVfx(bool enter, const Pose& pose, Vector3 lossyScale);
};

}  // namespace Corvane::Tumbra2
