/*
 * Puts altered copies of shipped files in an overlay folder, starts the game and checks what it
 * logs and what the player can still do. A mistake that stops a level has to give one error, a
 * message on the loading screen and a way back to the level select with nothing of the level left.
 * Milder mistakes are logged while the level plays, and a bad level entry is reported on its card
 * in the menu. Many tests run a table of cases in one fixture, so each round must empty the log
 * lists it checks, reset `driver` and overwrite or remove the altered file before the next.
 */
#include "Play.h"
#include "engine/audio/AudioMixer.h"
#include "engine/entities/DefaultWorld.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/text/Label.h"
#include "framework/settings/SettingsManager.h"
#include "framework/userdata/UserDataManager.h"
#include "gameplay/LevelManager.h"
#include "level/loader/TMSXLoader.h"
#include "physics/PhysicsManager.h"
#include "play/menu/Menu.h"
#include "ui/startup/LoadingUI.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace Corvane::Tumbra2 {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Reads in binary, so the text is the file's exact bytes. A file that cannot be opened gives an
// empty string and no error here.
std::string Read(const std::filesystem::path& file)
{
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// Every file below a folder, with what it holds.
std::map<std::filesystem::path, std::string> FilesIn(const std::filesystem::path& folder)
{
    // Keyed by path and holding the contents, so two of these maps are equal only if no file was
    // added, removed or changed in between.
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = Read(entry.path());
    return files;
}

/// The texts and controls of the loading screen, which covers all else.
std::vector<std::string> ShownOnTheLoadingScreen()
{
    // Null when there is no loading screen; the climb below then ends at null for every widget,
    // and the list comes back empty.
    const SceneObject* screen = Scenes::FindObject("LoadingScreen");
    std::vector<std::string> names;
    for (const SurveyedWidget& widget : SurveyWidgets()) {
        // Climbs from the widget to its ancestors until it meets the screen. A widget elsewhere
        // runs out of parents and is left out, and so is a label without text.
        const SceneObject* above = widget.object.Get();
        while (above && above != screen)
            above = above->Parent();
        if (above && (widget.isControl || (widget.isLabel && !widget.text.empty())))
            names.push_back(widget.object->name);
    }
    return names;
}

/// A level with a mistake in its file, given beside the shipped content, as a level maker would.
class BrokenLevel : public Play {
protected:
    /// Writes the shipped scene of the level with its first `from` replaced by `to`.
    void Break(int level, std::string_view from, std::string_view to)
    {
        // The number is padded to two digits, so level 1 gives `Scenes/4_Level01.json`.
        BreakFile(fmt::format("Scenes/4_Level{:02}.json", level), from, to);
    }

    /// The same with any shipped file, such as a template.
    void BreakFile(const std::string& file, std::string_view from, std::string_view to)
    {
        // Starts from the shipped file and not from an earlier altered copy, so the mistakes of
        // two cases do not add up.
        std::string text = Read(Testing::SourceFolder() / "content" / file);
        const std::size_t at = text.find(from);
        // Stops a case whose text no longer occurs in the shipped file, which would otherwise play
        // an unbroken level. The assertion returns from this method only, not from the test that
        // called it.
        ASSERT_NE(at, std::string::npos) << from;
        // Only the first occurrence changes, and an empty `to` cuts it out. The result goes to the
        // overlay, so the shipped file stays as it is.
        content.Write(file, text.replace(at, from.size(), to));
    }

    /// From the loading screen's message to the level select, with nothing of the level left.
    void GoBack(std::string_view press = "tap BackToLevels")
    {
        // `press` is any driver command that works the button, so the same checks serve a tap and
        // a key.
        Do(fmt::format("until visible BackToLevels\n{}\nuntil scene 0_MainMenu\nuntil visible Level1", press));
        EXPECT_THAT(Scenes::Loaded(), ElementsAre("0_MainMenu"));
        // Each of these has to be null again, or the next level would meet what the failed one
        // left behind.
        for (const bool isLeft :
             {!LoadingUI::Instance(), !TMSXLoader::Instance(), !LevelManager::Instance(), !PhysicsManager::Instance()})
            EXPECT_TRUE(isLeft);
        EXPECT_EQ(DefaultWorld::Entities().Count(), 0);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(AudioMixer::Decibels("3DSFX"), AudioMixer::Decibels("2DSFX"));  // Both follow the effects' volume.
    }
};

TEST_F(BrokenLevel, EachMistakeIsLoggedOnceAndLeadsBackToTheLevelSelect)
{
    // A template that holds a copy of itself, for the one case that places it in the level. It
    // stays for the whole test and does no harm to the cases that do not name it.
    content.Write("Templates/Loop.json", R"({ "children": [ { "template": "Templates/Loop" } ] })");
    const struct {
        const char* from;
        const char* to;
        const char* line;
        const char* file = nullptr;  ///< Where the mistake is made, when it is not the level's scene.
    } cases[] = {
        {R"("Templates/Scenery/Pillar" })", R"("Templates/Scenery/Piller" })",
         "Scenes/4_Level01.json: object 'Course/Piller' (a copy of Templates/Scenery/Piller): "
         "Templates/Scenery/Piller.json: there is no such file"},
        {R"("length": 8,)", R"("lenght": 8,)",
         "Scenes/4_Level01.json: object 'Course/Road#3' (a copy of Templates/Roads/Road): field 'with': "
         "Templates/Roads/Road.json has no parameter 'lenght'"},
        {R"("bgmClip":)", R"("bgmClipp":)",
         "Scenes/4_Level01.json: object 'Settings': LevelInfoOverride: field 'bgmClipp': there is no such field"},
        {R"("name": "Goal", )", R"("name": "Goal", "follows": "Gaol", )",
         "Scenes/4_Level01.json: object 'Course/Goal' (a copy of Templates/Course/Goal): follows: "
         "there is no object 'Gaol'"},
        {R"("width": 3 } },)", R"("width": 3 } })",
         "Scenes/4_Level01.json: parse error at line 13, column 5: syntax error while parsing array - unexpected '{'; "
         "expected ']'"},
        {R"("bgmVolume": 0.7)", R"("bgmVolume": "loud")",
         "Scenes/4_Level01.json: object 'Settings': LevelInfoOverride: field 'bgmVolume': expected a number, found "
         "\"loud\""},
        {R"("name": "Settings",)", R"("name": "Settings", "active": false,)",
         "Scenes/4_Level01.json: no object has a LevelInfoOverride"},

        // Each names the object among the level's eight roads and in the file that the level maker wrote.
        {R"("length": 8,)", R"("length": "x",)",
         "Scenes/4_Level01.json: object 'Course/Road#3/Piece' (in Templates/Roads/Piece.json): Item: field "
         "'roadGenerator': field 'road.length': expected a number, found \"x\""},
        {R"("leave": "Right", "facing": 90)", R"("leave": "Rigth", "facing": 90)",
         "Scenes/4_Level01.json: object 'Course/FirstCorner' (a copy of Templates/Course/Waystation): exit: there is "
         "no "
         "child \"Rigth\" to leave by; its children are Piece, Ahead, Left, Right, Pillar, Middle, Checkpoint"},
        {R"("length": 8, "width": 3)", R"("length": 8, "width": "$endWidth")",
         "Scenes/4_Level01.json: object 'Course/Road#3' (a copy of Templates/Roads/Road): field 'with': "
         "Templates/Roads/Road.json: the parameters 'width', 'endWidth' stand for one another in a ring, so none of "
         "them has a value"},
        {R"({ "template": "Templates/Course/Start" },)",
         R"({ "template": "Templates/Course/Start" }, { "template": "Templates/Loop" },)",
         "Scenes/4_Level01.json: object 'Course/Loop' (a copy of Templates/Loop): Templates/Loop.json: it holds a copy "
         "of itself"},
        {R"("Templates/Roads/Plaza",)", R"("Templates/Roads/Plazza",)",
         "Scenes/4_Level01.json: object 'Course/Goal' (a copy of Templates/Course/Goal): Templates/Course/Goal.json: "
         "Templates/Roads/Plazza.json: there is no such file",
         "Templates/Course/Goal.json"},
        {R"("rotateSpeed")", R"("rotateSpeedd")",
         "Scenes/4_Level01.json: object 'Course/Goal/Halo' (in Templates/Course/Goal.json): FanRotate: field "
         "'rotateSpeedd': there is no such field",
         "Templates/Course/Goal.json"},
        {R"("glow": "#ffc447",)", R"("glw": "#ffc447",)",
         "Scenes/4_Level01.json: object 'Course/Goal' (a copy of Templates/Course/Goal): Templates/Course/Goal.json: "
         "object 'Checkpoint' (a copy of Templates/Course/Checkpoint): field 'with': Templates/Course/Checkpoint.json "
         "has no parameter 'glw'",
         "Templates/Course/Goal.json"},
        // What the level as a whole lacks, once its items are made.
        {R"({ "template": "Templates/Course/Start" },)", "",
         "Scenes/4_Level01.json: it has no start, where the ball is born: a copy of Templates/Course/Start"},
        {R"({ "name": "Goal", "template": "Templates/Course/Goal" })", R"({ "name": "Goal" })",
         "Scenes/4_Level01.json: it has no goal, which ends the level: a copy of Templates/Course/Goal"},
        // Numbers that no piece can take, and a key written twice.
        {R"("length": 8,)", R"("length": -3,)",
         "Scenes/4_Level01.json: object 'Course/Road#3/Piece' (in Templates/Roads/Piece.json): Item: field "
         "'roadGenerator': field 'road.length': -3 is "
         "below 0"},
        {R"("width": 3 } },)", R"("width": 0 } },)",
         "Scenes/4_Level01.json: object 'Course/Road#3/Piece' (in Templates/Roads/Piece.json): Item: field "
         "'roadGenerator': field 'road.width': 0 is not "
         "above 0"},
        {R"("length": 8,)", R"("length": 8, "segments": 10000000,)",
         "Scenes/4_Level01.json: object 'Course/Road#3/Piece' (in Templates/Roads/Piece.json): Item: field "
         "'roadGenerator': field 'road.segments': "
         "10000000 is above 10000, more than memory holds"},
        {R"({ "name": "Goal", )", R"({ "name": "Goal", "scale": 0, )",
         "Scenes/4_Level01.json: object 'Course/Goal' (a copy of Templates/Course/Goal): scale: 0 is not above 0"},
        {R"("length": 8,)", R"("length": 8, "length": 9,)",
         "Scenes/4_Level01.json: line 12, column 66: the key 'length' is written twice in one object"},
    };
    for (const auto& [from, to, line, file] : cases) {
        SCOPED_TRACE(to);
        if (file) {
            // An earlier case left its broken scene in the overlay, and that mistake would be met
            // in place of the one in the template.
            std::filesystem::remove(content.Path() / "Scenes/4_Level01.json");  // The shipped scene uses it.
            BreakFile(file, from, to);
        } else {
            Break(1, from, to);
        }
        Launch({.level = 1});
        Do("until visible BackToLevels");
        // An exact match on a list of one: a second error, or the same one twice, fails the case.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(std::string("Level 1 cannot be loaded: ") + line));
        // Taken when the failure shows and compared after the way back, so returning to the menu
        // must not write, change or delete anything in the data folder.
        const auto saved = FilesIn(data.Path());
        GoBack();
        EXPECT_EQ(FilesIn(data.Path()), saved);
        driver.reset();
        // Takes the altered template away, so that the next case sees the shipped one again. A
        // broken scene needs no such step, as the next `Break` overwrites it.
        if (file)
            std::filesystem::remove(content.Path() / file);
    }
}

TEST_F(BrokenLevel, APartLeftOutOrANameGivenTwiceIsToldInOneLine)
{
    // A route with one stop, given to the `pilot` command by its full path. Its stop has a name
    // that two tiles bear in the cases that use it.
    const std::string route = (content.Path() / "Twice.json").string();
    content.Write("Twice.json", R"([ { "at": "Landing" } ])");
    // Two cases expect this line: one looks the name up through a route, the other through the
    // `where` command.
    const std::string twice = R"('Landing' stands for '4_Level01/Course/Landing', and '4_Level01/Spur/Landing' has )"
                              "that name too";
    // An empty `then` means that the level must fail to load with `line` as its error. Otherwise
    // the level plays, `then` is run in it, and `line` has to be in the log once.
    const struct {
        std::string from;
        std::string to;
        std::string line;
        std::string then;  ///< Where the line is a warning, what is done in the level that plays.
    } cases[] = {
        {R"({ "name": "FirstCorner",)",
         R"({ "name": "Halfway", "behaviours": { "CheckPoint": {} } }, { "name": "FirstCorner",)",
         "Level 1 cannot be loaded: Scenes/4_Level01.json: object 'Course/Halfway': CheckPoint: it needs an Item with "
         "a trigger",
         ""},
        {R"({ "name": "FirstCorner",)",
         R"({ "name": "Halfway", "template": "Templates/Course/Checkpoint",
              "behaviours": { "MeshRenderer": { "materials": ["Materials/Brass"] } } }, { "name": "FirstCorner",)",
         "Level 1 cannot be loaded: Scenes/4_Level01.json: object 'Course/Halfway' (a copy of "
         "Templates/Course/Checkpoint): "
         "CheckPoint: it needs a MeshRenderer with a third material, which shows whether it is reached",
         ""},
        {R"({ "name": "Goal",)", R"({ "name": "Crate", "behaviours": { "Item": { "physicsObject": {
            "colliderType": "Box", "physicsBodyType": "Rigid", "rigidBodyParameters": { "buoyancyVoxelSize": 0.0001 } } } } },
            { "name": "Goal",)",
         "Level 1 cannot be loaded: Scenes/4_Level01.json: object 'Course/Crate': A buoyancyVoxelSize of 0.0001 is too "
         "small",
         ""},
        // The spur's board follows its own tile, not the fork on the course.
        {R"("name": "Lookout")", R"("name": "SecondFork")",
         "Scenes/4_Level01.json: object 'Spur/Board': 'SecondFork' stands for 'Spur/SecondFork', and "
         "'Course/SecondFork' "
         "has that name too",
         "frames 1"},
        {R"("name": "Lookout")", R"("name": "Landing")", twice, "pilot " + route + " 0.5"},
        {R"("name": "Lookout")", R"("name": "Landing")", twice, "where Landing"},
        // Two of one name side by side have one path, and their places tell them apart.
        {R"({ "name": "FirstCorner",)",
         R"({ "name": "Marker", "exit": false, "position": [30, 0, 0] },
            { "name": "Marker", "exit": false, "position": [-30, 0, 0] }, { "name": "FirstCorner",)",
         "'Marker' stands for '4_Level01/Course/Marker' at (30.00, 0.00, 0.00), and '4_Level01/Course/Marker' at "
         "(-30.00, 0.00, 0.00) has that name too",
         "where Marker"},
        // What the level as a whole gives twice, or names and lacks, is told at its load, and it plays.
        {R"({ "template": "Templates/Course/Start" },)",
         R"({ "template": "Templates/Course/Start" },
            { "name": "Second", "template": "Templates/Course/Start", "position": [0, 0, -30] },)",
         "Scenes/4_Level01.json: object 'Course/Second/Checkpoint': CheckPoint: it is a start, and so is "
         "'Course/Start/Checkpoint'; a level has one",
         "frames 1"},
        {R"("Tips01/Roll")", R"("Tips01/Rol")",
         "Scenes/4_Level01.json: object 'Course/Tip': ShowTip: field 'content': there is no string 'Tips01/Rol' in "
         "Strings/en/Tips01.json",
         "frames 1"},
        {R"("id": 3,)", R"("id": 2,)",
         "Scenes/4_Level01.json: object 'Course/Tip' at (8.00, 0.00, 60.32): ShowTip: field 'id': 2 is the id of "
         "'Course/Tip' at (0.00, 0.00, 52.32) too, and each tip needs its own",
         "frames 1"},
        {R"("id": 3, "text": "Tips01/Turn", )", R"("id": 3, )",
         "Scenes/4_Level01.json: object 'Course/Tip': ShowTip: field 'content': it has no text, so the tip shows "
         "nothing",
         "frames 1"},
    };
    for (const auto& [from, to, line, then] : cases) {
        // Two cases make the same change and differ only in `then`, so both are needed to tell
        // which one failed.
        SCOPED_TRACE(to + then);
        Break(1, from, to);
        Launch({.level = 1});
        if (then.empty()) {
            Do("until visible BackToLevels");
            EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(line));
            GoBack();
        } else {
            // Play has to start first, which shows that the mistake did not stop the level; the
            // command after it gives the name lookups their cause.
            Do("until state EnableTimer\n" + then);
            EXPECT_EQ(std::ranges::count(log.lines, line), 1);
        }
        // The count above goes over the whole log. Without this, the second of the two cases that
        // share a line would find it twice.
        log.lines.clear();
        driver.reset();
    }
}

