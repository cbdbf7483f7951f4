/*
 * Finds the text of an entry such as "Levels/Level01" in the string tables of the selected locale,
 * then in those of the first locale. Tables are loaded through Resources by locale and by the part
 * of the name before the slash. The selected locale is a pointer into the fixed list of Locales,
 * shared by the whole program; Select sets it and stores its code in the host's preferences, where
 * Preferred looks first.
 */
#include "engine/widgets/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Resources.h"

#include <set>

namespace Corvane::Engine {
namespace {

/// A missing or damaged file makes an empty table. What is wrong with a damaged one is logged once, in place of each
/// of its strings.
struct StringTable {
    Json entries;
    bool isDamaged = false;

    static std::shared_ptr<StringTable> LoadResource(const std::string& path)
    {
        auto table = std::make_shared<StringTable>();
        try {
            // A missing file is no error here and leaves the table empty; a DataError from reading
            // one that exists marks the table as damaged.
            if (Resources::Locate(path, ".json"))
                table->entries = Resources::ReadJson(path);
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
            table->isDamaged = true;
        }
        return table;
    }
};

constexpr std::string_view PreferenceKey = "SelectedLocale";

const Locale* selected = nullptr;

std::shared_ptr<StringTable> TableOf(const Locale& locale, std::string_view entry)
{
    return Resources::Load<StringTable>(fmt::format("Strings/{}/{}", locale.code, entry.substr(0, entry.find('/'))));
}

std::optional<std::string> Lookup(const Locale& locale, std::string_view entry)
{
    // The first slash splits the name: "Menu/Audio/Volume" is the key "Audio/Volume" in the table
    // Menu. Without a slash, npos + 1 is 0 and the whole name is both table and key.
    const Json* text = TableOf(locale, entry)->entries.Find(entry.substr(entry.find('/') + 1));
    return text && text->IsString() ? std::optional(text->AsString()) : std::nullopt;
}

/// "zh_TW" gives "zh-Hant", and "es_MX" gives "es".
std::string CodeOfSystemLanguage(const std::string& language)
{
    if (language == "zh_TW" || language == "zh_HK" || language == "zh_MO")
        return "zh-Hant";
    // A language without a country has no underscore, and is kept whole.
    return language.starts_with("zh") ? "zh-Hans" : language.substr(0, language.find('_'));
}

bool ReadCode(Locale& locale, const Json& json)
{
    if (json.IsString())
        locale = Localization::LocaleOf(json.AsString());
    return json.IsString();
}

bool ReadEntry(LocalizedString& text, const Json& json)
{
    if (json.IsObject())
        return false;  // The record's own form.
    if (!json.IsString())
        throw DataError("expected the name of a string, such as \"Levels/Level01\", found {}", json.Text());
    text.entry = json.AsString();
    return true;
}

}  // namespace

void Locale::Describe(Contract<Locale>& contract)
{
    contract.Member("code", &Locale::code).Member("name", &Locale::name).Shorthand<ReadCode>();
}

void LocalizedString::Describe(Contract<LocalizedString>& contract)
{
    contract.Member("entry", &LocalizedString::entry).Shorthand<ReadEntry>();
}

std::string LocalizedString::Text() const
{
    return IsEmpty() ? std::string() : Localization::Text(entry);
}

namespace Localization {

const std::vector<Locale>& Locales()
{
    // English must stay first: the first locale is the default when none is selected or preferred,
    // and the fallback for missing strings.
    static const std::vector<Locale> locales{
        {"en", "English"}, {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}, {"ja", "日本語"}, {"es", "Spanish"}};
    return locales;
}

const Locale& LocaleOf(std::string_view code)
{
    for (const Locale& locale : Locales())
        if (locale.code == code)
            return locale;
    throw DataError("there is no locale '{}'", code);
}

const Locale& Selected()
{
    return selected ? *selected : Locales().front();
}

void Select(const Locale& locale)
{
    const Locale& before = Selected();
    // Points into the list and not at the argument, which may be short-lived. An unknown code
    // throws here, before anything changes.
    selected = &LocaleOf(locale.code);
    if (Host* host = Host::Find(); host && host->preferences.GetString(PreferenceKey) != locale.code)
        host->preferences.SetString(PreferenceKey, locale.code);
    // Both are addresses in the same list, so choosing the current locale again calls nobody,
    // though its code may just have been stored.
    if (selected != &before)
        OnLocaleChanged()(*selected);
}

const Locale& Preferred()
{
    // The stored choice comes before the system's language. A code that is not in the list is
    // passed over, so with nothing stored "fr_FR" ends at English.
    if (const Host* host = Host::Find())
        for (const auto& code :
             {host->preferences.GetString(PreferenceKey), CodeOfSystemLanguage(host->SystemLanguage())})
            for (const Locale& locale : Locales())
                if (locale.code == code)
                    return locale;
    return Locales().front();
}

CallbackList<const Locale&>& OnLocaleChanged()
{
    static CallbackList<const Locale&> event;
    return event;
}

std::string Text(std::string_view entry)
{
    for (const Locale* locale : {&Selected(), &Locales().front()})
        if (std::optional<std::string> text = Lookup(*locale, entry))
            return std::move(*text);

    static std::set<std::string> reported;
    const bool isSaid = TableOf(Selected(), entry)->isDamaged || TableOf(Locales().front(), entry)->isDamaged;
    // emplace tells whether the name is new, so a missing string is logged once, even when the
    // locale changes in between.
    if (!isSaid && reported.emplace(entry).second)
        Log::Error("There is no string '{}'", entry);
    return std::string(entry);
}

std::optional<std::string> CheckEnglish(std::string_view entry)
{
    const Locale& english = Locales().front();
    if (Lookup(english, entry) || TableOf(english, entry)->isDamaged)  // A damaged table has said so once.
        return std::nullopt;
    return fmt::format("there is no string '{}' in Strings/{}/{}.json", entry, english.code,
                       entry.substr(0, entry.find('/')));
}

}  // namespace Localization
}  // namespace Corvane::Engine
