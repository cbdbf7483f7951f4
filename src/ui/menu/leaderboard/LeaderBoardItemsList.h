#pragma once

#include "engine/widgets/controls/RecyclingList.h"
#include "ui/menu/leaderboard/LeaderBoardItem.h"

namespace Corvane::Tumbra2 {

/// The rows of one leaderboard, and which of them is selected.
class LeaderBoardItemsList final : public RecyclingList {
public:
    using Models = std::vector<std::shared_ptr<LeaderBoardItemModel>>;

    int currentSelectedItemIndex = 0;

    static void Describe(Contract<LeaderBoardItemsList>& contract) { contract.Base<RecyclingList>(); }

    const Models& Data() const { return _data; }
    void SetItems(Models items);
    void AddItemsAt(int index, const Models& items);
    void RemoveItemsFrom(int index, int count);
    void Clear() { SetItems({}); }

    void Navigate(int navigateCount) { NavigateTo(currentSelectedItemIndex + navigateCount); }
    /// Selects the row and scrolls to it. Nothing happens unless a row of the list is selected now.
    void NavigateTo(int index);

private:
    void ShowRow(SceneObject& row, int index) override;
    void Recount() { SetCount(static_cast<int>(_data.size())); }

    Models _data;
};

}  // namespace Corvane::Tumbra2
