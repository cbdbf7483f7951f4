/*
 * Tests the driver that plays the game by text commands: that commands reach the game, that
 * mistakes come back as answers, and that the pilot steers a ball and says why it stopped. Do
 * serves for commands that must succeed, while driver->Execute hands back the answer of one that
 * is expected to fail, with its "ok", "error" and sometimes "stopped". The Driving tests start in
 * a scene with a single object, the DrivenLevel tests in level 1. Scenes and routes are written
 * into the content folder before the command that reads them.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/layout/Canvas.h"
#include "gameplay/input/MobileInput.h"
#include "play/LevelPlay.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane::Tumbra2 {
namespace {

/// Pumps the input as the settings manager would, and notes what reaches it.
struct Witness final : Behaviour {
    // In order of arrival, so the test can check the sequence and not just the presence of each
    // event.
    std::vector<std::string> seen;

    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "paused" : "resumed"); }

    void Update() override
    {
        InputDevices& input = Host::Current().input;
        // The devices take in queued events here, so the state of a key is asked for afterwards.
        input.Pump();
        if (input.State(KeyCode::Escape).wasPressed)
            seen.push_back("escape");
    }
};

struct Driving : Play {
    void SetUp() override
    {
        // A scene without a level or its managers, which is why Witness has to pump the input
        // itself.
        content.Write("Scenes/Empty.json", R"({"objects": [{"name": "Thing"}]})");
        Launch({.firstScene = "Empty"}, 25);
    }
};

TEST_F(Driving, FramesKeysAndThePauseReachTheGame)
{
    const Witness& witness = Scenes::FindObject("Thing")->Add<Witness>();
    Do("until scene Empty\n frames 50");
    // Fifty frames make 200 ticks, four to a frame; the wait for a scene that is already there
    // adds none.
    EXPECT_EQ(State("tick").AsInteger(), 200);
    EXPECT_EQ(State("scenes").Text(), R"(["Empty"])");

    // One string carries several commands, a line each, and blanks at the start of a line do not
    // matter. The key is spelled in two ways on purpose: its case makes no difference.
    Do("key escape\n background\n foreground\n key Escape");
    EXPECT_THAT(witness.seen, testing::ElementsAre("escape", "paused", "resumed", "escape"));
}

TEST_F(Driving, AMistakenCommandIsAnsweredAndTheGameGoesOn)
{
    // Each command is paired with a part of its answer: an unknown word, a missing, negative or
    // surplus argument, an unknown key, a wait that runs out, and a command that needs an option
    // at the start.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "'dance' is not one of"}, {"frames", "missing"},       {"frames -1", "whole number"},
        {"frames 1 2", "not expected"},     {"key Any", "no key 'Any'"}, {"until scene Never", "120 s"},
        {"listen 1 mix.wav", "--listen"}};
    for (const auto& [line, message] : cases) {
        const Json answer = driver->Execute(line);
        EXPECT_FALSE(answer.At("ok").AsBool()) << line;
        EXPECT_THAT(answer.At("error").AsString(), testing::HasSubstr(message));
    }
    // After all those mistakes a plain command must still work.
    EXPECT_NO_THROW(Do("frames 1"));
}

/// The shipped level 1, with a level maker's change at the start of its objects.
class DrivenLevel : public LevelPlay {
protected:
    // The text goes directly behind the opening bracket, ahead of the shipped objects, so it has
    // to end with a comma. Call this before Enter, since the level is read then.
    void AddToLevel(std::string_view objects)
    {
        const std::string file = "Scenes/4_Level01.json";
        std::string scene =
            (std::ostringstream() << std::ifstream(Testing::SourceFolder() / "content" / file).rdbuf()).str();
        // The shipped scene must contain exactly this text, blanks included, for the place to be
        // found.
        const std::string start = R"({ "objects": [)";
        scene.insert(scene.find(start) + start.size(), objects);
        content.Write(file, scene);
    }

    /// From wherever the ball is, off the side of the road.
    std::string RouteOffTheRoad() const
    {
        // The mark lies 12 to the side of the course, and a ball that makes for it leaves the
        // road.
        content.Write("OffTheRoad.json", R"([{ "at": "Course", "offset": [12, 0, 3] }])");
        // A full path, so that the pilot opens this very file and does not look among the named
        // routes.
        return (content.Path() / "OffTheRoad.json").string();
    }
};

TEST_F(DrivenLevel, ThePilotSaysHowItStopped)
{
    Enter(1);
    const std::string off = RouteOffTheRoad();
    // With a time given, losing the ball is an ordinary end: the answer is ok and "stopped" tells
    // what happened first, the death or the 30 seconds.
    EXPECT_EQ(Do(fmt::format("pilot {} 30", off)).At("stopped").AsString(), "death");

    // Without a time it is meant to reach the goal, and says so when it does not.
    Do("until state EnableTimer");
    const Json lost = driver->Execute("pilot " + off);
    EXPECT_FALSE(lost.At("ok").AsBool());
    EXPECT_EQ(lost.At("stopped").AsString(), "death");
    EXPECT_THAT(lost.At("error").AsString(), testing::StartsWith("The level did not end: the ball was lost at ("));

    Do("until state EnableTimer");
    EXPECT_EQ(Do("pilot Level01 2").At("stopped").AsString(), "time");
    // Without a route the pilot takes the level's own, and it goes on from where the two seconds
    // before had left the ball. The two deaths counted below are those of the first two runs.
    EXPECT_EQ(Do("pilot").At("stopped").AsString(), "goal");
    EXPECT_EQ(Running().deathCount, 2);
}

TEST_F(DrivenLevel, APilotWithoutATimeGivesUpOnARouteThatCannotEndAndLetsGo)
{
    Enter(1);
    // The last stop lies beyond a rail, so the ball is held against it, for a kind of ball that never comes.
    content.Write(
        "Stuck.json",
        R"([{ "along": "Course", "to": "Rails" }, { "at": "Rails", "offset": [0.6, 0, 4], "ball": "None" }])");
    const Json stuck = driver->Execute("pilot " + (content.Path() / "Stuck.json").string());
    EXPECT_FALSE(stuck.At("ok").AsBool());
    // A pilot without a time has a limit of its own, 600 s. The level itself is still in play
    // afterwards, which the next check confirms.
    EXPECT_THAT(stuck.At("error").AsString(),
                testing::StartsWith("The level did not end: waited 600 s in vain for the end of the route, with the "
                                    "ball at ("));
    EXPECT_EQ(Running().levelStateType, LevelStateType::EnableTimer);
    using Button = Input::MobileInput::ButtonType;
    // The pilot steers through these buttons. One left held would go on pushing the ball after the
    // command has ended.
    for (const Button button : {Button::Left, Button::Right, Button::Up, Button::Down})
        EXPECT_FALSE(Input::MobileInput::Instance()->GetButtonHold(button)) << static_cast<int>(button);
    EXPECT_EQ(stuck.At("stopped").AsString(), "time");
}

TEST_F(DrivenLevel, AMissingRouteIsAnsweredWithTheFileLookedFor)
{
    Enter(1);
    // A bare name is looked up among the tests' routes and gets the .json ending, while a path
    // with a folder is taken from the current directory as it stands.
    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"Nowhere", Testing::SourceFolder() / "tests/play/routes/Nowhere.json"},
        {"routes/Nowhere.json", std::filesystem::current_path() / "routes/Nowhere.json"}};
    for (const auto& [route, file] : cases) {
        const Json answer = driver->Execute("pilot " + route);
        EXPECT_FALSE(answer.At("ok").AsBool()) << route;
        EXPECT_THAT(answer.At("error").AsString(), testing::EndsWith("no file " + file.string()));
    }
}

TEST_F(DrivenLevel, ARouteNamedAfterAnotherIsTheOneTakenAndAMistakeInItNamesItsFile)
{
    Enter(1);
    // Level01 is driven first, so a pilot that held on to its earlier route would run out its time
    // below instead of losing the ball.
    EXPECT_EQ(Do("pilot Level01 1").At("stopped").AsString(), "time");
    EXPECT_EQ(Do(fmt::format("pilot {} 30", RouteOffTheRoad())).At("stopped").AsString(), "death");

    Do("until state EnableTimer");
    // The array is left open after its first mark, so the error comes from the parser and carries
    // a line and a column behind the file's path.
    content.Write("Cut.json", R"([ { "along": "Course" }, )");
    const std::string cut = (content.Path() / "Cut.json").string();
    const Json answer = driver->Execute(fmt::format("pilot {} 1", cut));
    EXPECT_FALSE(answer.At("ok").AsBool());
    EXPECT_THAT(answer.At("error").AsString(), testing::StartsWith(cut + ": parse error at line 1, column "));

    // Numbers that no route can take, and a key written twice.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"([ { "along": "Course", "speed": -3 } ])", ": field '0.speed': -3 is below 0"},
        {R"([ { "along": "Course" }, { "at": "Goal", "wait": -2 } ])", ": field '1.wait': -2 is below 0"},
        {R"([ { "along": "Course", "speed": 3, "speed": 4 } ])",
         ": line 1, column 36: the key 'speed' is written twice in one object"}};
    for (const auto& [route, mistake] : mistakes) {
        // The same file is written over each time, so the test also fails if a route is remembered
        // by its path and not read again.
        content.Write("Cut.json", route);
        const Json refused = driver->Execute(fmt::format("pilot {} 1", cut));
        EXPECT_FALSE(refused.At("ok").AsBool());
        EXPECT_EQ(refused.At("error").AsString(), cut + mistake);
    }
}

TEST_F(DrivenLevel, AMarkThatNamesNothingNamesItsRouteFileAndItsPlace)
{
    Enter(1);
    // Marks are counted from 1 here, unlike the fields in the test above. The "from" of the first
    // case is looked up below "Course", hence the joined path in its message, and an object named
    // in "until" is reported without a mark.
    const std::pair<const char*, const char*> cases[] = {
        {R"([ { "along": "Course", "from": "Nowhere" } ])", "mark 1: There is no object 'Course/Nowhere'"},
        {R"([ { "at": "Fork" }, { "at": "Fork/Lft" } ])", "mark 2: There is no object 'Fork/Lft'"},
        {R"([ { "at": "Course", "offset": [0, 0, 1], "until": { "object": "Ghost", "near": "Course" } } ])",
         "There is no object 'Ghost'"}};
    for (const auto& [route, error] : cases) {
        content.Write("Astray.json", route);
        const std::string file = (content.Path() / "Astray.json").string();
        const Json answer = driver->Execute(fmt::format("pilot {} 20", file));
        EXPECT_FALSE(answer.At("ok").AsBool()) << route;
        EXPECT_EQ(answer.At("error").AsString(), file + ": " + error);
        // The next route starts once the level is in play, whatever the failed one did to the
        // ball.
        Do("until state EnableTimer");
    }
}

TEST_F(DrivenLevel, ThePilotWaitsThroughARespawn)
{
    Enter(1);
    // The pilot is called while the ball is still gone. Its two seconds must begin with the next
    // life; if the respawn used them up, the ball would hardly be moving at the end.
    Running().CallDeath();
    EXPECT_EQ(Do("pilot Level01 2").At("stopped").AsString(), "time");  // Two seconds of the next life.
    EXPECT_EQ(Running().deathCount, 1);
    EXPECT_EQ(Running().levelStateType, LevelStateType::EnableTimer);
    EXPECT_GT(glm::length(Velocity()), 1);
}

TEST_F(DrivenLevel, APilotInAPauseSaysTheClockStoodLetsGoAndSteersAgainAfterIt)
{
    Enter(1);
    Do("key Escape\nuntil visible Resume");
    // The wait ends although the level's clock stands still. The answer counts level time, 0.0 of
    // 2 s, and is not ok, yet "stopped" still says "time".
    const Json paused = driver->Execute("pilot Level01 2");
    EXPECT_FALSE(paused.At("ok").AsBool());
    EXPECT_THAT(paused.At("error").AsString(), testing::StartsWith("The level's clock stood or crawled: 0.0 of 2 s"));
    EXPECT_EQ(paused.At("stopped").AsString(), "time");

    // Waits for the Up button to return, since the pilot steers with the buttons that the pause
    // has taken away.
    Do("tap Resume\nuntil visible Up");
    ASSERT_FALSE(Running().isPaused);
    EXPECT_EQ(Do("pilot Level01 2").At("stopped").AsString(), "time");
    EXPECT_GT(glm::length(Velocity()), 1);  // Its thumbs were not left on a button that the pause had taken.
}

TEST_F(DrivenLevel, WhereFindsTheLevelsObjectBeforeAWidgetOfThatName)
{
    AddToLevel(R"({ "name": "Star", "position": [1, 2, 3] },)");
    Enter(1);
    // Makes sure of the premise: a plain search by name finds the widget, so the answer below
    // shows that "where" prefers the level's object.
    ASSERT_TRUE(Scenes::FindObject("Star")->FindAbove<Canvas>());  // The first of that name is a widget.
    const Json star = Do("where Star");
    EXPECT_EQ(star.At("position").Text(), "[1.0,2.0,3.0]");
    EXPECT_EQ(star.At("path").AsString(), "Star");
    EXPECT_FALSE(star.At("widget").AsBool());

    // Here a widget is all there is by that name, so it is the one given, with "widget" set and
    // its path through the canvas.
    const Json pause = Do("where Pause");
    EXPECT_TRUE(pause.At("widget").AsBool());
    EXPECT_THAT(pause.At("path").AsString(), testing::EndsWith("/Pause"));
}

TEST_F(Driving, UntilGivesUpAtOnceOnTheScreenOfALevelThatCannotBeLoaded)
{
    // Breaks off inside the object, so the scene cannot even be parsed.
    content.Write("Scenes/4_Level01.json", R"({ "objects": [ { "name": "Cut off")");
    // SetUp has already launched a game on the empty scene, which has to end before another is
    // launched.
    driver.reset();
    Launch({.level = 1});
    const Json answer = driver->Execute("until state EnableTimer");
    EXPECT_FALSE(answer.At("ok").AsBool());
    EXPECT_THAT(answer.At("error").AsString(), testing::HasSubstr("the level cannot be loaded"));
    EXPECT_LT(Time::UnscaledNow(), 10);  // The screen shows within a few seconds; the wait would last 120.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);

    // What the screen offers is still waited for, and so is what follows it.
    Do("until visible BackToLevels \n tap BackToLevels \n until scene 0_MainMenu");
}

TEST_F(Driving, TheScreenOfALevelThatCannotBeLoadedHidesTheLevelsButtonsAsItDoesFromThePlayer)
{
    // The level's managers, with its buttons, are loaded before its own scene fails.
    std::string scene =
        (std::ostringstream() << std::ifstream(Testing::SourceFolder() / "content/Scenes/4_Level01.json").rdbuf())
            .str();
    // Both quotes count among the 9 characters replaced. The text remains valid JSON with one
    // misspelled key, so it fails later than a scene that is cut off.
    scene.replace(scene.find("\"bgmClip\""), 9, "\"bgmClipp\"");
    content.Write("Scenes/4_Level01.json", scene);
    driver.reset();
    Launch({.level = 1});
    Do("until visible BackToLevels");
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);

    std::vector<std::string> names;
    const Json shown = Do("ui");
    for (const Json& widget : shown.At("ui").AsArray())
        names.push_back(widget.At("name").AsString());
    // The list must match exactly and in this order, so a level button that still showed through
    // would fail the test.
    EXPECT_THAT(names, testing::ElementsAre("Message", "BackToLevels", "Label"));
    // Tapping, pressing and waiting are all refused for buttons that exist but are hidden, as a
    // player could not reach them either.
    for (const char* line : {"tap Pause", "tap Up", "press Left", "until visible Pause"}) {
        const Json answer = driver->Execute(line);
        EXPECT_FALSE(answer.At("ok").AsBool()) << line;
    }
    EXPECT_TRUE(State("levelState").IsNull());  // Its manager is there, in no state yet.
    EXPECT_THAT(driver->Execute("portrait 25 20 10 Level01").At("error").AsString(), testing::HasSubstr("no ball yet"));
}

TEST_F(Driving, APortraitWithoutALevelSaysThatNoneIsShown)
{
    Do("until scene Empty");
    EXPECT_TRUE(State("levelState").IsNull());
    // A different answer from the one in the test above: there a level's managers were loaded and
    // just the ball was lacking, here there is no level at all.
    EXPECT_THAT(driver->Execute("portrait 25 20 10 Level01").At("error").AsString(),
                testing::HasSubstr("No level is shown"));
}

}  // namespace
}  // namespace Corvane::Tumbra2
