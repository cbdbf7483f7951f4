/*
 * Labels a menu button and makes its click open the profile window over the current page.
 */
#pragma once

#include "ui/framework/controls/MenuButton.h"
#include "ui/framework/navigation/ModalWindowManager.h"

namespace Corvane::Tumbra2 {

/// The button that opens the player's profile.
class PlayerProfileUI final : public Behaviour {
public:
    Ref<MenuButton> btn;
    Ref<ModalWindowManager> window;

    static void Describe(Contract<PlayerProfileUI>& contract)
    {
        contract.Member("btn", &PlayerProfileUI::btn).Member("window", &PlayerProfileUI::window);
    }

    void OnClickProfile() const { window->OpenOverCurrentPage(); }

private:
    void Start() override
    {
        btn->LocalizeText("User");
        // Clearing comes first, so that opening the profile is the only handler left after Start,
        // whatever was attached before.
        btn->onClick.Clear();
        btn->onClick.Add(this, &PlayerProfileUI::OnClickProfile);
    }
};

}  // namespace Corvane::Tumbra2
