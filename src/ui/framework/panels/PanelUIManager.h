#pragma once

#include "ui/framework/panels/PanelUI.h"

namespace Corvane::Tumbra2 {

/// Authored as the name of the panel.
struct PanelUIItem {
    Ref<PanelUI> panelUI;
};

/// A set of panels of which one is open.
class PanelUIManager final : public Behaviour {
public:
    std::vector<PanelUIItem> panels;
    int firstOpenPanel = 0;
    int currentPanelIndex = 0;
    CallbackList<int> onPageChanged;
    bool disableOpenPanel = false;  ///< While set, no panel is switched.

    static void Describe(Contract<PanelUIManager>& contract);

    /// The index is clamped to the list.
    void OpenPanelByIndex(int index, bool instant);
    /// Animated. Only this form raises `onPageChanged`, with the index as it was given.
    void OpenPanelByIndex(int index);
    void OpenPrevPage() { Turn(-1); }
    void OpenNextPage() { Turn(1); }

private:
    void Start() override;
    void Turn(int pages);
    int Clamped(int index) const;
};

/// Opens the first panel of its object's `PanelSwitcher` a frame after the start.
class DelayOpenFirstPage final : public Behaviour {
    void Start() override { StartRoutine(OpenFirstPage()); }
    Task<> OpenFirstPage();
};

}  // namespace Corvane::Tumbra2

template <>
struct Corvane::Engine::ShapeFor<Corvane::Tumbra2::PanelUIItem> : LinkShapeFor<Corvane::Tumbra2::PanelUIItem> {
    static void Read(Tumbra2::PanelUIItem& item, const Json& json, DocumentLinks* links)
    {
        ReadJson(ViewOf(item.panelUI), json, JsonStyle::Authored, links);
    }
};
