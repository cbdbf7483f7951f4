/*
 * Declares the one call that adds the renderer's behaviour types.
 */
#pragma once

namespace Corvane::Engine {

class BehaviourTypes;

void AddRenderTypes(BehaviourTypes& types);

}  // namespace Corvane::Engine
