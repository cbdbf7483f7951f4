/*
 * After each physics step, a point swinging between pointA and pointB is found in world space and
 * the body's velocity is nudged toward it, with an optional turn toward this object's rotation.
 * The time field drives the swing and returns to zero with each life; it stands still while the
 * level initialises or the body's entity does not exist.
 */
#include "gameplay/mechanisms/machines/RigidbodyAttraction.h"

#include "engine/dynamics/BodyMotion.h"
#include "engine/entities/DefaultWorld.h"
#include "gameplay/LevelManager.h"
#include "level/components/PhysicsObject.h"
#include "level/items/Item.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

#include <cmath>

namespace Corvane::Tumbra2 {

void RigidbodyAttraction::Start()
{
    LevelManager& level = *LevelManager::Instance();
    if (level.IsReplay())
        return;
    AfterPhysicsUpdateSystem::RegisterAction("RigidbodyAttraction", this, [this] { OnPhysicsUpdate(); });
    level.onLifeStart.Add(this, [this](bool) { time = 0; });
}

void RigidbodyAttraction::OnPhysicsUpdate()
{
    using enum LevelStateType;
    const LevelStateType state = LevelManager::Instance()->levelStateType;
    EntityManager& entities = DefaultWorld::Entities();
    // The component is required in every level state, but its entity may be absent, so its
    // existence is tested before its data is read.
    const Entity body = Require(item->GetItemComponent<PhysicsObject>()).entity;
    if (state == Null || state == InitializeLevel || state == DeathInitializeLevel || !entities.Exists(body))
        return;

    time += Time::FixedDeltaTime;
    const Pose own = GetTransform().WorldPose();
    // At frequency 1 the point starts midway, reaches pointB after 0.5 seconds and pointA after
    // 1.5.
    const Vector3 target = own * Lerp(pointA, pointB, std::sin(time * frequency * Pi) * 0.5f + 0.5f);
    const Pose pose = entities.Get<LocalTransform>(body).ToPose();
    BodyVelocity& velocity = entities.Edit<BodyVelocity>(body);
    // The added speed is the same at any distance and is not damped here, so the body can
    // overshoot and be pulled back.
    velocity.linear += Normalized(target - pose.position) * strength;
    if (keepRotation) {
        // The body's own position is reused, so the target differs in rotation only.
        const Pose upright{pose.position, own.rotation};
        velocity.angular +=
            VelocityToTarget(entities.Get<BodyMass>(body), pose, upright, 1 / Time::FixedDeltaTime).angular *
            keepRotationStrength;
    }
}

void RigidbodyAttraction::Describe(Contract<RigidbodyAttraction>& contract)
{
    contract.Member("item", &RigidbodyAttraction::item)
        .Member("pointA", &RigidbodyAttraction::pointA)
        .Member("pointB", &RigidbodyAttraction::pointB)
        .Member("strength", &RigidbodyAttraction::strength)
        .Member("frequency", &RigidbodyAttraction::frequency)
        .Member("keepRotation", &RigidbodyAttraction::keepRotation)
        .Member("keepRotationStrength", &RigidbodyAttraction::keepRotationStrength);
}

}  // namespace Corvane::Tumbra2
