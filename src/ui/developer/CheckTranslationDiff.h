#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <map>

namespace Corvane::Tumbra2 {

/// One text that a translator has changed.
struct TranslationAccept {
    std::string table;
    std::string key;
    std::string locale;
    std::string oldStr;
    std::string newStr;
};

/// Compares a translator's table with the game's string tables, and lets the changes be taken one by one.
/// A record of the file has a key in its second field, the five languages from its fourth, and ends with ",###".
class CheckTranslationDiff final : public Behaviour {
public:
    std::string newTranslationPath;
    /// The tables behind the keys that begin "HotKeys/", "Items/", "Levels/", "UI/" and "Settings/".
    std::string hotKeys, items, levels, mainMenu, settings;

    std::vector<TranslationAccept> translationAccepts;  ///< Waiting for a decision.
    std::vector<TranslationAccept> deny;
    std::vector<TranslationAccept> missing;  ///< Their keys are not in the tables.

    void Check();
    /// These take a waiting change by its place. Accepting it writes it into its table's file.
    void Accept(int index);
    void Deny(int index);

    static OrderedMap<std::string, std::string> ReadCSV(const std::string& filePath, std::size_t valueIn);
    static std::vector<std::string> ParseLine(std::string_view line);
    /// Makes control characters and quotes visible, for the log.
    static std::string Unescape(std::string input);

    static void Describe(Contract<CheckTranslationDiff>& contract);

private:
    struct Language {
        const char* name;
        const char* locale;
    };

    void CheckEntry(std::string_view keyStart, Language language, const std::string& table, const std::string& pairKey,
                    const std::string& pairValue);
    TranslationAccept Take(int index);
};

}  // namespace Corvane::Tumbra2
