#pragma once

#include "ui/menu/leaderboard/LeaderBoardItemsList.h"

namespace Corvane::Tumbra2::UI {

/// The panel of the two leaderboards. The game has no source of entries, so they stay empty.
class LeaderBoardUI final : public Behaviour {
public:
    static constexpr int NoScore = -1;

    Ref<LeaderBoardItemsList> leaderBoardItemsListHs, leaderBoardItemsListSr;
    int myHsScore = NoScore;
    int mySrScore = NoScore;
    CallbackList<> onGhostStartGame;

    static void Describe(Contract<LeaderBoardUI>& contract)
    {
        contract.Member("leaderBoardItemsListHs", &LeaderBoardUI::leaderBoardItemsListHs)
            .Member("leaderBoardItemsListSr", &LeaderBoardUI::leaderBoardItemsListSr)
            .Member("onGhostStartGame", &LeaderBoardUI::onGhostStartGame);
    }
};

}  // namespace Corvane::Tumbra2::UI
