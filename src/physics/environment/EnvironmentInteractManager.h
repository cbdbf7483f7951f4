#pragma once

#include "engine/core/Random.h"
#include "framework/Singleton.h"
#include "physics/environment/CollideAudioCollection.h"
#include "physics/environment/Reports.h"

namespace Corvane::Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// Turns what the systems report into harm to the ball after each step, and into sounds and ripples each frame.
class EnvironmentInteractManager final : public Singleton<EnvironmentInteractManager> {
public:
    float addSpeedMultiplier = 0.01f;  ///< How fast the loops swell with the ball's speed.
    float downSpeedMultiplier = 10;    ///< How fast they fade.

    std::vector<std::shared_ptr<AudioClip>> enterWaterClips;
    Ref<AudioSource> stayWaterAudioSource;
    Ref<ParticleSystem> waterRippleEmitter;
    CollideAudioCollection Wooden, Stone, Paper, Ice, Steel, Rubber, Balloon, Sticky, Sponge;  ///< By what hits.
    Ref<AudioSource> AudioSourceWooden, AudioSourceStone, AudioSourceSteel;  ///< By what is rolled on.

    bool waterEmitterEnabled = false;                                   ///< The ball is at the surface.
    std::vector<OnPlayerRollCollideBuffer> onPlayerRollCollideBuffers;  ///< Of this step.
    PhysicsMaterialType currentPlayerRollMaterial{};
    float currentPlayerRollValue = 0;
    std::vector<Vector3> posList, normalList;  ///< See `ShowNormal`.

    static void Describe(Contract<EnvironmentInteractManager>& contract);

    // What happens to the ball. Without one it comes to nothing.
    void OnPlayerReceiveCollideDamage(BallType ballType, float damage);
    void OnPlayerReceiveWetness(BallType ballType, float wetnessChange, bool kill, float damage);
    void OnPlayerIsBlown();
    void OnPlayerUsePower(float value);
    void OnPhysicsUpdate();

    // Water.
    void OnObjectEnterWater(Vector3 position, Vector3 objectVelocity, float size);
    /// `surfacePoint` is where the surface lies above or below the ball.
    void OnPlayerEnterWater(Vector3 surfacePoint);
    void OnPlayerStayWater(Vector3 surfacePoint, Vector3 playerVelocity);
    void OnPlayerExitWater() { waterEmitterEnabled = false; }

    // Hitting and rolling.
    void OnObjectCollide(PhysicsMaterialType materialType, PhysicsMaterialType otherMaterialType, Vector3 position,
                         float hitImpulse);
    void OnPlayerRollAudio(PhysicsMaterialType otherMaterialType, Vector3 playerVelocity);
    void OnPlayerRollCollide(const OnPlayerRollCollideBuffer& roll) { onPlayerRollCollideBuffers.push_back(roll); }
    void SetPlayerTrackRecord(std::vector<OnPlayerRollCollideBuffer> trackBuffer);
    void SetRollAudioClip(std::shared_ptr<AudioClip> rollOnWood, std::shared_ptr<AudioClip> rollOnStone,
                          std::shared_ptr<AudioClip> rollOnSteel);
    /// Turns both normals upward.
    static void HandleOnPlayerRollCollideBuffer(OnPlayerRollCollideBuffer& buffer);
    /// Keeps a hit for a developer to look at, and logs it.
    void ShowNormal(Vector3 pos, Vector3 normal, float hitImpulse);

private:
    void Start() override;
    void Update() override;

    void SetPlayerRollAudioRecord(PhysicsMaterialType otherMaterialType, float value);
    void SpawnEnterWaterVfx(const OnObjectEnterWaterBuffer& splash);
    void SpawnCollideSfx(PhysicsMaterialType materialTypeA, PhysicsMaterialType materialTypeB, float volume,
                         Vector3 position);
    void PlayAt(std::shared_ptr<AudioClip> clip, float volume, Vector3 position);
    void UpdateWading();
    /// Plays or stops one rolling loop by its value, which then fades.
    void CheckAudioSource(AudioSource& source, float& rollValue) const;
    void SetWaterRippleEmissionMultiplier();
    void Fade(float& volume) const;

    std::vector<OnObjectEnterWaterBuffer> _onObjectEnterWaterBuffers;
    std::vector<OnObjectCollideBuffer> _onObjectCollideBuffers;
    std::vector<OnPlayerCollideDamageBuffer> _onPlayerCollideDamageBuffers;
    std::vector<OnPlayerReceiveWetnessBuffer> _onPlayerReceiveWetnessBuffers;

    float _waterStayAudioVolume = 0;
    float _rollWoodenValue = 0, _rollStoneValue = 0, _rollSteelValue = 0;
    float _rollAudioPitch = 1;
    Random _random;
};

}  // namespace Corvane::Tumbra2
