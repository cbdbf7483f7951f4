#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// Spikes that hurt the ball five times a second, and burst a fragile one at once.
class StabPlate final : public CollisionExecutor {
public:
    float damage = 1;

    static void Describe(Contract<StabPlate>& contract);

private:
    void Start() override;
    void ExecuteOnCollisionStay(const CollisionEvent& event) override;
    Task<> EnterCd();

    bool _inCd = false;
};

}  // namespace Corvane::Tumbra2
