#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

/// The settings of a track in the snow. Scenes may hold them, but the ball leaves no track.
class MeltSnowElement final : public Singleton<MeltSnowElement> {
public:
    std::shared_ptr<Template> trackTemplate;
    Ref<ParticleSystem> visualEffect, visualEffectSecondary;
    float normalAngleThreshold = 0;
    float spawnRate = 0;

    static void Describe(Contract<MeltSnowElement>& contract)
    {
        contract.Member("trackTemplate", &MeltSnowElement::trackTemplate)
            .Member("visualEffect", &MeltSnowElement::visualEffect)
            .Member("visualEffectSecondary", &MeltSnowElement::visualEffectSecondary)
            .Member("normalAngleThreshold", &MeltSnowElement::normalAngleThreshold)
            .Member("spawnRate", &MeltSnowElement::spawnRate);
    }
};

}  // namespace Corvane::Tumbra2
