#pragma once

#include "framework/levels/LevelData.h"

namespace Corvane::Tumbra2 {

/// What each of the level's four quests asks, in the player's language.
std::array<std::string, 4> QuestTexts(const LevelData& level);

}  // namespace Corvane::Tumbra2
