#pragma once

#include "engine/widgets/graphics/Picture.h"
#include "engine/widgets/text/Label.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// A coloured chip with an icon, a text or both. Its object also has a `Row` and a `LocalizedText`.
class UITag final : public Behaviour {
public:
    std::string text;
    std::shared_ptr<Sprite> icon;
    Color textAndIconColor = Color::White;
    Color bgColor = Color::Black;
    Ref<Label> textComponent;
    Ref<Picture> iconComponent;
    Ref<Picture> bgComponent;

    static void Describe(Contract<UITag>& contract);

    void RefreshAll();
    /// The `LocalizedText` calls this.
    void LocalizeText(const std::string& localizedText);
    /// Has it fetch its string again.
    void UpdateLocalize() { Object().Get<LocalizedText>().Refresh(); }

private:
    void OnCreate() override { RefreshAll(); }
};

}  // namespace Corvane::Tumbra2
