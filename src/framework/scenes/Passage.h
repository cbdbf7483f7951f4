#pragma once

#include "engine/core/Errors.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// Loads a scene that the game passes through between the menu and its levels: the menu, the loading screen or the
/// clean-up after a level. Without it no level can be reached or left, so a mistake in it ends the game with that
/// mistake, as one at its start does.
inline void LoadPassage(const std::string& name)
{
    try {
        Scenes::Load(name);
    } catch (const std::exception& error) {
        Stage::Current().Halt(AuthorErrorText(error));
    }
}

}  // namespace Corvane::Tumbra2
