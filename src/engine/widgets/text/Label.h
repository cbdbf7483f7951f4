#pragma once

#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/localization/Localization.h"
#include "engine/widgets/text/ShapedText.h"

namespace Corvane::Engine {

/// Rich text in a rectangle. Its fields may be changed at any time; it is shaped again only when they have.
class Label : public Graphic, public Measurable {
public:
    std::string text;
    LocalizedString key;  ///< When set, it gives `text` at creation and at every change of language.
    float size = 36;
    bool bold = false;
    Anchor align = Anchor::Center;
    Insets padding;
    bool wrap = false;
    bool shrink = true;  ///< Gets smaller, down to half its size, where it would not fit.
    bool rich = true;    ///< When false, tags are shown as they are.
    float lineSpacing = 1;
    float letterSpacing = 0;  ///< Ems.
    Color shadow = Color::Clear;

    static void Describe(Contract<Label>& contract);

    /// Shows this in every language.
    void SetText(const std::string& newText);

    /// Without its tags.
    const std::string& PlainText();
    const ShapedText& Shaped();
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool IsBlank() const override { return text.empty(); }

protected:
    void OnCreate() override;
    void Build(WidgetMeshes& meshes) override;

private:
    /// All that the shaping depends on.
    struct Source {
        std::string text;
        TextStyle style;
        bool rich = true;
        float letterSpacing = 0;
        const Font* font = nullptr;

        bool operator==(const Source&) const = default;
    };

    struct Fitted {
        ShapedText::Block block;
        float scale = 1;
    };

    void Localize();
    ShapedText::Block WrapIn(float width);
    Fitted FitInto(Vector2 room);

    Source _source;
    std::string _plain;
    ShapedText _shaped;
};

/// Hands a localized string to an event: when it is enabled, and whenever the language changes while it is.
class LocalizedText final : public Behaviour {
public:
    LocalizedString key;
    CallbackList<const std::string&> onText;

    static void Describe(Contract<LocalizedText>& contract);

    /// Raises `onText`, unless there is no key.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override { Localization::OnLocaleChanged().Remove(this); }
};

}  // namespace Corvane::Engine
