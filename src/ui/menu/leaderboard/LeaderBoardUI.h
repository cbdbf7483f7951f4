#pragma once

#include "ui/menu/leaderboard/LeaderBoardItemsList.h"

#include <array>

namespace Corvane::Engine {
class Button;
class Label;
class ModalWindow;
class Picture;
class ProgressBar;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {
class UITag;
struct UITheme;
}  // namespace Corvane::Tumbra2

namespace Corvane::Tumbra2::UI {

/// The panel of the two leaderboards. The game has no source of entries, so they stay empty.
class LeaderBoardUI final : public Behaviour {
public:
    static constexpr int NoScore = -1;

    // What the panel is laid out with. Nothing fills them while there are no entries.
    Ref<Picture> background, glow;
    Ref<Label> levelNameText, difficultyText;
    Ref<Picture> bestHsAvatar, bestSrAvatar;  ///< The best entry of each board.
    Ref<Label> bestHsUserName, bestHsScore, bestSrUserName, bestSrScore;
    std::array<Ref<UITag>, 5> difficultyTags;  ///< One for each difficulty.
    Ref<LeaderBoardItemsList> leaderBoardItemsListHs, leaderBoardItemsListSr;
    Ref<SceneObject> loading;
    Ref<ProgressBar> loadingProgress;
    Ref<Label> loadingText;
    Ref<Button> syncButton;  ///< Would send the player's records.
    Ref<ModalWindow> modalWindow;
    std::shared_ptr<UITheme> theme;

    int myHsScore = NoScore;
    int mySrScore = NoScore;
    CallbackList<> onGhostStartGame;

    static void Describe(Contract<LeaderBoardUI>& contract);
};

}  // namespace Corvane::Tumbra2::UI
