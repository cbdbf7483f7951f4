#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/text/Label.h"
#include "ui/framework/controls/MenuButton.h"

namespace Corvane::Tumbra2 {

struct LeaderBoardItemModel {
    bool isHS = false;  ///< Of the high scores rather than the speed records.
    bool isSelected = false;
};

/// A row of a leaderboard. An entry carries nothing for it to show.
class LeaderBoardItem final : public Behaviour {
public:
    Ref<Label> rank, userName, score;
    Ref<Picture> avatar, bg;
    Ref<MenuButton> ghostButton, watchButton;

    static void Describe(Contract<LeaderBoardItem>& contract)
    {
        contract.Member("rank", &LeaderBoardItem::rank)
            .Member("userName", &LeaderBoardItem::userName)
            .Member("score", &LeaderBoardItem::score)
            .Member("avatar", &LeaderBoardItem::avatar)
            .Member("bg", &LeaderBoardItem::bg)
            .Member("ghostButton", &LeaderBoardItem::ghostButton)
            .Member("watchButton", &LeaderBoardItem::watchButton);
    }

    void InitializeItem(std::shared_ptr<LeaderBoardItemModel> model) { _leaderBoardModel = std::move(model); }
    void OnSelected(bool isSelected) const { Require(_leaderBoardModel).isSelected = isSelected; }

private:
    std::shared_ptr<LeaderBoardItemModel> _leaderBoardModel;
};

}  // namespace Corvane::Tumbra2
