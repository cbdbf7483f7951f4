/*
 * Keeps a leaderboard's models and its selection, and tells the recycling list the new row count
 * after each change to the models.
 */
#include "ui/menu/leaderboard/LeaderBoardItemsList.h"

#include "ui/framework/controls/UISFXManager.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

namespace {

constexpr float ScrollSeconds = 0.2f;
constexpr float SelectedRowPlace = 0.45f;  ///< Of the window, from its top.

}  // namespace

void LeaderBoardItemsList::SetItems(Models items)
{
    _data = std::move(items);
    Recount();
}

void LeaderBoardItemsList::AddItemsAt(int index, const Models& items)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > Count())
        throw OutOfRangeError("index", index);
    _data.insert(_data.begin() + index, items.begin(), items.end());
    Recount();
}

void LeaderBoardItemsList::RemoveItemsFrom(int index, int count)
{
    // Written as a subtraction so that a huge `count` cannot overflow. With 5 rows, removing 3
    // from index 3 fails because 3 > 2.
    if (index < 0 || count < 0 || count > Count() - index)
        throw OutOfRangeError("index", index);
    _data.erase(_data.begin() + index, _data.begin() + index + count);
    Recount();
}

void LeaderBoardItemsList::NavigateTo(int index)
{
    const int previous = currentSelectedItemIndex;
    if (previous < 0 || previous >= Count())
        return;

    // The check above guarantees at least one row, so the clamp has a valid range. With 5 rows, a
    // step of 10 from row 2 lands on row 4.
    currentSelectedItemIndex = std::clamp(index, 0, Count() - 1);
    // Cleared before the new mark is set, so a move that ends on the same row leaves it selected.
    Require(At(_data, previous)).isSelected = false;
    Require(At(_data, currentSelectedItemIndex)).isSelected = true;
    StopMovement();
    GlideToRow(currentSelectedItemIndex, ScrollSeconds, SelectedRowPlace);
    // A move stopped at either end still scrolls to its row but makes no sound.
    if (currentSelectedItemIndex != previous)
        UISFXManager::Instance()->PlaySFX(UISFXManager::UISFXType::Selected, 1);
}

void LeaderBoardItemsList::ShowRow(SceneObject& row, int index)
{
    row.Get<LeaderBoardItem>().InitializeItem(At(_data, index));
}

}  // namespace Corvane::Tumbra2
