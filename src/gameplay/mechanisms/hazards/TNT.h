#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/mechanisms/Executors.h"

namespace Corvane::Tumbra2 {

/// A crate that explodes at a hard blow. The ball needs half the blow, or none if it is hot enough to burn.
class TNT final : public CollisionExecutor {
public:
    float explosionForce = 0;     ///< The part of the push that mass resists.
    float explosionVelocity = 0;  ///< The part that it does not.
    float explosionRange = 0;
    float damage = 0;  ///< In full within half the range.
    float impulseThreshold = 0;
    bool debug = false;  ///< Only logs the blows that would set it off.
    std::shared_ptr<AudioClip> audioClip;
    bool expolode = false;

    static void Describe(Contract<TNT>& contract);

private:
    void Start() override;
    void ExecuteOnCollisionEnter(const CollisionEvent& event) override;
    bool IsSetOffBy(const CollisionEvent& event) const;
    void Explode();
    void AddExplosionRange(Vector3 center) const;
};

}  // namespace Corvane::Tumbra2
