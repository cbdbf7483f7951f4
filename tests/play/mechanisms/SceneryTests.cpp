/*
 * Checks scenery that answers to the camera, the clock, the settings or the start of a life:
 * lamps, flames, pillars, weather and camera zones, and finally that terrain holds the ball up.
 * Scenery measures from the main camera, and Approach rolls the ball until the camera is near
 * enough. Some tests keep references to components and read them again after a death, which relies
 * on the objects living on from one life to the next.
 */
#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/settings/SettingsManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/scenery/Lamps.h"
#include "gameplay/scenery/PillarFadeIn.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "play/mechanisms/Course.h"

namespace Corvane::Tumbra2 {
namespace {

class Scenery : public Course {
protected:
    static Vector3 Eye() { return SceneCamera::Main()->GetTransform().Position(); }
    static float DistanceTo(std::string_view path) { return glm::distance(Eye(), Find(path).transform.Position()); }
    // The distance runs from the camera, not from the ball. Calls follow one another on the same
    // roll, so their distances have to shrink, as 45, 16 and 8 do below.
    bool Approach(std::string_view path, float distance)
    {
        return Hold("Up", [&] { return DistanceTo(path) < distance; }, 20);
    }
};

TEST_F(Scenery, EffectsLampsAndPillarsComeUpAsTheCameraNears)
{
    // Far enough off that the pillar, the flames and the lamp all begin switched off.
    const std::string far = R"("position": [0, 0, 60])";
    Begin("Wooden", {{"Fire", far}, {"Lamp", far}, {"Scenery/Pillar", far}});
    const auto& flames = Find("Fire/Flames").Get<ParticleSystem>();
    const auto& lamp = Find("Lamp/Light").Get<LightSource>();
    const auto& pillar = Find("Pillar").Get<PillarFadeIn>();
    using enum PillarFadeIn::StatusEnum;

    EXPECT_EQ(pillar.status, Off);
    EXPECT_FALSE(flames.isVisible);
    EXPECT_FALSE(lamp.IsActiveAndEnabled());
    ASSERT_TRUE(Approach("Pillar", 45));
    EXPECT_EQ(pillar.status, FadeIn);
    ASSERT_TRUE(Approach("Fire", 16));
    EXPECT_EQ(pillar.status, Show);
    // The flames come up in steps, with half their density at 16 and the whole at 8.
    EXPECT_EQ(flames.density, 0.5f);
    ASSERT_TRUE(Approach("Fire", 8));
    EXPECT_EQ(flames.density, 1);
    EXPECT_TRUE(flames.isVisible);
    EXPECT_TRUE(lamp.IsActiveAndEnabled());
}

TEST_F(Scenery, ALampDimsOverTwoSecondsOnceTheCameraHasLeftIt)
{
    Begin("Wooden", {{"Lamp"}});
    const auto& lamp = Find("Lamp/Light").Get<LightSource>();
    // Read while the camera is still near, as the measure for the dimming and for the return after
    // the death.
    const float full = lamp.intensity;
    // Hold stops as soon as the light begins to fall, so the distance below is where dimming sets
    // in, and the waits count from that moment.
    ASSERT_TRUE(Hold("Up", [&] { return lamp.intensity < full; }, 20));
    EXPECT_NEAR(DistanceTo("Lamp/Light"), 25 + Find("Lamp/Light").Get<CullingLight>().radius, 0.5f);
    Wait(1);
    // Half of the two seconds has gone. A full intensity of 4, say, would have to be between 1.8
    // and 2.2 here.
    EXPECT_NEAR(lamp.intensity, full / 2, full / 20);
    Wait(1.1f);
    EXPECT_EQ(lamp.intensity, 0);
    Die();
    EXPECT_EQ(lamp.intensity, full);
    EXPECT_TRUE(lamp.IsActiveAndEnabled());
}

TEST_F(Scenery, AFlickeringLampGoesOutAndComesOn)
{
    Begin("Wooden", {{"FlickeringLamp", R"("position": [0, 0, -3])"}});
    const auto& light = Find("FlickeringLamp/Light").Get<LightSource>();
    EXPECT_TRUE(Within(5, [&] { return light.intensity == 0; }));
    EXPECT_TRUE(Within(5, [&] { return light.intensity > 0; }));
}

TEST_F(Scenery, AFadingLightRisesAlongItsCurveWhenEnabledAndWithEachLifeAndEndsAtFull)
{
    // The null takes "CullingLight" off the lamp, so the camera's distance does not interfere with
    // the intensity. The curve added in its place climbs from 0 to half within 2 seconds.
    Begin("Wooden", {{"Lamp", R"("overrides": {"Light": {"behaviours": {"CullingLight": null,
        "LightIntensityAutoFadeIn": {"animationCurve": [[0, 0], [1, 0.5]], "duration": 2}}}})"}});
    SceneObject& lamp = Find("Lamp/Light");
    const auto& light = lamp.Get<LightSource>();
    EXPECT_EQ(light.intensity, 4);