TEST_F(BrokenLevel, AMissingSoundOrTextureNamesTheObjectThatAskedForItAndTheLevelPlays)
{
    // Each row is an array of two pairs. The first is the text to replace and its replacement; of
    // the second, the first half is the expected error and the other stays empty.
    const std::pair<const char*, const char*> cases[][2] = {
        {{R"("Sounds/Ambience/Birds")", R"("Sounds/Ambience/Birdz")"},
         {"Scenes/4_Level01.json: object 'Settings': LevelInfoOverride: the sound Sounds/Ambience/Birdz stays silent: "
          "Sounds/Ambience/Birdz.ogg: there is no such file",
          ""}},
        {{R"({ "template": "Templates/Course/Start" },)",
          R"({ "template": "Templates/Course/Start" }, { "name": "Spark", "exit": false, "behaviours": {
               "ParticleSystem": { "material": { "shader": "CorvaneParticle", "_Albedo": "Textures/Particles/Dott" } } } },)"},
         {"Scenes/4_Level01.json: object 'Course/Spark': ParticleSystem: the texture 'Textures/Particles/Dott' is "
          "missing",
          ""}},
    };
    for (const auto& [change, line] : cases) {
        SCOPED_TRACE(change.second);
        Break(1, change.first, change.second);
        Launch({.level = 1});
        Do("until state EnableTimer");
        // Logged as an error although play has begun: a missing sound or texture is reported once
        // and does not send the player back.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(line.first));
        driver.reset();
    }
}

