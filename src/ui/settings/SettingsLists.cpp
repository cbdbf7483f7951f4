/*
 * Serves lists whose elements are held from top to bottom. One behaviour moves the scrollbar when
 * an element is selected; the other rebuilds the links by which selection moves between
 * neighbours. They share no state, so each needs the full list in the right order.
 */
#include "ui/settings/SettingsLists.h"

namespace Corvane::Tumbra2::Settings {

void AutoScrollList::Start()
{
    for (int index = 0; const auto& element : settingsElements)
        element->onSelect.Add(this, [this, index = index++] { ScrollTo(index); });
}

void AutoScrollList::ScrollTo(int index) const
{
    // With five elements `last` is 4, so index 1 glides to 0.75, the first to 1 and the last to 0.
    const auto last = static_cast<float>(settingsElements.size()) - 1;
    if (scrollbar->Object().IsActive())
        scrollbar->GlideTo(1 - InverseLerp(0, last, static_cast<float>(index)));
}

void AutoScrollList::Describe(Contract<AutoScrollList>& contract)
{
    contract.Member("settingsElements", &AutoScrollList::settingsElements)
        .Member("scrollbar", &AutoScrollList::scrollbar);
}

void SortNavigation::Sort()
{
    SettingsElement* above = nullptr;
    for (const auto& element : settingsElements) {
        // The downward link is cleared here and set when the next element is visited, so the last
        // one keeps null and the list does not wrap around.
        element->selectOnDown = element->selectOnLeft = element->selectOnRight = nullptr;
        element->selectOnUp = above;
        if (above)
            above->selectOnDown = element.Get();
        above = element.Get();
    }
}

void SortNavigation::Describe(Contract<SortNavigation>& contract)
{
    contract.Member("settingsElements", &SortNavigation::settingsElements).Action("Sort", &SortNavigation::Sort);
}

}  // namespace Corvane::Tumbra2::Settings
