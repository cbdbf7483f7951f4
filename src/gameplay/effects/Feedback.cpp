/*
 * Passes simple requests for sounds and effects on to the sound and effect managers, filling in
 * the arguments that the caller leaves out; both managers must exist by then.
 */
#include "gameplay/effects/Feedback.h"

#include "gameplay/sound/SFXManager.h"

namespace Corvane::Tumbra2::Feedback {

void PlayFlat(std::shared_ptr<AudioClip> clip, float volume)
{
    SFXManager::Instance()->PlaySFX({.clip = std::move(clip), .volume = volume, .pitch = 1, .is3DAudio = false});
}

void PlayAt(std::shared_ptr<AudioClip> clip, Vector3 position, float volume, float pitch, float maxDistance)
{
    SFXManager::Instance()->PlaySFX({std::move(clip), volume, pitch, true, maxDistance, position});
}

void ShowEffect(VFXType type, const Pose& pose)
{
    VFXManager::Instance()->SpawnVFX(type, pose.position, pose.rotation, Vector3(1));
}

void ShowEffect(VFXType type, const Transform& where)
{
    // World scale, so the scaling of the object's parents counts too.
    VFXManager::Instance()->SpawnVFX(type, where.Position(), where.Rotation(), where.WorldScale());
}

}  // namespace Corvane::Tumbra2::Feedback