TEST_F(BrokenLevel, ABoxWhoseBevelIsTooLargeNamesItsFileAndObjectAndPlays)
{
    // The crate goes in just before the goal. Its bevel of 5 is far larger than the box, whose
    // sides are 1 long.
    Break(1, R"({ "name": "Goal",)", R"({ "name": "Crate", "behaviours": { "Item": { "physicsObject": {
        "colliderType": "Box", "physicsBodyType": "Rigid", "boxColliderParameters": { "bevelRadius": 5 } } } } },
        { "name": "Goal",)");
    Launch({.level = 1});
    Do("until state EnableTimer");
    // Once for its body and once for the points that float it.
    const std::string first =
        "Scenes/4_Level01.json: object 'Course/Crate': Crate : Ori Bevel: 5 Size: (1, 1, 1) LossyScale: (1, 1, 1)";
    const std::string then = "Bevel: 5 Size: (1, 1, 1)";
    // The two lines come as a pair for each of the two shapes, four in all and in this order.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(first, then, first, then));
}

TEST_F(BrokenLevel, OneWithoutAStarSaysThatItsQuestCannotBeDoneAndPlays)
{
    const std::string scene = Read(Testing::SourceFolder() / "content/Scenes/4_Level01.json");
    // Replaces every occurrence, where `Break` changes the first alone. A single star left in the
    // level would keep the quest possible, and there would be no warning.
    content.Write("Scenes/4_Level01.json", std::regex_replace(scene, std::regex("SupplyScore"), "SupplyLife"));
    Launch({.level = 1});
    Do("until state EnableTimer\npilot\nuntil visible NextLevel");
    // Checked after the level has been played to its result, so the warning must not have come
    // again on the way.
    EXPECT_THAT(log.warnings, ElementsAre("Scenes/4_Level01.json: it has no star, a copy of "
                                          "Templates/Mechanisms/SupplyScore, so the quest to collect every star cannot "
                                          "be done"));
}

