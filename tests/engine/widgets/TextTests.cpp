/*
 * Checks the way from markup to broken lines, and the tables that labels take their strings from.
 * Wrapped runs markup through RichText, ShapedText and Wrap and returns the lines as plain text,
 * so a case can state its breaks directly. The localization tests write small tables into the
 * content of a TestScreen and count what is logged. The last one reads the shipped tables instead.
 */
#include "engine/widgets/text/Label.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

using Testing::TestScreen;
using Lines = std::vector<std::string>;

Lines Wrapped(std::string_view markup, float ems)
{
    // At a size of 1000 a full-width character is 1000 wide, so a width of 3 ems holds three of
    // them.
    const RichText text = RichText::Parse(markup, {.size = 1000});
    const ShapedText shaped(text);
    // Lines are ranges of glyphs, but text is cut by bytes. The end of the last line lies one past
    // the last glyph and maps to the end of the text.
    const auto byteOf = [&](std::size_t glyph) {
        return glyph < shaped.Glyphs().size() ? shaped.Glyphs()[glyph].byte : text.plain.size();
    };
    Lines lines;
    for (const ShapedText::Line& line : shaped.Wrap(ems * 1000).lines)
        lines.push_back(text.plain.substr(byteOf(line.begin), byteOf(line.end) - byteOf(line.begin)));
    return lines;
}

TEST(RichText, TagsNestAndAnythingElseStays)
{
    // The bold and color tags close in the wrong order and still count. An unknown tag, a negative
    // size and a lone bracket stay in the text.
    const RichText text =
        RichText::Parse("a<size=50%><b>b<color=#ff0000>c</b></color></size>1<2 <x><size=-1><", {.size = 40});
    EXPECT_EQ(text.plain, "abc1<2 <x><size=-1><");
    ASSERT_EQ(text.spans.size(), 4u);
    // 50% of the 40 that the text starts with.
    EXPECT_EQ(text.spans[1].style, (TextStyle{20, true}));
    EXPECT_EQ(text.spans[2].style, (TextStyle{20, true, Color{1, 0, 0}}));
    EXPECT_EQ(text.spans[3].style, TextStyle{40});
}

TEST(ShapedText, BreaksLinesAsEachScriptDoes)
{
    EXPECT_EQ(Wrapped("one two three", 4), (Lines{"one two ", "three"}));
    // An empty line is a line of its own, and a line break belongs to the line it ends.
    EXPECT_EQ(Wrapped("one\n\ntwo", 99), (Lines{"one\n", "\n", "two"}));
    // A word too long for the width is broken inside: two digits fit into 1.2 ems, three do not.
    EXPECT_EQ(Wrapped("00000", 1.2f), (Lines{"00", "00", "0"}));
    // Three characters would fit, but the stop would then begin the second line, so the one before
    // it moves down too.
    EXPECT_EQ(Wrapped("一二三。四", 3), (Lines{"一二", "三。四"})) << "A full stop never begins a line";
    // The first character of the word would fit as well, but the word goes down whole with its
    // reading.
    EXPECT_EQ(Wrapped("一二<ruby=ふうしゃ>風車</ruby>四", 3), (Lines{"一二", "風車四"}))
        << "A reading stays over its word";
}

TEST(Localization, LabelsFollowTheLanguageWhichIsRememberedAndFallsBackOnEnglish)
{
    TestScreen screen;
    screen.content.Write("Strings/en/Test.json", R"({"Play": "Play", "Quit": "Quit"})");
    screen.content.Write("Strings/ja/Test.json", R"({"Play": "プレイ"})");
    screen.Show(R"({"name": "A", "behaviours": {"Label": {"key": "Test/Play"}}})");
    EXPECT_EQ(Localization::Preferred().name, "English");

    Localization::Select(Localization::LocaleOf("ja"));
    // The label was shown before the change and takes the new string without being loaded again.
    EXPECT_EQ(screen.Object("A").Get<Label>().text, "プレイ");
    // The Japanese table lacks this entry, so the English one answers, and nothing is logged.
    EXPECT_EQ(Localization::Text("Test/Quit"), "Quit");
    EXPECT_EQ(Localization::Text("Test/Lost"), "Test/Lost");
    // An entry found in no table gives back its own key. Asking again must not log it again.
    Localization::Text("Test/Lost");
    EXPECT_EQ(screen.log.errors.size(), 1u);

    // The choice has to come back from what was stored, as nothing is selected after the restart.
    screen.Restart();
    EXPECT_EQ(Localization::Preferred().name, "日本語");
}

TEST(Localization, ADamagedTableIsLoggedOnceInPlaceOfEachOfItsStrings)
{
    TestScreen screen;
    screen.content.Write("Strings/en/Cut.json", R"({"Play": "Pl)");
    // Three requests, one of them repeated, and a single error for the table they share.
    for (const char* entry : {"Cut/Play", "Cut/Quit", "Cut/Play"})
        EXPECT_EQ(Localization::Text(entry), entry);
    ASSERT_EQ(screen.log.errors.size(), 1u);
    // Searching backwards from position 0 finds the prefix at the start or not at all. The column
    // is left open.
    EXPECT_EQ(screen.log.errors[0].rfind("Strings/en/Cut.json: parse error at line 1, column ", 0), 0u)
        << screen.log.errors[0];
}

TEST(Localization, EveryShippedStringIsInEveryLanguageAndHasItsGlyphs)
{
    TestScreen screen;
    const std::string english = "Strings/en";
    for (const std::string& table : Resources::List(english, ".json")) {
        const Json original = Resources::ReadJson(table);
        for (const Locale& locale : Localization::Locales()) {
            Localization::Select(locale);
            // Puts another code in place of the English one: "Strings/en/A.json" loses its first
            // 10 characters and becomes "Strings/ja/A.json".
            const Json entries = Resources::ReadJson("Strings/" + locale.code + table.substr(english.size()));
            // The English keys are the measure. A key found just in another language goes
            // unnoticed.
            for (const auto& [key, unused] : original.AsObject()) {
                SCOPED_TRACE(fmt::format("{} of {} in {}", key, table, locale.code));
                // Ends the test at the first missing key, before At is asked for it.
                ASSERT_TRUE(entries.Find(key));
                const ShapedText shaped(RichText::Parse(entries.At(key).AsString(), {}));
                // Glyph 0 stands for a character the font does not have. It is accepted for
                // blanks, which draw nothing.
                for (const ShapedText::Glyph& glyph : shaped.Glyphs())
                    EXPECT_TRUE(glyph.id != 0 || glyph.isBlank);
            }
        }
    }
}

}  // namespace
}  // namespace Corvane::Engine
