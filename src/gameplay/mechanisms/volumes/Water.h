#pragma once

#include "gameplay/mechanisms/volumes/BoxVolume.h"

namespace Corvane::Tumbra2 {

/// A body of water. Its surface is at the object's origin, wherever its box lies.
class Water final : public BoxVolume {
public:
    float waterDensity = 1;
    bool kill = false;
    float damage = 0;
    Entity surfaceTrigger, volumeTrigger;

    Kind SceneryKind() const override { return Kind::Water; }
    void ConvertToEntity() override;
    void DestroyEntity() override;

    static void Describe(Contract<Water>& contract);
};

}  // namespace Corvane::Tumbra2