    // Switching the lamp off and on starts the fade again, as the one from the start of the level
    // is already over.
    lamp.SetActive(false);
    lamp.SetActive(true);
    float brightest = 0;
    EXPECT_TRUE(Within(5, [&] {
        // Values of 4 are left out, or the final jump would hide how far the curve itself had
        // come. Half of 4 gives the limit of 2 below.
        brightest = std::max(brightest, light.intensity < 4 ? light.intensity : 0);
        return light.intensity == 4;
    }));
    EXPECT_GT(brightest, 1.5f);  // The curve ends at half, and the end jumps to full.
    EXPECT_LE(brightest, 2);

    // Die would return once the next life can be steered, when the fade is over. Calling the death
    // directly lets the test look in at the start of the fade.
    LevelManager::Instance()->CallDeath();
    Do("until state SpawningInitialParticle");
    EXPECT_LT(light.intensity, 0.1f);
    Do("until state EnableTimer");
    EXPECT_EQ(light.intensity, 4);
}

TEST_F(Scenery, WeatherStaysWithTheCamera)
{
    for (const char* weather : {"Rain", "Snow"}) {
        Begin("Wooden", {{weather}});
        ASSERT_TRUE(RollPast(25));
        EXPECT_LT(DistanceTo(weather), 8) << weather;
        // Being near the camera is not enough: particles must also be in the air after a roll of
        // 25 units.
        EXPECT_GT(Find(weather).Get<ParticleSystem>().Particles().size(), 50u) << weather;
        Die();
        EXPECT_LT(DistanceTo(weather), 8) << weather;
    }
}

TEST_F(Scenery, WeatherObeysItsSettingAndWaitsAtTheRebirthPlaceDuringAFade)
{
    Begin("Wooden", {{"Rain"}});
    const auto& rain = Find("Rain").Get<ParticleSystem>();
    const float radius = rain.radius;
    SettingsManager::Instance()->SetWeatherParticle(3);
    EXPECT_EQ(rain.density, 4);
    EXPECT_FLOAT_EQ(rain.radius, radius * 1.3f);
    SettingsManager::Instance()->SetWeatherParticle(0);
    // Particles already in the air may live out their time, so the sky is given 5 seconds to
    // empty.
    EXPECT_TRUE(Within(5, [&] { return rain.Particles().empty(); }));

    ASSERT_TRUE(RollPast(10));
    // The ball is well down the road by now, and a direct call returns at once, so the position is
    // read during the fade. It must be the fixed point at height 8.5 and not a place near the
    // ball.
    LevelManager::Instance()->CallDeath();
    Wait(0.1f);
    EXPECT_LT(glm::distance(rain.GetTransform().Position(), Vector3(0, 1.5f + 7, 0)), 0.001f);
}

TEST_F(Scenery, APlayerMapCanSwitchOnEveryKindOfWeather)
{
    Begin("Wooden", {{"Lamp"}});
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    map.RefreshEnvironment(FromJson<SettingsEnvironment>(Json::Parse(
        R"({"snowParticle": 1, "rainParticle": 1, "fogParticle": 1, "fireflyParticle": 1, "fireSparkParticle": 1})")));
    // Gives the effects just switched on a second to send out their first particles.
    Wait(1);
    for (const auto& effect :
         {map.snowParticle, map.rainParticle, map.fogParticle, map.fireflyParticle, map.fireSparkParticle})
        EXPECT_FALSE(effect->Particles().empty()) << effect->Object().name;
}

TEST_F(Scenery, AZoneRaisesTheCameraWhileTheBallIsInside)
{
    Begin("Wooden", {{"CameraZone"}});
    // Taken at the start, outside the zone, as the height that the camera has to return to.
    const float usual = Eye().y;
    ASSERT_TRUE(SteerTo({0, 0}));
    EXPECT_TRUE(Within(5, [&] { return Eye().y > usual + 3; }));
    ASSERT_TRUE(RollPast(4));
    EXPECT_TRUE(Within(6, [&] { return Eye().y < usual + 0.3f; }));
    // Both rounds end the life while the ball rests in the zone, so the camera comes back without
    // the ball having rolled out.
    for (const bool restarts : {false, true}) {
        ASSERT_TRUE(SteerTo({0, 0}));
        restarts ? Restart() : Die();
        EXPECT_NEAR(Eye().y, usual, 0.3f) << "a life that ends inside leaves no trace";
    }
}

TEST_F(Scenery, TerrainBearsTheBall)
{
    Begin(
        "Wooden",
        {{"Terrain", R"("position": [-20, -5, -26], "with": { "shape": { "size": [40, 1, 40], "resolution": 17 } })"}});
    // Rolls off the side of the road; a height below -1 shows that the ball has left it.
    ASSERT_TRUE(Hold("Right", [&] { return BallPosition().y < -1; }));
    Wait(3);
    ASSERT_TRUE(IsAlive());
    // The terrain is placed at -5, so a ball that has come to lie between -4.7 and -3.5 after
    // three seconds was caught by it.
    EXPECT_NEAR(BallPosition().y, -4.1f, 0.6f);
}

}  // namespace
}  // namespace Corvane::Tumbra2
