/*
 * Checks how the kinds of ball react to heat, cold, water, damage and use, by playing the first
 * level. Become puts the wanted ball on the start and restores it, and Expose then holds it in
 * heat or cold for a number of steps. The expected values are mostly rates per step multiplied by
 * the number of steps, so a changed rate shows up as a wrong total. The last test defines a ball
 * of its own and follows it through a death.
 */
#include "LevelPlay.h"
#include "gameplay/LevelInfoOverride.h"
#include "level/maps/settings/CustomMapSceneSettings.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2 {
namespace {

/// A ball at rest on the first level's start.
class BallPlay : public LevelPlay {
protected:
    void Become(const std::string& kind)
    {
        Enter(1);
        Steps(150);
        // False stands for a built-in kind; the last test passes true for a custom one. The step
        // after it lets the switch take effect before the new ball is restored.
        PlayerSpawner::Instance()->SwitchBall(false, kind);
        Steps(1);
        Ball().RecoverAll();
    }

    /// With a source of heat or cold that outweighs the air.
    void Expose(float degrees, int steps)
    {
        for (int step = 0; step < steps; ++step) {
            Ball().AddTargetTemperature(degrees, 1000);
            Steps(1);
        }
    }

    // Taken from the body itself and not from the ball's settings, so it includes what wetness and
    // size do to it.
    static float Mass() { return 1 / Ball().Edit<BodyMass>().inverseMass; }
};

TEST_F(BallPlay, WoodCatchesFireAt200DegreesAndGoesOutWhenCooled)
{
    Become("WoodenBall");
    // The numbers fit a start at 20 degrees and half a degree per step: 20 + 359 * 0.5 = 199.5.
    // One more step reaches 200, and catching fire lifts the temperature to 500 at once.
    Expose(1000, 359);
    EXPECT_FLOAT_EQ(Ball().Temperature(), 199.5f);
    EXPECT_FALSE(Ball().burning);
    Expose(1000, 1);
    EXPECT_TRUE(Ball().burning);
    EXPECT_EQ(Ball().Temperature(), 500);

    const float durability = Ball().Durability();
    Steps(300);
    EXPECT_TRUE(Ball().burning);
    // Fire takes 0.2 per step, divided by the defence plus one. Over 300 steps that is 60 /
    // (defence + 1).
    EXPECT_NEAR(durability - Ball().Durability(), 300 * 0.2f / (Ball().Nature().defence + 1), 0.01f);

    Expose(-100, 600);
    EXPECT_FALSE(Ball().burning);
}

TEST_F(BallPlay, AFrozenBallHasHalfItsPushAndStaysWetUntilItThaws)
{
    Become("WoodenBall");
    const auto push = [] { return Ball().Edit<InteractivePowerData>().moveForce; };
    const float fullPush = push();
    Expose(-270, 90);
    ASSERT_TRUE(Ball().froze);
    EXPECT_EQ(push(), fullPush / 2);
    // A ball that is not frozen would dry during the following steps, so an unchanged 50 shows
    // that the frost stops the drying.
    Ball().SetWetness(50);
    Steps(20);
    EXPECT_EQ(Ball().Wetness(), 50);

    // No source is added any more, so the air alone warms the ball until it thaws near -19
    // degrees.
    driver->RunUntil([] { return !Ball().froze; }, "the thaw");
    EXPECT_NEAR(Ball().Temperature(), -19, 0.1f);
    EXPECT_EQ(push(), fullPush);
}

TEST_F(BallPlay, ASpongeIsHeavyUntilItHasDried)
{
    Become("SpongeBall");
    const float dry = Mass();
    Ball().SetWetness(100);
    Steps(1);
    // Full wetness multiplies the mass by two to the power of wetMassMultiplier, so a multiplier
    // of 1 would double it.
    EXPECT_NEAR(Mass() / dry, std::exp2(Ball().Nature().wetMassMultiplier), 0.1f);
    Steps(999);
    // The sponge has lost 60 in 1000 steps, or 0.06 per step. The remaining 40 need about 667
    // more, which the next 700 cover.
    EXPECT_NEAR(Ball().Wetness(), 40, 0.1f);
    Steps(700);
    EXPECT_NEAR(Mass(), dry, 0.01f);
}

TEST_F(BallPlay, IceGrowsInTheColdAndMeltsAwayInTheHeat)
{
    Become("IceBall");
    const float mass = Mass();
    Expose(-200, 400);
    EXPECT_NEAR(Ball().Scale(), 1.2f, 0.002f);
    // The mass grows with the square of the scale: 1.2 * 1.2 = 1.44.
    EXPECT_NEAR(Mass(), mass * 1.44f, 0.02f);

    Expose(1000, 450);
    EXPECT_NEAR(Ball().Scale(), 0.2f, 0.001f);
    EXPECT_LT(Ball().Durability(), 99.5f);
}

TEST_F(BallPlay, SteelRunsDownAsItIsDrivenAndIsWeakWhenEmpty)
{
    Become("SteelBall");
    Do("press Up\nframes 50\nrelease Up");
    const float charged = Velocity().z;
    EXPECT_LT(Ball().Power(), 100);

    Ball().SetPower(0);
    // The second drive has to start from rest like the first, or the two speeds could not be
    // compared.
    Ball().Edit<BodyVelocity>() = {};
    Do("press Up\nframes 50");
    EXPECT_TRUE(Ball().emptyPower);
    EXPECT_LT(Velocity().z, charged / 2);
}

TEST_F(BallPlay, ABallThatBreaksIsALifeLost)
{
    Become("PaperBall");
    Ball().GetDamage(199);
    // Of 199 points of damage, 99.5 are taken from the full 100, which leaves the ball on the edge
    // of breaking. The wetness set next then finishes it.
    EXPECT_NEAR(Ball().Durability(), 0.5f, 0.001f);
    Ball().SetWetness(100);
    Do("until state DeathFade\nuntil state EnableTimer");
    EXPECT_EQ(Running().deathCount, 1);
    // The next life starts with the wooden ball and not with the kind that broke.
    EXPECT_EQ(Ball().ballType, "WoodenBall");
    EXPECT_EQ(Ball().Durability(), 100);
}

TEST_F(BallPlay, RainWetsItFasterThanItDries)
{
    Become("WoodenBall");
    LevelInfoOverride::Instance()->rainy = 1;
    Steps(1001);
    // The first step only wets, since a dry ball has nothing to lose. The other thousand each gain
    // 0.165 - 0.12 = 0.045, which makes 45.165 in all.
    EXPECT_NEAR(Ball().Wetness(), 0.165f + 1000 * (0.165f - 0.12f), 0.1f);
}

TEST_F(BallPlay, ACustomBallTakesItsBodyFromItsTemplateAndComesBackAfterADeath)
{
    Become("WoodenBall");
    const auto body = std::make_shared<PhysicsObjectData>();
    body->colliderType = ColliderType::Box;
    body->rigidBodyParameters.mass = 4;
    CustomMapSceneSettings& map = *CustomMapSceneSettings::Instance();
    map.templates["Cube"].components[SceneObjectComponentType::PhysicsObject] = body;
    CustomBallDetail& die = map.customBall->customBalls.emplace_back();
    die.itemTemplate = "Cube";
    die.ballName = die.ballNameEnglish = "Die";
    die.ballNameSpanish = "Dado";
    // The entry has to be complete before this call, and SwitchBall below then finds the ball by
    // its name.
    map.CollectCustomBalls();

    PlayerSpawner::Instance()->SwitchBall(true, "Die");
    Steps(200);
    EXPECT_NEAR(Mass(), 4, 0.001f);
    EXPECT_EQ(Ball().Edit<InteractivePowerData>().moveForce, 2.5f);
    Localization::Select(Localization::LocaleOf("es"));
    EXPECT_NE(Do("ui").Text().find("Dado"), std::string::npos);

    Running().rebirthBallType = "Die";
    // The name and this flag belong together: the flag says that the name is to be sought among
    // the custom balls.
    Running().rebirthBallIsCustomBall = true;
    Running().CallDeath();
    Do("until state EnableTimer\nframes 200");
    // The index points into the list of custom balls, where the die is the first entry.
    EXPECT_EQ(Ball().Edit<PlayerTag>().customBallIndex, 0);
    EXPECT_NEAR(Mass(), 4, 0.001f);
}

}  // namespace
}  // namespace Corvane::Tumbra2
