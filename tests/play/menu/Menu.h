#pragma once

#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "play/Play.h"
#include "support/ScriptedStore.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

/// Plays from the logo on, by touch.
class Menu : public Play {
protected:
    Testing::ScriptedStore* store = nullptr;

    void Start(GameOptions options = {})
    {
        Launch(std::move(options));
        store = &Testing::ScriptedStore::Install(Host::Current());
    }

    /// Taps each as soon as it is ready.
    void Tap(std::initializer_list<std::string_view> names)
    {
        for (const std::string_view name : names)
            Do(fmt::format("until visible {0}\n tap {0}", name));
    }

    /// A first start, up to the unlocked main panel.
    void LogIn(GameOptions options = {})
    {
        Start(std::move(options));
        Tap({"NoticeClose", "Login"});
        Do("until visible Play");
    }

    /// A later start, up to the unlocked main panel.
    void Restart()
    {
        Start();
        Do("until visible Play");
    }

    static bool Shows(std::string_view name) { return FindShownWidget(name).has_value(); }
    static std::string TextOf(std::string_view name) { return FindShownWidget(name).value().text; }

    /// As fractions of the screen.
    static Vector2 PlaceOf(std::string_view name)
    {
        return Canvas::Screen().FractionOf(FindShownWidget(name).value().area.Center());
    }

    std::ptrdiff_t TimesLogged(std::string_view line) const { return std::ranges::count(log.lines, line); }
};

}  // namespace Corvane::Tumbra2
