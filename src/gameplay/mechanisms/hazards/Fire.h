#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A volume that is a source of heat, or of cold, for as long as the ball stays in it.
class Fire final : public TriggerExecutor {
public:
    float temperature = 0;
    float weight = 0;  ///< The surroundings weigh 1.

    Fire();

    static void Describe(Contract<Fire>& contract);

private:
    void ExecuteOnTriggerStay(const TriggerEvent& event) override;
};

}  // namespace Corvane::Tumbra2
