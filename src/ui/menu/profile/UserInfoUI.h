#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/text/Label.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::UI {

/// The player's profile. Only the date is their own: the game keeps no account names and no totals.
class UserInfoUI final : public Behaviour {
public:
    Ref<Label> userName, steamId, createdDate;
    Ref<Label> totalClear, totalScore, totalDeath;
    Ref<SceneObject> gridParent;
    std::shared_ptr<Template> gridItemPrefab;
    Color mainUnactive, mainActive, sideUnactive, sideActive;

    static void Describe(Contract<UserInfoUI>& contract);

    void OnShowData();
    void RemoveAllChildren() const;
    void InstantiateProgressBlock(bool isSide, bool clear) const;
};

}  // namespace Corvane::Tumbra2::UI
