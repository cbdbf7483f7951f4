/*
 * Composes the four quest texts from localized entries, filling the death limit and the time into
 * those that have a placeholder. The order of the array is fixed: clear, deaths, scores, time.
 */
#include "ui/QuestTexts.h"

#include "engine/widgets/localization/Localization.h"
#include "framework/userdata/UserDataMobile.h"

namespace Corvane::Tumbra2 {

namespace {

std::string TextWith(std::string_view entry, std::string_view placeholder, std::string_view value)
{
    std::string text = Localization::Text(entry);
    // Only the first placeholder is replaced; a text without one is returned as it is.
    if (const std::size_t place = text.find(placeholder); place != std::string::npos)
        text.replace(place, placeholder.size(), value);
    return text;
}

}  // namespace

std::array<std::string, 4> QuestTexts(const LevelData& level)
{
    const int deaths = UserDataMobile::GetMaxDeathCountByDifficulty(level.difficulty);
    // A `scoreLine1` of 9000 gives 90 seconds, shown as "01:30".
    const int seconds = level.scoreLine1 / 100;
    return {Localization::Text("Play/QuestClear"),
            deaths == 0 ? Localization::Text("Play/QuestNoDeath")
                        : TextWith("Play/QuestDeaths", "{count}", std::to_string(deaths)),
            Localization::Text("Play/QuestScores"),
            TextWith("Play/QuestTime", "{time}", fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60))};
}

}  // namespace Corvane::Tumbra2
