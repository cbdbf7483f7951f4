/*
 * Plays level 1 with and without the developer option and checks what the tools leave behind. The
 * tests steer the game with Do commands, then look at files in the data folder, at the captured
 * log lines or at objects in the scene. Where a tool reports through the log, the captured lines
 * are cleared first, so that what the start of the level wrote cannot satisfy the check. The
 * translation test calls its checker directly and works on tables that it has written itself.
 */
#include "LevelPlay.h"
#include "engine/render/resources/Image.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Label.h"
#include "ui/developer/CheckTranslationDiff.h"
#include "ui/developer/SmallTools.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Developer = LevelPlay;

std::string Read(const std::filesystem::path& file)
{
    return FileOperations().Read(file).value();
}

TEST_F(Developer, APlayerSeesNoneOfTheTools)
{
    Enter(1);
    // F5 opens the screenshot mode for a developer, as the next test shows; here the level must
    // simply play on.
    Do("key F5\nframes 10");
    EXPECT_TRUE(Running().IsPlaying());
    EXPECT_THAT(Do("ui").Text(), Not(HasSubstr("FPSLimit")));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Log"));
}

TEST_F(Developer, TheScreenshotModeWritesTheLevelInTwoSizes)
{
    // The display is far smaller than either picture, so the sizes expected below cannot come from
    // the window.
    Launch({.host = {.display = DisplayMode::Offscreen, .size = {320, 180}, .isDeveloper = true}, .level = 1});
    Do("draw off\nuntil state EnableTimer\nframes 120\ndraw on\nkey F5\nuntil state ScreenshotMode\nkey Enter\nframes "
       "5");

    std::vector<int> widths;
    for (const auto& file : std::filesystem::directory_iterator(data.Path() / "Screenshots")) {
        const Image picture = Image::Decode(Read(file));
        // emplace_back returns the new element, so the width is collected and named in one step.
        const int width = widths.emplace_back(picture.Width());
        // The height follows from 16:9: 1920 gives "[1920x1080]" and 3840 gives "[3840x2160]". The
        // doubled braces reach the expression as {13}, so fourteen digits follow, the first of
        // them a 2.
        EXPECT_THAT(file.path().filename().string(),
                    MatchesRegex(fmt::format(R"(\[{}x{}\]2[0-9]{{13}}\.png)", width, width * 9 / 16)));
        EXPECT_NE(picture.Sample({0.5f, 0.5f}), picture.Sample({0.05f, 0.5f}));  // The ball, and the clouds.
    }
    // A directory is listed in no fixed order, so the widths are compared without one.
    EXPECT_THAT(widths, testing::UnorderedElementsAre(1920, 3840));
    Do("draw off\nkey Escape\nuntil state EnableTimer");
}

TEST_F(Developer, TheLogTheTimesAndTheTestOptionsAct)
{
    Enter(1, {.host = {.isDeveloper = true}});
    Log::Info("Plain");
    Log::Warning("Careful");
    EXPECT_THAT(Read(data.Path() / "Log/log.txt"), testing::EndsWith("[Log] Plain\n\n[Warning] Careful\n\n"));
    // On the screen the warning is marked by colour, where the file has the word in brackets.
    EXPECT_THAT(Scenes::FindObject("LogCanvas")->FindBelow<Label>()->text, HasSubstr("Plain\n<color=red>Careful"));

    Do("frames 100\ntap FPSLimit-240");
    EXPECT_EQ(Host::Current().targetFrameRate, 240);

    log.lines.clear();
    Running().CallDeath();
    Do("until state EnableTimer");
    EXPECT_THAT(log.lines, Contains(HasSubstr("TotalReloadTime: ")));
}

TEST_F(Developer, TheFrameCounterAndTheCharacterCollectorReportOncePerSecond)
{
    Enter(1, {.host = {.isDeveloper = true}});
    Scenes::FindObject("LogCanvas")->SetActive(false);  // Else the collector would find its own words there.
    Scenes::FindObject("FrameCounter")->Add<CharCollector>();
    log.lines.clear();
    // Two and a half seconds, so a second report falls due, yet one line is expected below: by
    // then no character is new.
    Do("frames 250");  // At 100 frames a second.
    EXPECT_EQ(Scenes::FindObject("FrameCounter")->Get<Label>().text, "100");

    // The heading's characters are new once; digits, letters and the degree sign never are.
    std::vector<std::string> found;
    std::ranges::copy_if(log.lines, std::back_inserter(found),
                         [](const std::string& line) { return line.starts_with("本次新增字符: "); });
    ASSERT_EQ(found.size(), 1);
    EXPECT_THAT(found[0], HasSubstr("第"));
    EXPECT_THAT(found[0], Not(HasSubstr("°")));
    EXPECT_THAT(found[0], Not(HasSubstr("0")));
}

TEST_F(Developer, TheTranslationCheckerFindsWhatDiffersFromTheShippedTables)
{
    Enter(1);
    // The first row repeats the shipped text for four locales and differs in the Spanish column
    // alone, which makes the single entry to accept. The second row has a key that no table knows,
    // and its five texts make the five missing ones.
    std::string record = "1,Levels/Level01,note";
    for (const char* locale : {"en", "zh-Hans", "zh-Hant", "ja"})
        record += "," + Resources::ReadJson(fmt::format("Strings/{}/Levels", locale)).At("Level01").AsString();
    // The Spanish text is quoted because it contains a comma. The rows end differently, one with a
    // carriage return and one without, and both must be read.
    data.Write("New.csv", record + ",\"Luz, al fin\",###\r\n2,Levels/Nowhere,,a,b,c,d,e,###\n");
    // Accept writes into this copy, where the result is read back below.
    content.Write("Strings/es/Levels.json", Resources::ReadJson("Strings/es/Levels").Text());

    auto& checker = SceneObject::Create("Checker").Add<CheckTranslationDiff>();
    checker.newTranslationPath = data.Path() / "New.csv";
    checker.levels = "Levels";
    checker.Check();
    EXPECT_EQ(checker.missing.size(), 5);
    ASSERT_EQ(checker.translationAccepts.size(), 1);
    checker.Accept(0);
    EXPECT_EQ(Json::Parse(Read(content.Path() / "Strings/es/Levels.json")).At("Level01").AsString(), "Luz, al fin");
}

}  // namespace
}  // namespace Corvane::Tumbra2
