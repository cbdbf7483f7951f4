#pragma once

#include "engine/core/CallbackList.h"
#include "engine/serial/Contract.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {

/// A language that the game speaks. Authored as its code.
struct Locale {
    std::string code;  ///< Its folder under "Strings", such as "zh-Hans".
    std::string name;  ///< Such as "简体中文".

    static void Describe(Contract<Locale>& contract);
    bool operator==(const Locale&) const = default;
};

/// Points at an entry of a string table. Authored as "Table/Key".
struct LocalizedString {
    std::string entry;

    static void Describe(Contract<LocalizedString>& contract);
    bool operator==(const LocalizedString&) const = default;

    bool IsEmpty() const { return entry.empty(); }
    /// In the selected language; empty when it points at nothing.
    std::string Text() const;
};

/// The table "Menu" of a locale is the file "Strings/<code>/Menu.json", an object of texts by key.
/// Tables are read when first asked for, so there is nothing to initialise.
namespace Localization {

/// English, the first, is selected at start, and stands in for whatever another locale lacks.
const std::vector<Locale>& Locales();
/// Throws `DataError` for an unknown code.
const Locale& LocaleOf(std::string_view code);

const Locale& Selected();
/// The choice is remembered in the preferences.
void Select(const Locale& locale);
/// The last choice, else the system's language, else English.
const Locale& Preferred();
/// Raised when another locale has been selected.
CallbackList<const Locale&>& OnLocaleChanged();

/// The text of "Table/Key". A missing entry is logged once and shows as its own name.
std::string Text(std::string_view entry);
/// What is wrong with an entry that English, which stands in for the others, lacks: "there is no string 'Tips01/Rol'
/// in Strings/en/Tips01.json". Null where English has it, or where its table is damaged, which is told once on its own.
/// Content is checked so when it loads, before it is shown.
std::optional<std::string> CheckEnglish(std::string_view entry);

}  // namespace Localization
}  // namespace Corvane::Engine
