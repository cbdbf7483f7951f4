#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/effects/VFXManager.h"

namespace Corvane::Tumbra2 {
using VFXType = VFXManager::VFXType;
}

namespace Corvane::Tumbra2::Feedback {

// What the level's rules say to the player's eyes and ears, through the pools.

void PlayFlat(std::shared_ptr<AudioClip> clip, float volume = 1);
void PlayAt(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1, float pitch = 1,
            float maxDistance = 20);

void ShowEffect(VFXType type, const Pose& pose);
/// With that object's pose and size.
void ShowEffect(VFXType type, const Transform& where);

}  // namespace Corvane::Tumbra2::Feedback
