/*
 * Every late update turns the distance moved into a speed, which feeds a decaying level used as
 * the audio volume.
 */
#include "gameplay/mechanisms/machines/RailBlock.h"

#include "engine/audio/AudioSource.h"

namespace Corvane::Tumbra2 {

void RailBlock::LateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    // This avoids a division by zero. _lastPosition stays unchanged, so any movement is counted in
    // the next frame.
    if (seconds <= 0)
        return;
    const Vector3 position = GetTransform().Position();
    const float speed = glm::distance(std::exchange(_lastPosition, position), position) / seconds;
    rollValue = Clamp01(Clamp01(rollValue - seconds * rollValueDownPerSecond) + speed * rollValueUpRate);
    Object().Get<AudioSource>().volume = rollValue;
}

void RailBlock::Describe(Contract<RailBlock>& contract)
{
    contract.Member("rollValueDownPerSecond", &RailBlock::rollValueDownPerSecond)
        .Member("rollValueUpRate", &RailBlock::rollValueUpRate)
        .Member("railSpeedUp", &RailBlock::railSpeedUp);
}

}  // namespace Corvane::Tumbra2
