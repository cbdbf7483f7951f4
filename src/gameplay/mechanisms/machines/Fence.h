#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A barrier that only a ball heavier than 1 can push: for any other it makes itself heavy.
class Fence final : public TriggerExecutor {
public:
    float triggerdInverseMass = 0.01f;
    Ref<Item> topItem;  ///< Its trigger covers the top, where even a heavy ball cannot push.

    Fence() : TriggerExecutor({.stay = true, .exit = true}) {}

    static void Describe(Contract<Fence>& contract);

private:
    void OnCreate() override;
    void ExecuteOnTriggerStay(const TriggerEvent& event) override;
    void ExecuteOnTriggerExit(const TriggerEvent& event) override;
    void ExecuteOnTopTriggerStay(const TriggerEvent& event);
    void SetYielding(bool yields) const;
};

}  // namespace Corvane::Tumbra2
