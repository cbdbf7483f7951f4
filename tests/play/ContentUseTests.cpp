// The built-in levels together show the player every road and every machine that the game has.
#include "engine/serial/Contract.h"
#include "engine/serial/Json.h"
#include "roads/RoadGeneratorData.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace Corvane::Tumbra2 {
namespace {

/// What the ten level scenes name, directly or through the templates that they use, and those templates' own.
struct Uses {
    // Holds each path as the JSON spells it, without the content folder or the .json ending. It
    // also serves as the record of what has been opened, so nothing may be put in except by Open.
    std::set<std::string> templates;
    std::set<std::string> algorithms;

    // Goes depth first through arrays and objects, noting algorithms and following templates on
    // the way. Strings, numbers and the like end the recursion, so a name counts only when it
    // stands under one of the keys looked for here.
    void Walk(const Json& value)
    {
        // An array needs no return of its own: it is no object, so the next check ends the call.
        if (value.IsArray())
            for (const Json& element : value.AsArray())
                Walk(element);
        if (!value.IsObject())
            return;
        // A named algorithm wins over the default. An object with "road" and "generatorAlgorithm"
        // adds just the named one, while one with "road" alone adds the name of
        // RoadGeneratorAlgorithm::Road.
        if (const Json* algorithm = value.Find("generatorAlgorithm"); algorithm && algorithm->IsString())
            algorithms.insert(algorithm->AsString());
        else if (value.Find("road"))  // A road generator that keeps the default algorithm.
            algorithms.insert(EnumName(RoadGeneratorAlgorithm::Road));
        // A path that begins with "$" is neither recorded nor opened as a file, but the object
        // around it is still walked.
        if (const Json* path = value.Find("template"); path && path->IsString() && !path->AsString().starts_with("$"))
            Open(path->AsString());
        // The members are walked even when the object's template has just been opened, since what
        // a scene lays over a template can name further templates and algorithms.
        for (const auto& [key, member] : value.AsObject())
            Walk(member);
    }

    // Walk and Open call each other, which is how a template used only inside another template is
    // found as well.
    void Open(const std::string& path)
    {
        // The path goes in before the file is read. A template that many levels share is thus read
        // once, and two templates that name each other cannot recurse for ever.
        if (!templates.insert(path).second)
            return;
        Walk(Read(path));
    }

    static Json Read(const std::string& path)
    {
        // "Templates/Scenery/Pillar" is read from content/Templates/Scenery/Pillar.json below the
        // source folder.
        std::ifstream file(Testing::SourceFolder() / "content" / (path + ".json"));
        // An expectation does not end the function, so after a file that will not open the parser
        // is handed an empty text; the path in the message tells which file it was.
        EXPECT_TRUE(file) << path;
        return Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    }

    static const Uses& OfBuiltInLevels()
    {
        // Built by whichever test asks first and then shared, so the scenes are read once in a
        // process and either test can also run alone.
        static const Uses uses = [] {
            Uses found;
            // The padding gives 4_Level01 up to 4_Level10. The scenes go through Read and not
            // Open, so they do not count as templates themselves.
            for (int level = 1; level <= 10; ++level)
                found.Walk(Read(fmt::format("Scenes/4_Level{:02}", level)));
            return found;
        }();
        return uses;
    }
};

TEST(BuiltInLevels, UseEveryRoadAlgorithmButTheScriptedOne)
{
    // Counts through the enumerators by value, which relies on their running from 0 without a gap
    // up to CustomScript. One declared after CustomScript would not be checked.
    for (int value = 0; value < static_cast<int>(RoadGeneratorAlgorithm::CustomScript); ++value) {
        const std::string name = EnumName(static_cast<RoadGeneratorAlgorithm>(value));
        EXPECT_TRUE(Uses::OfBuiltInLevels().algorithms.contains(name)) << name;
    }
}

TEST(BuiltInLevels, PlaceEveryKindOfMachine)
{
    // Kept by hand: a new machine is checked once its name is added here, spelled as its template
    // file is.
    const std::string_view mechanisms[] = {"StationWooden",
                                           "StationStone",
                                           "StationPaper",
                                           "StationIce",
                                           "StationSteel",
                                           "StationRubber",
                                           "StationBalloon",
                                           "StationSticky",
                                           "StationSponge",
                                           "SupplyLife",
                                           "SupplyScore",
                                           "SupplyCure",
                                           "SupplyElectric",
                                           "SupplyFroze",
                                           "SupplyGlow",
                                           "SupplyGlowBlue",
                                           "Tnt",
                                           "Fire",
                                           "TransporterRed",
                                           "TransporterGreen",
                                           "TransporterBlue",
                                           "FallingBoard",
                                           "FragileBoard",
                                           "Bridge",
                                           "Fence",
                                           "Spikes",
                                           "MoltenRock",
                                           "JumpBoard",
                                           "JumpBox",
                                           "Lifter",
                                           "RailBlock",
                                           "Attractor",
                                           "Fan",
                                           "Water",
                                           "DeadlyWater",
                                           "Terrain",
                                           "CameraZone",
                                           "Key",
                                           "Door",
                                           "Seesaw",
                                           "Turnstile",
                                           "Crate",
                                           "MovingPlatform",
                                           "FlickeringLamp",
                                           "Rain",
                                           "Snow"};
    const std::set<std::string>& used = Uses::OfBuiltInLevels().templates;
    for (const std::string_view mechanism : mechanisms)
        EXPECT_TRUE(used.contains(fmt::format("Templates/Mechanisms/{}", mechanism))) << mechanism;
    // These two lie outside Templates/Mechanisms, so the loop above cannot build their paths.
    EXPECT_TRUE(used.contains("Templates/Scenery/Pillar"));
    EXPECT_TRUE(used.contains("Templates/Course/Tip"));
}

}  // namespace
}  // namespace Corvane::Tumbra2