TEST_F(BrokenLevel, AfterAFailedLoadAnotherLevelPlaysToItsEnd)
{
    // It fails once the bodies before it are made: the level's scenes and a world full of bodies have to go.
    Break(2, R"({ "name": "Goal",)", R"({ "name": "Crate", "behaviours": { "Item": { "physicsObject": {
        "colliderType": "Box", "physicsBodyType": "Rigid", "rigidBodyParameters": { "buoyancyVoxelSize": 0.0001 } } } } },
        { "name": "Goal",)");
    Launch({.level = 2});
    GoBack();
    // The number after `#` is left open because it depends on how many crates the level has of its
    // own.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(testing::HasSubstr("object 'Course/Crate#")));  // Beside the level's own crates.
    // The answer is that of the last command, `state`. It is taken after 120 frames in the menu,
    // like the one it is compared with at the end, so that both count a settled menu.
    const Json afterFailure = Do("frames 120\nstate");                      // It shows the level that failed.

    // The menu shows the level that failed, so the first tap turns to the card of level 1 and the
    // second starts it.
    Do("tap Level1\nframes 120\ntap Level1\nuntil state EnableTimer\npilot\nuntil visible NextLevel\nframes 600");
    EXPECT_EQ(LevelManager::Instance()->levelStateType, LevelStateType::LevelEnd);
    Do("tap Quit\nuntil scene 0_MainMenu\nuntil visible Level1\nframes 120");
    // A failed load and a level played to its end have to leave the same number of objects. A
    // larger number on either side would mean that something of a level stayed behind.
    EXPECT_EQ(State("objects").AsInteger(),
              afterFailure.At("objects").AsInteger());  // As many as a level that was played leaves.
}

