#pragma once

#include "engine/widgets/graphics/Graphic.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// The colours that code asks for by name, from "UI/Theme.json". Each difficulty has one.
struct UITheme {
    OrderedMap<std::string, Color> colors;

    static void Describe(Contract<UITheme>& contract) { contract.Member("colors", &UITheme::colors); }
    static std::shared_ptr<UITheme> LoadResource(const std::string& path)
    {
        return Resources::LoadRecord<UITheme>(path);
    }

    /// Throws `KeyNotFoundError` for an unknown name.
    static Color ColorOf(std::string_view name) { return Resources::Load<UITheme>("UI/Theme")->colors.At(name); }
};

/// Gives its object's graphic a colour of the theme. The graphic keeps its own alpha.
class ThemeColor final : public Behaviour {
public:
    static void Describe(Contract<ThemeColor>& contract) { contract.Member("name", &ThemeColor::_name); }

    void SetColor(std::string_view name)
    {
        Color& color = Object().Get<Graphic>().color;
        color = UITheme::ColorOf(name).WithAlpha(color.a);
        _name = name;
    }

private:
    void OnCreate() override { SetColor(_name); }

    std::string _name = "Text";
};

}  // namespace Corvane::Tumbra2
