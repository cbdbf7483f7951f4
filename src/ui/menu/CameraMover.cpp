/*
 * Moves its object from one marker's pose to another's over a set time, starting again from the
 * first whenever it is replayed.
 */
#include "ui/menu/CameraMover.h"

namespace Corvane::Tumbra2 {

void CameraMover::ReplayAnimation()
{
    // An earlier glide would otherwise go on setting the pose against the new one.
    StopAllRoutines();
    PreviewFrom();
    StartRoutine(Glide());
}

Task<> CameraMover::Glide()
{
    for (float t = 0; t < 1;) {
        co_await Wait::NextFrame();
        // Capped at 1, so the last step evaluates the curve exactly at its end however long the
        // frame was.
        t = std::min(1.0f, t + Time::UnscaledDeltaTime() / animationDuration);
        const float weight = animationCurve.Evaluate(t);
        // Both poses are read anew each frame, so markers that move are followed.
        const Pose start = from->transform.WorldPose();
        const Pose end = to->transform.WorldPose();
        GetTransform().SetPose(
            {Lerp(start.position, end.position, weight), Slerp(start.rotation, end.rotation, weight)});
    }
}

void CameraMover::Describe(Contract<CameraMover>& contract)
{
    contract.Member("from", &CameraMover::from)
        .Member("to", &CameraMover::to)
        .Member("animationCurve", &CameraMover::animationCurve)
        .Member("animationDuration", &CameraMover::animationDuration)
        .Action("ReplayAnimation", &CameraMover::ReplayAnimation);
}

}  // namespace Corvane::Tumbra2
