/*
 * Feeds authored JSON records to the scene settings and checks what is taken, migrated, collected
 * and applied. SetComponentsData stores the records by kind, while CollectCustomBalls and
 * ApplySettings work on what the settings already hold. Each test creates its TestLevel before it
 * reaches for the singletons.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using Kind = SceneObjectComponentType;

template <class Record>
std::shared_ptr<Record> Authored(std::string_view json)
{
    return std::make_shared<Record>(FromJson<Record>(Json::Parse(json)));
}

TEST(SceneSettings, TakeEachRecordOfTheRightKindAndMigrateOldOnes)
{
    TestLevel level;
    CustomMapAssetManager::Instance()->editorVersion = "0.9.9";
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    map.SetComponentsData({{Kind::Lighting, Authored<SettingsLighting>(R"({"shadowIntensity": 0.3, "flareSize": 7})")},
                           {Kind::Fog, Authored<SettingsLens>("{}")},
                           {Kind::CollectionPrototype,
                            Authored<SettingsCollectionPrototype>(R"({"prototypes": [{"collectionName": "Gem"}]})")}});
    EXPECT_EQ(Require(map.lighting).flareSize, 7);
    // The older version makes migration replace the authored 0.3 with 1, while the flare size is
    // kept.
    EXPECT_EQ(Require(map.lighting).shadowIntensity, 1);
    EXPECT_THAT(level.log.lines,
                testing::Contains("<color=#FFFF55>Deserialized Lighting XML With Lower Version: 0.9.9</color>"));
    // The fog entry carried a lens record. A record of the wrong type is passed over and does not
    // throw.
    EXPECT_FALSE(map.fog);
    EXPECT_TRUE(map.collectionItemPrototypes.Contains("Gem"));

    // Versions must be compared number by number. As text, 0.10.0 would sort before 0.9.9 and the
    // authored shadow would be replaced again.
    CustomMapAssetManager::Instance()->editorVersion = "0.10.0";
    map.SetComponentsData({{Kind::Lighting, Authored<SettingsLighting>(R"({"shadowIntensity": 0.3})")}});
    EXPECT_EQ(Require(map.lighting).shadowIntensity, 0.3f);

    // Neither prototype sets a name, so both share the default one and count as duplicates.
    const auto twins = Authored<SettingsCollectionPrototype>(R"({"prototypes": [{}, {}]})");
    EXPECT_THROW(map.SetComponentsData({{Kind::CollectionPrototype, twins}}), DataError);
    EXPECT_THROW(map.SetComponentsData({{Kind::Trigger, nullptr}}), OutOfRangeError);
}

TEST(SceneSettings, ACustomBallNeedsATemplateAndANameOfItsOwn)
{
    TestLevel level;
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    map.templates["Egg"] = {};
    // Each pair is a template and a name. Only the first ["Egg", "Egg"] passes: the others have a
    // name already taken, no known template or no name.
    map.customBall = *Authored<SettingsCustomBall>(
        R"({"customBalls": [["Egg", "IceBall"], ["Lost", "Ghost"], ["Egg", ""], ["Egg", "Egg"], ["Egg", "Egg"]]})");
    std::size_t known = 0;
    // The count is read inside the callback, which shows that the balls are stored before
    // listeners are told.
    map.onCollectCustomBalls.Add(&map, [&] { known = map.customBalls.size(); });
    map.CollectCustomBalls();
    EXPECT_THAT(level.above.customBalls, testing::ElementsAre("Egg"));
    EXPECT_EQ(known, 1u);
}

TEST(SceneSettings, WindDoesNotPileUpOnTheWeather)
{
    TestLevel level;
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    for (auto* effect :
         {&map.snowParticle, &map.rainParticle, &map.fogParticle, &map.fireflyParticle, &map.fireSparkParticle})
        *effect = SceneObject::Create("Weather").Add<ParticleSystem>();
    map.rainParticle->velocity = {0, -10, 0};
    map.environment = *Authored<SettingsEnvironment>(R"({"rainParticle": 0.25, "wind": [1, 0, 0]})");
    map.ApplySettings();
    // Wind must be added to the original velocity, not to the last result: a second pass that
    // piled up would give x = 2 instead of 1.
    map.ApplySettings();
    EXPECT_EQ(map.rainParticle->density, 0.5f);
    EXPECT_TRUE(Near(map.rainParticle->velocity, {1, -10, 0}));
    EXPECT_FALSE(map.snowParticle->Object().IsActive());
}

}  // namespace
}  // namespace Corvane::Tumbra2
