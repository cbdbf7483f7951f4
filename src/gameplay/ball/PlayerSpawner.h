#pragma once

#include "engine/scene/Template.h"
#include "framework/Singleton.h"
#include "gameplay/ball/PlayerBall.h"
#include "level/Services.h"

#include <map>

namespace Corvane::Tumbra2 {

/// Knows every kind of ball, and makes, switches and destroys the one in play.
class PlayerSpawner final : public Singleton<PlayerSpawner>, public BallKeeper, public CustomBallRegistry {
public:
    std::shared_ptr<PlayerBallData> woodenBall, stoneBall, paperBall, iceBall, steelBall, rubberBall, balloonBall,
        stickyBall, spongeBall;
    std::shared_ptr<AudioClip> destroyObjectClip;
    CollisionLayer playerCollisionLayer = CollisionLayer::Player;
    std::shared_ptr<Template> fireParticle, jumpBoxEffect, fireLight;  ///< Children of every ball.
    std::shared_ptr<Template> shadowProjector;

    Ref<PlayerBall> currentPlayerBall;
    Ref<SceneObject> shadow;

    void RegisterDataToPlayerDataDic(BallType ballType, const PlayerBallData& data);
    /// Never replaces a kind that is there.
    void RegisterCustomDataToPlayerDataDic(const CustomBallDetail& detail) override;
    /// Null for a name that is not registered.
    std::shared_ptr<const UniversalPlayerBallData> GetPlayerDataByType(const std::string& ballType) const;

    /// Does nothing for a kind that is not registered.
    void SpawnNewBall(bool isCustomBall, const std::string& ballTypeString, const Pose& pose);
    /// Changes the current ball's kind where it is.
    void SwitchBall(bool isCustomBall, const std::string& targetBallType);
    void ActivePlayerBall(PlayerBall& playerBall);
    void RecoverPlayer();

    /// Answers whether there was a ball.
    bool DestroyBall(bool playDestroyFx);
    /// Destroys the item of any body. Answers false when it is gone already.
    bool DestroyPhysicsObject(PhysicsObject* physicsObject, bool playDestroyFx);
    /// The ball breaks, and the player dies.
    void HideDestroyCurrentBall();
    void PlayDestroyFx(Vector3 position) const;

    PhysicsObjectData CreatePhysicsObjectData(const UniversalPlayerBallData& data) const;
    BallStatus* CurrentBall() const override { return currentPlayerBall.Get(); }
    void OnPhysicsUpdate() override;

    static void Describe(Contract<PlayerSpawner>& contract);

private:
    void OnCreate() override;
    void Start() override;

    std::map<std::string, std::shared_ptr<const UniversalPlayerBallData>> _playerDataDic;
};

}  // namespace Corvane::Tumbra2
