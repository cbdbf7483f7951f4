#pragma once

#include "framework/Singleton.h"

namespace Corvane::Utility {

/// Stands on the object with the game's one `AudioListener`. The camera rig moves it after every step.
class GlobalAudioListener final : public SingletonNotDestroy<GlobalAudioListener> {
public:
    void SetTransform(Vector3 position, Quaternion rotation) { GetTransform().SetPose({position, rotation}); }
};

}  // namespace Corvane::Utility