TEST_F(BrokenLevel, TheFailureShowsOnlyItsMessageAndItsButtonWhichTheKeysPress)
{
    // The shipped texts from which the cases are made. Each case alters one of them with a pattern
    // or cuts it short, and the loop writes the result to the overlay under the name of the
    // shipped file.
    const std::string entry = Read(Testing::SourceFolder() / "content/Levels/Level02.json");
    const std::string managers = Read(Testing::SourceFolder() / "content/Scenes/2_LevelManagers.json");
    // The pattern includes the quotes, so it changes the field's name and not a longer word that
    // contains it.
    const std::string misspelt = std::regex_replace(managers, std::regex("\"levelStartClip\""), R"("levelStartClipp")");
    // `key` is the key that presses the button, and `line` is just the beginning of the error, as
    // a parser's message goes on in its own words. The pattern that removes the spawner uses
    // `[\s\S]*?` because its text runs over several lines, which `.` does not cross, and the
    // question mark makes it stop at the first fitting end.
    const struct {
        const char* file;
        std::string text;
        int level;
        const char* key;
        const char* line;
    } cases[] = {
        // The level's own scene is not loaded beside managers that failed: its objects would have none to use.
        {"Scenes/2_LevelManagers.json", misspelt, 1, "Escape",
         "Level 1 cannot be loaded: Scenes/2_LevelManagers.json: object 'LevelManager': LevelManager: field "
         "'levelStartClipp': there is no such field"},
        // Without its ball's spawner the level would wait for a ball for ever.
        {"Scenes/2_LevelManagers.json",
         std::regex_replace(
             managers, std::regex(R"(\{ "name": "PlayerSpawner",[\s\S]*?"Templates/Ball/HeatLight" \} \} \},)"), ""),
         1, "Escape", "Level 1 cannot be loaded: Scenes/2_LevelManagers.json: it has no PlayerSpawner"},
        // The level's managers are there, and take no Escape for themselves.
        {"Scenes/4_Level01.json",
         std::regex_replace(Read(Testing::SourceFolder() / "content/Scenes/4_Level01.json"), std::regex("\"bgmClip\""),
                            R"("bgmClipp")"),
         1, "Escape",
         "Level 1 cannot be loaded: Scenes/4_Level01.json: object 'Settings': LevelInfoOverride: field 'bgmClipp': "
         "there is no such field"},
        // A refused entry is said so when the catalogue is read, and is not loaded at all.
        {"Levels/Level02.json", entry.substr(0, entry.find("Level02")), 2, "Enter",
         "Level 2 cannot be loaded: Levels/Level02.json: parse error at line 1, column 84: "},
        {"Levels/Level02.json", std::regex_replace(entry, std::regex(R"("scoreLine1": \d+)"), R"("scoreLine1": -100)"),
         2, "Enter", "Level 2 cannot be loaded: Levels/Level02.json: field 'scoreLine1': -100 is below 0"},
        {"Levels/Level02.json",
         std::regex_replace(entry, std::regex(R"(("scoreLine1": \d+),)"), R"($1, "scoreLine1": 9000,)"), 2, "Enter",
         "Level 2 cannot be loaded: Levels/Level02.json: line 2, column 46: the key 'scoreLine1' is written twice in "
         "one object"},
        // A ferry at a speed of 0 would wait at its first stop for good.
        {"Scenes/4_Level04.json",
         std::regex_replace(Read(Testing::SourceFolder() / "content/Scenes/4_Level04.json"),
                            std::regex(R"("speed": 2, "wait": 2)"), R"("speed": 0, "wait": 2)"),
         4, "Escape",
         "Level 4 cannot be loaded: Scenes/4_Level04.json: object 'Course/Ferry/NearStop' (in "
         "Templates/Mechanisms/MovingPlatform.json): Item: field 'wayPoint': field 'moveSpeed': 0 is not above 0"},
        // A ball's file is read with the managers of every level.
        {"Balls/Wooden.json",
         std::regex_replace(Read(Testing::SourceFolder() / "content/Balls/Wooden.json"),
                            std::regex(R"("mass": [\d.]+)"), R"("mass": -1.5)"),
         1, "Escape",
         "Level 1 cannot be loaded: Scenes/2_LevelManagers.json: object 'PlayerSpawner': PlayerSpawner: field "
         "'woodenBall': Balls/Wooden.json: field 'rigidBodyParameters.mass': -1.5 is below 0"},
    };
    for (const auto& [file, text, level, key, line] : cases) {
        SCOPED_TRACE(file);
        content.Write(file, text);
        Launch({.level = level});
        // The further 60 frames give anything that might still appear over the message the time to
        // do so.
        Do("until visible BackToLevels\nframes 60");
        // One error in all, even where the mistake is in a file that every level reads.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(StartsWith(line)));
        // The order is that of the survey. Any other text or control on the screen, such as a hint
        // or a progress label, would make the list longer and fail.
        EXPECT_THAT(ShownOnTheLoadingScreen(), ElementsAre("Message", "BackToLevels", "Label"));  // The button's.
        GoBack(fmt::format("key {}", key));
        // The key must have pressed the button and done nothing else: an Escape that also reached
        // the level would leave the game paused.
        EXPECT_FALSE(State("paused").AsBool());
        driver.reset();
        // The cases alter different files, so one left behind would break the cases after it as
        // well.
        std::filesystem::remove(content.Path() / file);
    }
}

