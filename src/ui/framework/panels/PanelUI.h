#pragma once

#include "ui/framework/navigation/NavigationPage.h"
#include "ui/framework/panels/UIElementBase.h"

namespace Corvane::Tumbra2 {

/// One screen of a set, such as the pause menu. It takes pointers only while it is wholly shown.
class PanelUI final : public UIElementBase {
public:
    Ref<NavigationPage> navigationPage;  ///< Optional.

    static void Describe(Contract<PanelUI>& contract);

    float Alpha() const override;
    void SetAlpha(float alpha) override;

    void OpenPanel(bool instant);
    void ClosePanel(bool instant);
};

}  // namespace Corvane::Tumbra2
