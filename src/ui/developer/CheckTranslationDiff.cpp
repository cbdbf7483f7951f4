/*
 * Compares a translator's file with the game's string tables and collects the texts that differ.
 * `Check` reads the file once for each language, and `CheckEntry` looks up each key's stored text
 * and queues a difference either as waiting for a decision or as missing from the tables. `Accept`
 * and `Deny` both remove a waiting change through `Take`, and only `Accept` writes to a table.
 * Each removal shifts the changes behind it, so an index is good only until the next decision.
 */
#include "ui/developer/CheckTranslationDiff.h"

#include "engine/host/Host.h"

#include <fstream>
#include <iterator>

namespace Corvane::Tumbra2 {

namespace {

constexpr std::size_t KeyField = 1;
constexpr std::size_t FirstLanguageField = 3;
constexpr std::size_t LoggedBytes = 500;

// Keeps empty pieces and returns at least one: "a,,b" split at "," gives "a", "" and "b". The
// separator must not be empty, as it would match at the start for ever and the loop would not end.
std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

// Works in one pass, so inserted text is not searched again. Each piece is followed by the
// replacement, the last one too, and the final `substr` cuts that surplus off.
std::string Replace(std::string_view text, std::string_view old, std::string_view replacement)
{
    std::string result;
    for (const std::string& piece : Split(text, old))
        result.append(piece).append(replacement);
    return result.substr(0, result.size() - replacement.size());
}

std::string Trim(const std::string& text)
{
    constexpr const char* Space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Space);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

std::string TablePath(std::string_view locale, std::string_view table)
{
    return fmt::format("Strings/{}/{}", locale, table);
}

/// Empty where the table lacks the key.
std::optional<std::string> GetTranslation(std::string_view locale, std::string_view table, const std::string& key)
{
    // An empty key counts as present with an empty text, not as missing. A pair whose key is just
    // "UI/" ends up here, and `Accept` later turns such a change down.
    if (key.empty()) {
        Log::Info("Empty Key");
        return "";
    }
    // A table without a file is treated like one that lacks the key, so its texts are reported as
    // missing.
    if (!Resources::Locate(TablePath(locale, table), ".json"))
        return std::nullopt;
    const Json texts = Resources::ReadJson(TablePath(locale, table));
    return texts.Find(key) ? std::optional(texts.At(key).AsString()) : std::nullopt;
}

}  // namespace

void CheckTranslationDiff::Check()
{
    constexpr Language Languages[] = {
        {"EN", "en"}, {"ZHCN", "zh-Hans"}, {"ZHTW", "zh-Hant"}, {"JA", "ja"}, {"ES", "es"}};
    const std::pair<std::string_view, const std::string&> groups[] = {
        {"HotKeys/", hotKeys}, {"Items/", items}, {"Levels/", levels}, {"UI/", mainMenu}, {"Settings/", settings}};

    Log::Info("Start Check Translations");
    // `field++` runs once for each language, not for each text: EN reads field 3, ZHCN field 4,
    // and so on to ES at 7. The order of `Languages` must therefore match the order of the file's
    // columns.
    for (std::size_t field = FirstLanguageField; const Language language : Languages)
        for (const auto& [key, text] : ReadCSV(newTranslationPath, field++))
            for (const auto& [keyStart, table] : groups)
                if (key.starts_with(keyStart))
                    CheckEntry(keyStart, language, table, key, text);
}

void CheckTranslationDiff::CheckEntry(std::string_view keyStart, Language language, const std::string& table,
                                      const std::string& pairKey, const std::string& pairValue)
{
    const std::string key = Replace(pairKey, keyStart, "");
    const std::optional<std::string> stored = GetTranslation(language.locale, table, key);
    // A missing key is compared as an empty text, so it is passed over if the new text is empty
    // too. `stored` itself still tells the two cases apart when the list is chosen below.
    const std::string oldText = stored.value_or("");
    if (oldText == pairValue)
        return;
    Log::Info("{}-{}Key: [<color=orange>{}</color>], Old Value: [<color=red>{}</color>], New Value: "
              "[<color=green>{}</color>]",
              language.name, keyStart, key, Unescape(oldText), Unescape(pairValue));
    (stored ? translationAccepts : missing).push_back({table, key, language.locale, oldText, pairValue});
}

void CheckTranslationDiff::Accept(int index)
{
    // The change leaves the waiting list before its key is looked at, so one with an empty key is
    // dropped, not kept.
    const TranslationAccept change = Take(index);
    if (change.key.empty())
        return Log::Info("Empty Key");
    const std::string path = TablePath(change.locale, change.table);
    // The table is read afresh each time, because the whole file is written back and changes
    // accepted earlier must stay in it.
    Json texts = Resources::ReadJson(path);
    texts[change.key] = change.newStr;
    Host::Current().storage.WriteAtomically(Require(Resources::Locate(path, ".json")),
                                            texts.Text(Json::Layout::Indented) + "\n");
}

void CheckTranslationDiff::Deny(int index)
{
    deny.push_back(Take(index));
}

TranslationAccept CheckTranslationDiff::Take(int index)
{
    // Copied out first, since `erase` destroys the element. After index 1 is taken, the change
    // that was at 2 is at 1.
    TranslationAccept change = At(translationAccepts, index);
    translationAccepts.erase(translationAccepts.begin() + index);
    return change;
}

OrderedMap<std::string, std::string> CheckTranslationDiff::ReadCSV(const std::string& filePath, std::size_t valueIn)
{
    // Binary mode hands over the bytes as they are, so line ends look the same to the code on each
    // platform.
    std::ifstream file(filePath, std::ios::binary);
    if (!file)
        throw DataError("Cannot read '{}'", filePath);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    Log::Info("{}", Unescape(text.substr(0, LoggedBytes)));

    // Carriage returns go first, or a file with Windows line ends would never match ",###\n". As
    // records end at this marker and not at a line break, a text may span several lines.
    const std::vector<std::string> records = Split(Replace(text, "\r", ""), ",###\n");
    Log::Info("Line Count: {}", records.size());
    OrderedMap<std::string, std::string> texts;
    for (const std::string& record : records) {
        const std::vector<std::string> fields = ParseLine(record);
        // Value field 3 needs at least four fields. This also skips the empty piece that follows
        // the last marker, which the record count logged above includes.
        if (fields.size() <= std::max(valueIn, KeyField))
            continue;
        // A repeated key stops the whole read, as there is no telling which of its texts is meant.
        if (texts.Contains(fields[KeyField]))
            throw DataError("The key '{}' stands twice in '{}'", fields[KeyField], filePath);
        texts[fields[KeyField]] = fields[valueIn];
    }
    return texts;
}

std::vector<std::string> CheckTranslationDiff::ParseLine(std::string_view line)
{
    // Starts with one field, so even an empty line gives one empty field.
    std::vector<std::string> fields(1);
    bool isQuoted = false;
    for (const char character : line) {
        // A quote only switches the state and is not stored: `a,"b,c",d` gives "a", "b,c" and "d".
        if (character == '"')
            isQuoted = !isQuoted;
        else if (character == ',' && !isQuoted)
            fields.emplace_back();
        else
            fields.back() += character;
    }
    // Blanks are trimmed after the quotes are gone, so those just inside quotes are lost as well.
    for (std::string& field : fields)
        field = Trim(field);
    return fields;
}

std::string CheckTranslationDiff::Unescape(std::string input)
{
    constexpr std::pair<std::string_view, std::string_view> Replacements[] = {
        {R"(\n)", R"(\\n)"}, {R"(\t)", R"(\\t)"}, {R"(\r)", R"(\\r)"}, {R"(\")", R"(\\\")"}, {"\"", R"(\")"},
        {"\n", R"(\n)"},     {"\t", R"(\t)"},     {"\r", R"(\r)"},     {"\"", R"(\")"}};
    // Each replacement works on the result of the one before. A written-out `\n` gets its second
    // backslash before real line breaks become `\n`, so the two stay distinct in the log.
    for (const auto& [old, replacement] : Replacements)
        input = Replace(input, old, replacement);
    return input;
}

// Registers the file path, the table names and the three actions. The result lists are not members
// of the contract.
void CheckTranslationDiff::Describe(Contract<CheckTranslationDiff>& contract)
{
    using Checker = CheckTranslationDiff;
    contract.Member("newTranslationPath", &Checker::newTranslationPath)
        .Member("hotKeys", &Checker::hotKeys)
        .Member("items", &Checker::items)
        .Member("levels", &Checker::levels)
        .Member("mainMenu", &Checker::mainMenu)
        .Member("settings", &Checker::settings)
        .Action("Check", &Checker::Check)
        .Action("Accept", &Checker::Accept)
        .Action("Deny", &Checker::Deny);
}

}  // namespace Corvane::Tumbra2
