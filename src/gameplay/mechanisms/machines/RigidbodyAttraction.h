#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

class Item;

/// Pulls one body toward a point that swings between two others.
class RigidbodyAttraction final : public Behaviour {
public:
    Ref<Item> item;
    Vector3 pointA, pointB;  ///< In this object's frame, without its scale.
    float strength = 0;      ///< Metres a second, added each step.
    float frequency = 0;     ///< Crossings a second.
    bool keepRotation = false;
    float keepRotationStrength = 0.1f;
    float time = 0;

    static void Describe(Contract<RigidbodyAttraction>& contract);

private:
    void Start() override;
    void OnPhysicsUpdate();
};

}  // namespace Corvane::Tumbra2
