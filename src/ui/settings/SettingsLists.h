#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "ui/framework/controls/MenuButton.h"

namespace Corvane::Tumbra2::Settings {

/// Scrolls a list to whichever of its elements is selected.
class AutoScrollList final : public Behaviour {
public:
    std::vector<Ref<SettingsElement>> settingsElements;
    Ref<Scrollbar> scrollbar;

    static void Describe(Contract<AutoScrollList>& contract);

    void ScrollTo(int index) const;

private:
    void Start() override;
};

/// For authoring tools: links the elements of a list to those above and below them.
class SortNavigation final : public Behaviour {
public:
    std::vector<Ref<SettingsElement>> settingsElements;

    static void Describe(Contract<SortNavigation>& contract);

    void Sort();
};

}  // namespace Corvane::Tumbra2::Settings