/// A level entry with a mistake in it, beside the shipped content, started from the logo.
using BrokenEntry = Menu;

// The mistake is in level 2 alone. The start must report it and go on, the card must show it, and
// level 1 must still play to its end.
TEST_F(BrokenEntry, ItsCardSaysSoAndTheOtherLevelsPlay)
{
    const std::string entry = Read(Testing::SourceFolder() / "content/Levels/Level02.json");
    // Half of the file is cut off in the middle of its JSON, so it cannot be parsed. Where the
    // error falls is left open in the check below.
    content.Write("Levels/Level02.json", entry.substr(0, entry.size() / 2));
    LogIn();
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(StartsWith("Level 2 cannot be loaded: Levels/Level02.json: parse error at line ")));

    Tap({"Play", "Level2"});
    Do("frames 120");
    const SceneObject& card = *FindShownWidget("Level2").value().object;
    EXPECT_EQ(Require(card.FindChild("QuestList/Clear/Quest")).Get<Label>().text,
              "This level cannot be loaded: its file is damaged.");
    EXPECT_TRUE(Require(card.FindChild("Cover/Locked")).IsActive());
    // The card is already in front after the first tap, so this one asks to play the level. It has
    // to be refused with a line in the log, and the menu must stay the only scene.
    Tap({"Level2"});
    Do("frames 120");
    EXPECT_EQ(TimesLogged("Level Data is Null or Locked"), 1);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("0_MainMenu"));

    // The first tap brings the card of level 1 to the front and the second starts the level.
    Tap({"Level1", "Level1"});
    Do("until state EnableTimer\npilot\nuntil visible Quit\nframes 120");
    EXPECT_EQ(UserDataManager::Instance()->Level(1).CheckStatus(), LevelData::LevelDataStatus::Cleared);
    EXPECT_FALSE(Shows("NextLevel"));  // Its next level is the one that cannot be loaded.
}

