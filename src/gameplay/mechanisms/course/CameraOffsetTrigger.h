#pragma once

#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A zone in which the four-directional camera looks from another offset.
class CameraOffsetTrigger final : public TriggerExecutor {
public:
    Vector3 targetOffset;

    CameraOffsetTrigger() : TriggerExecutor({.enter = true, .exit = true}) {}

    static void Describe(Contract<CameraOffsetTrigger>& contract);

private:
    void ExecuteOnTriggerEnter(const TriggerEvent&) override;
    void ExecuteOnTriggerExit(const TriggerEvent&) override;
};

}  // namespace Corvane::Tumbra2
