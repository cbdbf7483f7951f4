/*
 * Keeps listeners in the order in which they were enabled, and answers the pose of the newest that
 * is still active.
 */
#include "engine/audio/AudioListener.h"

namespace Corvane::Engine {
namespace {

std::vector<Ref<AudioListener>> listeners;

}  // namespace

Pose AudioListener::CurrentPose()
{
    // Inactive listeners are dropped only when a pose is asked for; the one enabled before them
    // then takes over.
    std::erase_if(listeners, [](const auto& listener) { return !listener || !listener->IsActiveAndEnabled(); });
    return listeners.empty() ? Pose() : listeners.back()->GetTransform().WorldPose();
}

void AudioListener::OnEnable()
{
    // Removing an earlier entry first puts a listener that is enabled again at the end, without a
    // duplicate.
    std::erase_if(listeners, [this](const auto& listener) { return !listener || listener.Get() == this; });
    listeners.push_back(this);
}

}  // namespace Corvane::Engine
