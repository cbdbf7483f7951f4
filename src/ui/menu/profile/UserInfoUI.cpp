/*
 * Fills in the profile page and manages its grid of progress blocks. OnShowData writes fixed texts
 * for the name, the ID and the totals, takes the date from the user data, and empties the grid.
 */
#include "ui/menu/profile/UserInfoUI.h"

#include "engine/widgets/graphics/Picture.h"
#include "framework/userdata/UserDataManager.h"

namespace Corvane::Tumbra2::UI {

void UserInfoUI::OnShowData()
{
    const auto& created = UserDataManager::Instance()->userData.createdTime;
    userName->text = "User Name";
    steamId->text = "User ID";
    // The numbers are not padded: the fifth of March 2024 reads 2024-3-5.
    createdDate->text = fmt::format("{}-{}-{}", created.year, created.month, created.day);
    totalClear->text = totalScore->text = totalDeath->text = "0";
    RemoveAllChildren();
}

void UserInfoUI::RemoveAllChildren() const
{
    for (SceneObject* block : gridParent->Children())
        block->Destroy();
}

// Adds one block under gridParent. isSide picks the pair of colours and clear picks one of the
// pair, so a side block that is not clear gets sideUnactive.
void UserInfoUI::InstantiateProgressBlock(bool isSide, bool clear) const
{
    const Color done = isSide ? sideActive : mainActive;
    const Color open = isSide ? sideUnactive : mainUnactive;
    Require(gridItemPrefab).Instantiate(&*gridParent).Get<Picture>().color = clear ? done : open;
}

void UserInfoUI::Describe(Contract<UserInfoUI>& contract)
{
    contract.Member("userName", &UserInfoUI::userName)
        .Member("steamId", &UserInfoUI::steamId)
        .Member("createdDate", &UserInfoUI::createdDate)
        .Member("totalClear", &UserInfoUI::totalClear)
        .Member("totalScore", &UserInfoUI::totalScore)
        .Member("totalDeath", &UserInfoUI::totalDeath)
        .Member("gridParent", &UserInfoUI::gridParent)
        .Member("gridItemPrefab", &UserInfoUI::gridItemPrefab)
        .Member("mainUnactive", &UserInfoUI::mainUnactive)
        .Member("mainActive", &UserInfoUI::mainActive)
        .Member("sideUnactive", &UserInfoUI::sideUnactive)
        .Member("sideActive", &UserInfoUI::sideActive)
        .Action("OnShowData", &UserInfoUI::OnShowData);
}

}  // namespace Corvane::Tumbra2::UI
