#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Engine {
class ParticleSystem;
}

namespace Corvane::Tumbra2 {

/// The orb of a score supply. It flies away from its parent, then chases the ball, and pays when it catches up.
class ScoreBallFollowBall final : public Behaviour {
public:
    Ref<SceneObject> destroyAnim;
    Ref<ParticleSystem> tri1, tri2;  ///< Its trails.
    std::shared_ptr<AudioClip> audioClip;

    bool isAlreadyTrigger = false;
    bool startFollowState = false;
    float selfRandomVelocity = 0;  ///< The share of the gap to the ball that a step leaves.

    static void Describe(Contract<ScoreBallFollowBall>& contract);

private:
    void OnCreate() override;
    void Start() override;
    void OnPhysicsUpdate();
    void OnLifeStart(bool isRestart);

    void FlyOut();
    void Chase();
    void OnCheckDistance();
    void OnLevelCleared();
    void Pay();
    void PlayDestroyAnim();
    void DestroySelf() const;

    bool _isPauseParticle = false;
    Vector3 _targetPosition;
};

}  // namespace Corvane::Tumbra2
