#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/scenery/CullingGroupManager.h"

namespace Corvane::Tumbra2 {

/// An effect that thins out in the middle distance, and stands still beyond it or out of view.
class CullingParticle final : public CullingItem {
public:
    Ref<ParticleSystem> particle;

    static void Describe(Contract<CullingParticle>& contract);

private:
    void AddToGroup() override;
    void OnDistanceBendChanged() override;
    void OnVisibleChanged() override { SwitchEnable(); }
    void SwitchEnable() const;

    float _fullDensity = 1;
};

}  // namespace Corvane::Tumbra2
