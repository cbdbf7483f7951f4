/*
 * Copies the tag's authored values onto its three components and lays the chip out again. This
 * happens at creation and whenever a localized text arrives; code that changes a field itself must
 * call `RefreshAll` for it to show.
 */
#include "ui/framework/controls/UITag.h"

#include "engine/widgets/layout/Layouts.h"

namespace Corvane::Tumbra2 {

constexpr float PaddingBeforeIcon = 8;
constexpr float PaddingBeforeText = 18;

void UITag::Describe(Contract<UITag>& contract)
{
    contract.Member("text", &UITag::text)
        .Member("icon", &UITag::icon)
        .Member("textAndIconColor", &UITag::textAndIconColor)
        .Member("bgColor", &UITag::bgColor)
        .Member("textComponent", &UITag::textComponent)
        .Member("iconComponent", &UITag::iconComponent)
        .Member("bgComponent", &UITag::bgComponent)
        .Action("LocalizeText", &UITag::LocalizeText);
}

void UITag::RefreshAll()
{
    bgComponent->color = bgColor;

    iconComponent->sprite = icon;
    iconComponent->color = textAndIconColor;
    // A missing icon or an empty text switches its object off, and the left padding follows the
    // icon: 8 with one, 18 without.
    iconComponent->Object().SetActive(icon != nullptr);
    Object().Get<Row>().padding.left = icon ? PaddingBeforeIcon : PaddingBeforeText;

    textComponent->text = text;
    textComponent->color = textAndIconColor;
    textComponent->Object().SetActive(!text.empty());

    // Comes last, since the padding, the text and the active objects all bear on the layout.
    Rect::Of(*this).LayOut();
}

void UITag::LocalizeText(const std::string& localizedText)
{
    text = localizedText;
    RefreshAll();
}

}  // namespace Corvane::Tumbra2
