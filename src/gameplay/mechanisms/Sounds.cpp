/*
 * Plays a clip when an object leaves its starting place or when the ball enters a trigger.
 */
#include "gameplay/mechanisms/Sounds.h"

#include "gameplay/LevelManager.h"
#include "gameplay/effects/Feedback.h"

namespace Corvane::Tumbra2 {

void MoveSound::Update()
{
    const Vector3 position = GetTransform().Position();
    const bool wasAway = _isAway;
    // Two thresholds keep jitter at the edge from repeating the sound: with 0.1 it leaves beyond
    // 0.1 and is back at 0.05 or less.
    _isAway = glm::distance(position, _home) > (wasAway ? distance / 2 : distance);
    if (_isAway && !wasAway && LevelManager::Instance()->IsPlaying())
        Feedback::PlayAt(clip, position);
}

void MoveSound::Describe(Contract<MoveSound>& contract)
{
    contract.Member("clip", &MoveSound::clip).Member("distance", &MoveSound::distance);
}

void TouchSound::ExecuteOnTriggerEnter(const TriggerEvent&)
{
    Feedback::PlayAt(clip, GetTransform().Position());
}

}  // namespace Corvane::Tumbra2
