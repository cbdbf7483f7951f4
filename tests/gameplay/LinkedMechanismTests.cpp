/*
 * Checks how settings written on an item link reach the object that the link creates. The link's
 * target is a JSON file in the test's content, and the fixture loads an item that links to it and
 * hands back the created child. Stations for custom balls are settled later, when the map collects
 * its balls.
 */
#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/mechanisms/machines/Jumpers.h"
#include "gameplay/mechanisms/stations/Switcher.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

class LinkedMechanisms : public testing::Test {
protected:
    LinkedMechanisms() { AddGameplayTypes(level.stage.Types()); }

    /// The linked object.
    SceneObject& Link(const std::string& name, std::string_view link, std::string_view settings)
    {
        // Doubled braces are literal ones to the formatter; the single pairs take the name, the
        // link and the settings.
        level.Load(fmt::format(
            R"({{"name": "{}", "behaviours": {{"Item": {{"itemLink": {{"link": "{}", "settings": {} }} }} }} }})", name,
            link, settings));
        // The linked object is the item's first child once this has run, so the child may be asked
        // for only afterwards.
        level.ItemOf(name).Init(false);
        return level.Object(name).Child(0);
    }

    Testing::TestLevel level;
};

TEST_F(LinkedMechanisms, AJumpBoxTakesItsValueOnlyAsAFloat)
{
    level.content.Write("V1/Box.json",
                        R"({"behaviours": {"Item": {"trigger": {}}, "JumpBox": {"value": 1}, "ItemLinkJumpBox": {}}})");
    EXPECT_EQ(Link("Strong", "Box", R"({"Value": 7.5})").Get<JumpBox>().value, 7.5f);
    // 7 without a fraction is an integer in JSON and is not taken, so the box keeps the 1 from its
    // own file.
    EXPECT_EQ(Link("Mistyped", "Box", R"({"Value": 7})").Get<JumpBox>().value, 1);
}

TEST_F(LinkedMechanisms, AStationShowsOnlyForABallOfTheMapAndTakesItsLook)
{
    level.content.Write("V1/Shell.json", "{}");
    level.content.Write("V1/Station.json", R"({"behaviours": {"Item": {"trigger": {}}, "CustomBallSwitcher": {},
        "ItemLinkCustomSwitcher": {}, "MeshRenderer": {"materials": [{}, {}, {}]}, "LightSource": {}}})");
    // Both stations exist before the map has any balls, so it is the collecting below that shows
    // one and hides the other.
    SceneObject& known = Link("Known", "Station", R"({"CustomBallName": "Egg"})");
    SceneObject& unknown = Link("Unknown", "Station", R"({"CustomBallName": "Ghost"})");

    CustomMapAssetManager::Instance()->assets["Shell"] = {.isBuiltInAsset = true, .builtInAssetLink = "Shell"};
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    map.templates["Egg"] = {};
    map.customBall->customBalls = {FromJson<CustomBallDetail>(Json::Parse(R"({"ballName": "Egg", "itemTemplate": "Egg",
        "switcherMaterial": "Shell", "switcherGlowColor": [1, 0.5, 0, 1], "switcherLightIntensity": 12})"))};
    map.CollectCustomBalls();

    EXPECT_FALSE(unknown.IsActive());
    EXPECT_TRUE(known.IsActive());
    EXPECT_EQ(known.Get<CustomBallSwitcher>().ballName, "Egg");
    const MaterialList& materials = known.Get<MeshRenderer>().materials;
    // The glow color (1, 0.5, 0) arrives five times as strong, with its alpha left at 1.
    EXPECT_EQ(materials.at(1)->GetColor("_TintColor"), (Color{5, 2.5f, 0, 1}));
    // The switcher's material takes the last of the three places.
    EXPECT_EQ(materials.at(2)->name, "Shell");
    EXPECT_EQ(known.Get<LightSource>().intensity, 12);
    EXPECT_THAT(level.log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane::Tumbra2