TEST_F(BrokenEntry, ItsCardSaysWhyInThePlayersWords)
{
    const std::string entry = Read(Testing::SourceFolder() / "content/Levels/Level02.json");
    const std::string first = Read(Testing::SourceFolder() / "content/Levels/Level01.json");
    std::smatch guid;
    // Takes the key and its value together, quotes included, so that the match can stand in for
    // the whole field of level 2. The match refers into `first`, which has to live as long as it
    // does.
    ASSERT_TRUE(std::regex_search(first, guid, std::regex(R"("guid": "[^"]*")")));
    // The log names the field for the level maker, while `card` is what the player reads. The
    // first two cases differ in the log, a guid taken from level 1 and a level number of 1, but
    // give the player the same sentence. The third waits for level 12, which does not exist.
    const struct {
        std::string text;
        const char* line;
        const char* card;
    } cases[] = {
        {std::regex_replace(entry, std::regex(R"("guid": "[^"]*")"), guid.str()),
         "Level 2 cannot be loaded: Levels/Level02.json: field 'guid': Levels/Level01.json has the same guid",
         "This level cannot be loaded: it shares another level's identity."},
        {std::regex_replace(entry, std::regex(R"("level": 2)"), R"("level": 1)"),
         "Level 2 cannot be loaded: Levels/Level02.json: field 'level': it is 1",
         "This level cannot be loaded: it shares another level's identity."},
        {std::regex_replace(entry, std::regex(R"("targetLevel": 1)"), R"("targetLevel": 12)"),
         "Level 2 cannot be loaded: Levels/Level02.json: field 'unlockCondition': there is no level 12",
         "This level cannot be loaded: it waits for a level that cannot be loaded."},
    };
    for (const auto& [text, line, card] : cases) {
        SCOPED_TRACE(line);
        content.Write("Levels/Level02.json", text);
        LogIn();
        // The start itself goes through, and the one error comes from reading the level's entry
        // and not from an attempt to play it.
        EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(StartsWith(line)));
        Tap({"Play", "Level2"});
        Do("frames 120");
        const SceneObject& shown = *FindShownWidget("Level2").value().object;
        EXPECT_EQ(Require(shown.FindChild("QuestList/Clear/Quest")).Get<Label>().text, card);
        driver.reset();
        // Empties the data folder but keeps the folder itself. With no user left in it, `LogIn`
        // can go through the first start again.
        for (const auto& file : std::filesystem::directory_iterator(data.Path()))  // So that the next is a first start.
            std::filesystem::remove_all(file.path());
    }
}

TEST_F(BrokenEntry, AMistakeInItsNameOrInAStringTableIsToldAtTheStart)
{
    const std::string entry = Read(Testing::SourceFolder() / "content/Levels/Level02.json");
    const std::string names = Read(Testing::SourceFolder() / "content/Strings/en/Levels.json");
    // A mistake in a name or in a string table is told when the game starts, without the level
    // being played. A title that is missing or unknown is a warning, while one of the wrong type,
    // or a key written twice, is an error. The first pattern takes the comma with the field, so
    // that the rest is still valid JSON; the last keeps what it found through `$1` and adds a
    // second `Level02` after it.
    const struct {
        const char* file;
        std::string text;
        std::vector<std::string> warnings;
        std::vector<std::string> errors;
    } cases[] = {
        {"Levels/Level02.json",
         std::regex_replace(entry, std::regex(R"("levelName": "Levels/Level02",)"), ""),
         {"Levels/Level02.json: field 'levelName': it is missing, so the level has no title"},
         {}},
        {"Levels/Level02.json",
         std::regex_replace(entry, std::regex("Levels/Level02"), "Levels/Leve02"),
         {"Levels/Level02.json: field 'levelName': there is no string 'Levels/Leve02' in Strings/en/Levels.json"},
         {}},
        {"Levels/Level02.json",
         std::regex_replace(entry, std::regex(R"("levelName": "Levels/Level02")"), R"("levelName": 2)"),
         {},
         {"Level 2 cannot be loaded: Levels/Level02.json: field 'levelName': expected the name of a string, such as "
          "\"Levels/Level01\", found 2"}},
        {"Strings/en/Levels.json",
         std::regex_replace(names, std::regex("(\"Heavy and Light\",)"), "$1 \"Level02\": \"Heavy\","),
         {},
         {"Strings/en/Levels.json: line 3, column 33: the key 'Level02' is written twice in one object"}},
    };
    for (bool isFirst = true; const auto& [file, text, warnings, errors] : cases) {
        SCOPED_TRACE(text);
        content.Write(file, text);
        // The exchange gives true once and false from then on. The first round logs in as a new
        // player; the later ones find that player in the data folder, which is kept here, and so
        // restart.
        std::exchange(isFirst, false) ? LogIn() : Restart();
        Tap({"Play"});
        Do("frames 60");
        // Both lists are compared whole, so a case with an empty list also shows that nothing of
        // that sort was logged.
        EXPECT_EQ(log.warnings, warnings);
        EXPECT_EQ(std::exchange(log.errors, {}), errors);
        // The errors were emptied by the exchange above, but the warnings were only compared, so
        // they have to be cleared for the next case.
        log.warnings.clear();
        driver.reset();
        // Two different files are altered in turn, so an altered entry must not stay in place when
        // the string table is tried.
        std::filesystem::remove(content.Path() / file);
    }
}

/// An overlay given with the shipped content, as a level maker would.
using Overlay = Play;

// The copy has the same contents as the shipped file, so the spelling of its name is the only
// thing that can be warned of. The two lie in different folders and can therefore exist side by
// side even where file names ignore case.
TEST_F(Overlay, AFileThatDiffersFromAShippedOneOnlyInCaseIsWarnedOf)
{
    content.Write("Balls/ice.json", Read(Testing::SourceFolder() / "content/Balls/Ice.json"));
    Launch();
    // `generic_string` writes paths with forward slashes on every platform, which is the form that
    // the warning has to use.
    EXPECT_THAT(log.warnings, ElementsAre(fmt::format(
                                  "{}: its name differs from {} only in case, so it does not take that file's place",
                                  (content.Path() / "Balls/ice.json").generic_string(),
                                  (Testing::SourceFolder() / "content/Balls/Ice.json").generic_string())));
}

}  // namespace
}  // namespace Corvane::Tumbra2
