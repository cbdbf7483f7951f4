#include "engine/render/LightSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneCamera.h"
#include "engine/scene/Scenes.h"
#include "gameplay/scenery/PillarFadeIn.h"
#include "play/mechanisms/Course.h"
#include "ui/tips/TipsManager.h"

namespace Corvane::Tumbra2 {
namespace {

class Scenery : public Course {
protected:
    static Vector3 Eye() { return SceneCamera::Main()->GetTransform().Position(); }
    static float DistanceTo(std::string_view path) { return glm::distance(Eye(), Find(path).transform.Position()); }
    bool Approach(std::string_view path, float distance)
    {
        return Hold("Up", [&] { return DistanceTo(path) < distance; }, 20);
    }
};

TEST_F(Scenery, EffectsLampsAndPillarsComeUpAsTheCameraNears)
{
    const std::string far = R"("position": [0, 0, 60])";
    Begin("Wooden",
          {{"Fire", far},
           {"Lamp", far},
           {"Lamp", far + R"(, "name": "Pillar", "behaviours": { "MeshRenderer": {}, "PillarFadeIn": {} })"}});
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
    EXPECT_EQ(flames.density, 0.5f);
    ASSERT_TRUE(Approach("Fire", 8));
    EXPECT_EQ(flames.density, 1);
    EXPECT_TRUE(flames.isVisible);
    EXPECT_TRUE(lamp.IsActiveAndEnabled());
}

TEST_F(Scenery, AFlickeringLampGoesOutAndComesOn)
{
    Begin("Wooden", {{"FlickeringLamp", R"("position": [0, 0, -3])"}});
    const auto& light = Find("FlickeringLamp/Light").Get<LightSource>();
    EXPECT_TRUE(Within(5, [&] { return light.intensity == 0; }));
    EXPECT_TRUE(Within(5, [&] { return light.intensity > 0; }));
}

TEST_F(Scenery, WeatherStaysWithTheCamera)
{
    for (const char* weather : {"Rain", "Snow"}) {
        Begin("Wooden", {{weather}});
        ASSERT_TRUE(RollPast(25));
        EXPECT_LT(DistanceTo(weather), 8) << weather;
        EXPECT_GT(Find(weather).Get<ParticleSystem>().Particles().size(), 50u) << weather;
        Die();
        EXPECT_LT(DistanceTo(weather), 8) << weather;
    }
}

TEST_F(Scenery, AZoneRaisesTheCameraWhileTheBallIsInside)
{
    Begin("Wooden", {{"CameraZone"}});
    const float usual = Eye().y;
    ASSERT_TRUE(SteerTo({0, 0}));
    EXPECT_TRUE(Within(5, [&] { return Eye().y > usual + 3; }));
    ASSERT_TRUE(RollPast(4));
    EXPECT_TRUE(Within(6, [&] { return Eye().y < usual + 0.3f; }));
}

TEST_F(Scenery, TerrainBearsTheBall)
{
    Begin(
        "Wooden",
        {{"Terrain", R"("position": [-20, -5, -26], "with": { "shape": { "size": [40, 1, 40], "resolution": 17 } })"}});
    ASSERT_TRUE(Hold("Right", [&] { return BallPosition().y < -1; }));
    Wait(3);
    ASSERT_TRUE(IsAlive());
    EXPECT_NEAR(BallPosition().y, -4.1f, 0.6f);
}

TEST_F(Scenery, ATipForOneKindOfBallShowsToNoOtherAndIsTakenAway)
{
    const auto isShown = [] { return !Scenes::FindAll<TipUI>().empty(); };
    for (const auto& [ball, shows] : {std::pair{"Stone", true}, {"Wooden", false}}) {
        Begin(ball,
              {{"CameraZone", R"("behaviours": { "CameraOffsetTrigger": null,
                          "ShowTipByBallType": { "id": 1, "content": "Play/Paused", "ballType": "StoneBall" } })"},
               {"CameraZone",
                R"("position": [0, 0, 10], "behaviours": { "CameraOffsetTrigger": null, "HideTip": { "id": 1 } })"}});
        ASSERT_TRUE(RollPast(3));
        EXPECT_EQ(isShown(), shows) << ball;
        ASSERT_TRUE(RollPast(10));
        EXPECT_TRUE(Within(2, std::not_fn(isShown)));
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
