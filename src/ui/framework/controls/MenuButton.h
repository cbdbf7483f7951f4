#pragma once

#include "engine/widgets/text/Label.h"
#include "ui/framework/navigation/NavigationItem.h"

namespace Corvane::Tumbra2 {

/// Something that can be handed a localized text.
class ILocalizeString {
public:
    virtual void LocalizeText(const std::string& text) = 0;

protected:
    ~ILocalizeString() = default;
};

/// The button of menus and windows: one that takes part in a navigation page, and whose text code can set.
class MenuButton final : public NavigationItem, public ILocalizeString {
public:
    Ref<Label> label;

    static void Describe(Contract<MenuButton>& contract)
    {
        contract.Base<NavigationItem>()
            .Member("label", &MenuButton::label)
            .Action("LocalizeText", &MenuButton::LocalizeText);
    }

    void LocalizeText(const std::string& text) override { label->SetText(text); }
};

/// A row of a list of settings. Pressing it selects it.
class SettingsElement final : public NavigationItem {
public:
    CallbackList<> onSelect;

    static void Describe(Contract<SettingsElement>& contract)
    {
        contract.Base<NavigationItem>().Member("onSelect", &SettingsElement::onSelect);
    }

    void OnPointerClick(const Pointer& pointer) override
    {
        if (interactable)
            onSelect();
        NavigationItem::OnPointerClick(pointer);
    }
};

}  // namespace Corvane::Tumbra2
