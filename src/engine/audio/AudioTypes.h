/*
 * Declares the function that registers the audio behaviours.
 */
#pragma once

#include "engine/scene/BehaviourTypes.h"

namespace Corvane::Engine {

void AddAudioTypes(BehaviourTypes& types);

}  // namespace Corvane::Engine
