/*
 * Changes the motion of bodies in two ways: force fields add velocity to the rigid bodies inside
 * their volumes, and thresholds undo moves that are too small. A field finds its bodies through
 * its own trigger overlaps, and a fan on the same entity weakens the push with distance.
 */
#include "engine/dynamics/BodyEvents.h"
#include "engine/dynamics/BodyMotion.h"
#include "engine/dynamics/DynamicsSystem.h"
#include "physics/Components.h"
#include "physics/environment/EnvironmentInteractManager.h"
#include "physics/systems/Systems.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr float StrongestFanShare = 0.75f;

float FanShare(const FanForceFieldData& fan, float distance)
{
    // With a `maxDistance` of 10, a body at 2 gets 0.8 cut to 0.75, one at 6 gets 0.4, and one at
    // 12 gets 0 in place of -0.2, so a fan does not pull.
    const float share = 1 - distance / fan.maxDistance;
    return share < StrongestFanShare ? std::max(share, 0.0f) : StrongestFanShare;  // So too for 0 / 0.
}

}  // namespace

ForceFieldSystem::ForceFieldSystem()
{
    RunAfter<WaterBuoyancySystem>();
    RunWhileAny<ForceFieldData>();
}

void ForceFieldSystem::Update(EntityManager& entities)
{
    entities.Each<const ForceFieldData, const LocalTransform, const TriggerEvents>(
        [&](Entity volume, const ForceFieldData& field, const LocalTransform& place, const TriggerEvents& overlaps) {
            for (const auto& [body, state] : overlaps.entries) {
                // The step in which a body enters gives no push yet.
                if (state != TouchState::Stay || !entities.Has<RigidbodyData>(body))
                    continue;
                // The direction turns with the volume, and its length is the strength. The inverse
                // mass makes heavy bodies gain less, and one of 0 gives no push.
                Vector3 push = place.rotation * field.localDirection * entities.Get<BodyMass>(body).inverseMass;
                if (const auto* fan = entities.Find<FanForceFieldData>(volume)) {
                    push *= FanShare(*fan, glm::distance(place.position, entities.Get<LocalTransform>(body).position));
                    if (entities.Has<PlayerTag>(body))
                        EnvironmentInteractManager::Instance()->OnPlayerIsBlown();
                }
                entities.Edit<BodyVelocity>(body).linear += push;
            }
        });
}

ForceThresholdSystem::ForceThresholdSystem()
{
    RunAfter<DynamicsSystem>();
    RunWhileAny<StepSettings, ForceThresholdTag>();
}

void ForceThresholdSystem::Update(EntityManager& entities)
{
    entities.Each<ForceThresholdTag, LocalTransform>([](Entity, ForceThresholdTag& hold, LocalTransform& body) {
        // A threshold of 0.5 holds the body until it moves about 0.29 in one step. Held moves do
        // not add up, because the position is put back each time; the velocity is left alone. A
        // threshold of 0 holds nothing.
        if (glm::distance(body.position, hold.lastPosition) * std::sqrt(3.0f) < hold.threshold)
            body.position = hold.lastPosition;
        else
            hold.lastPosition = body.position;
    });
}

}  // namespace Corvane::Tumbra2
