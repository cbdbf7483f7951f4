/*
 * Registers the listener and the source as behaviours that content may name.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace Corvane::Engine {

void AddAudioTypes(BehaviourTypes& types)
{
    types.Add<AudioListener>();
    types.Add<AudioSource>();
}

}  // namespace Corvane::Engine
