/*
 * Extends a button with a link and a callback list for each of four directions, which authored
 * data can fill in. The links are plain data here: `NavigationManager::Navigate` has an empty body
 * and does not follow them.
 */
#pragma once

#include "engine/widgets/controls/Button.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

enum class NavigationDirection { Up, Down, Left, Right };

/// A control that knows its neighbours on a page.
class NavigationItem : public Button {
public:
    // Each link goes one way. Setting `selectOnRight` on one item does not set `selectOnLeft` on
    // its neighbour.
    Ref<NavigationItem> selectOnUp;
    Ref<NavigationItem> selectOnDown;
    Ref<NavigationItem> selectOnLeft;
    Ref<NavigationItem> selectOnRight;
    CallbackList<> onNavigateUp;
    CallbackList<> onNavigateDown;
    CallbackList<> onNavigateLeft;
    CallbackList<> onNavigateRight;

    static void Describe(Contract<NavigationItem>& contract)
    {
        contract.Base<Button>()
            .Member("selectOnUp", &NavigationItem::selectOnUp)
            .Member("selectOnDown", &NavigationItem::selectOnDown)
            .Member("selectOnLeft", &NavigationItem::selectOnLeft)
            .Member("selectOnRight", &NavigationItem::selectOnRight)
            .Member("onNavigateUp", &NavigationItem::onNavigateUp)
            .Member("onNavigateDown", &NavigationItem::onNavigateDown)
            .Member("onNavigateLeft", &NavigationItem::onNavigateLeft)
            .Member("onNavigateRight", &NavigationItem::onNavigateRight);
    }

    bool NavigationItemInteractable() const { return interactable; }
    // Goes through the button's setter instead of writing `interactable`, which the getter reads
    // directly.
    void SetNavigationItemInteractable(bool isInteractable) { SetInteractable(isInteractable); }

protected:
    // Protected, so that an item exists only as part of a derived control.
    NavigationItem() = default;
};

}  // namespace Corvane::Tumbra2
