/*
 * Thins, pauses and hides a particle system as its band or visibility changes. Both hooks end in
 * SwitchEnable, which lets it play while it is in view and in band 0 or 1.
 */
#include "gameplay/scenery/CullingParticle.h"

namespace Corvane::Tumbra2 {

void CullingParticle::AddToGroup()
{
    // Saved before registration, because band changes scale this value and not the current
    // density. Repeated changes therefore do not add up, and band 0 restores it in full.
    _fullDensity = particle->density;
    CullingGroupManager::Instance()->AddToGroup(*this, CullingGroupManager::CullingItemGroupType::Particle);
}

void CullingParticle::OnDistanceBendChanged()
{
    constexpr float ShareByBand[] = {1, 0.5f, 0};
    particle->density = _fullDensity * At(ShareByBand, distanceBend);
    SwitchEnable();
}

void CullingParticle::SwitchEnable() const
{
    particle->isVisible = visible && distanceBend < 2;
    if (particle->isVisible)
        particle->Play();
    else
        particle->Pause();
}

void CullingParticle::Describe(Contract<CullingParticle>& contract)
{
    contract.Base<CullingItem>().Member("particle", &CullingParticle::particle);
}

}  // namespace Corvane::Tumbra2
