#pragma once

#include "gameplay/mechanisms/volumes/BoxVolume.h"

namespace Corvane::Tumbra2 {

/// The wind of a fan: along its up axis, and dying away over the height of its box.
class FanForce final : public BoxVolume {
public:
    float force = 0;  ///< An impulse, each step.
    bool autoSyncTransform = false;

    Kind SceneryKind() const override { return Kind::Fan; }
    void ConvertToEntity() override;
    void DestroyEntity() override { Condemn(entity); }

    static void Describe(Contract<FanForce>& contract);

private:
    void Update() override;
};

/// Spins a model.
class FanRotate final : public Behaviour {
public:
    Vector3 rotateSpeed;  ///< Euler angles a second.

    static void Describe(Contract<FanRotate>& contract) { contract.Member("rotateSpeed", &FanRotate::rotateSpeed); }

private:
    void Start() override { _angles = ToEuler(GetTransform().LocalRotation()); }
    void FixedUpdate() override;

    Vector3 _angles;
};

}  // namespace Corvane::Tumbra2
