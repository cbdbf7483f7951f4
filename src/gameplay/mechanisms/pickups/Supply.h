#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "gameplay/mechanisms/Executors.h"
#include "gameplay/mechanisms/course/RecordItem.h"

namespace Corvane::Tumbra2 {

enum class SupplyType { Life, Score, Cure, Electric, Froze, Glow, GlowBlue };

inline void Describe(EnumContract<SupplyType>& contract)
{
    contract.Values({"Life", "Score", "Cure", "Electric", "Froze", "Glow", "GlowBlue"});
}

/// A pick-up. It comes back with each life, but pays its points once an attempt.
class Supply final : public TriggerExecutor, public IRecordItem {
public:
    SupplyType supplyType = SupplyType::Life;
    std::shared_ptr<Template> scoreBallFollow;  ///< The orb that a score supply releases.
    std::shared_ptr<AudioClip> explosionAudioClip;
    bool isGot = false;

    Supply() : TriggerExecutor({.enter = true}) {}

    std::string GetTypeString() const override;

    static void Describe(Contract<Supply>& contract);

private:
    void Start() override;
    void ExecuteOnTriggerEnter(const TriggerEvent& event) override;
    Task<> OnLifeStart(bool isRestart);

    bool IsFor(const PlayerBall& ball) const;
    void TakeEffect(PlayerBall& ball);
    void PayOnce(int points);
    void GetElectric(PlayerBall& ball) const;
    static void GetFroze(PlayerBall& ball);
};

}  // namespace Corvane::Tumbra2
