/*
 * Sends balls of different kinds into fire, frost, explosives, spikes, water and floors that give
 * way, and checks what becomes of the ball and of the hazard. A test lays its course with Begin,
 * drives with Hold, RollPast or SteerTo, and then reads positions, durability and flags. Several
 * go on to Die or Restart and look whether the hazard is back as it was. A further Begin within a
 * test lays a fresh course, which lets loops repeat the same checks for other balls.
 */
#include "gameplay/LevelManager.h"
#include "play/mechanisms/Course.h"

namespace Corvane::Tumbra2 {
namespace {

using Hazards = Course;

TEST_F(Hazards, TntTakesAHardBlowAndIsBackAfterADeath)
{
    Begin("Wooden", {{"Tnt"}, {"Crate", R"("position": [0, 0, 1.2])"}});
    ASSERT_TRUE(Hold("Up", [] { return !Find("Tnt/Box").IsActive(); }));
    EXPECT_LT(Ball().Durability(), 80);
    // The crate stood at 1.2, so this asks for a throw of at least one unit.
    EXPECT_TRUE(Within(1, [&] { return PositionOf("Crate/Box").z > 2.2f; })) << "the blast throws the crate";

    Die();
    EXPECT_NEAR(PositionOf("Crate/Box").z, 1.2f, 0.02f);
    ASSERT_TRUE(SteerTo({0, -1.1f}));
    // Starting from rest close by, 0.3 seconds of "Up" makes a slow touch, unlike the run from the
    // start of the road above.
    Hold("Up", [] { return false; }, 0.3f);
    EXPECT_TRUE(Find("Tnt/Box").IsActive()) << "a nudge does not set it off";
    Restart();
    Ball().SetTemperature(400);
    ASSERT_TRUE(SteerTo({0, -1.1f}));
    Hold("Up", [] { return false; }, 0.6f);
    EXPECT_FALSE(Find("Tnt/Box").IsActive()) << "unless the ball burns";
}

// Rubber shrugs off every other blow, so only a lethal one breaks it.
TEST_F(Hazards, MoltenRockTakesACrateAndTheBallInEveryLife)
{
    for (const bool useDamage : {true, false}) {
        SCOPED_TRACE(useDamage ? "with damage" : "without damage");
        // In the format string the doubled braces become single ones and the bool is written as a
        // word, so the piece receives "with": { "useDamage": true } or false.
        Begin("Rubber",
              {{"Crate", R"("position": [0, 0, 0.4])"},
               {"MoltenRock", fmt::format(R"("position": [0, 0, 2.6], "with": {{ "useDamage": {} }})", useDamage)}});
        for (const std::string_view life : {"first", "after a death", "after a restart"}) {
            SCOPED_TRACE(life);
            if (life == "after a restart")
                Restart();
            ASSERT_TRUE(Find("Crate/Box").IsActive());
            EXPECT_TRUE(Hold("Up", [] { return !Find("Crate/Box").IsActive(); })) << "the crate is lost, the ball not";
            // Pressed and released by script, so that Within watches for the loss of the ball
            // itself and the state can be read while the death still fades.
            Do("press Up");
            EXPECT_TRUE(Within(3, [] { return !IsAlive(); }));
            Do("release Up");
            ASSERT_EQ(LevelManager::Instance()->levelStateType, LevelStateType::DeathFade);
            // The life ends in both rounds, but with damage the ball is destroyed at durability 0,
            // and without it the ball is whole at 100.
            EXPECT_EQ(Ball().destroyed, useDamage) << "the ball breaks only through its damage";
            EXPECT_EQ(Ball().Durability(), useDamage ? 0 : 100);
            // The rock has ended the life, so there is no call of Die here, and the script waits
            // for the next life itself.
            Do("until state SpawningInitialParticle \n until state EnableTimer");
            Wait(0.5f);
        }
        // Three lives end in the rock, two before the restart and one after it, so a count of 1
        // means that the restart set it back to zero.
        EXPECT_EQ(LevelManager::Instance()->deathCount, 1) << "the restart cleared the first";
    }
}

TEST_F(Hazards, FireLightsWoodThatStaysInItAndFrostFreezesIt)
{
    Begin("Wooden", {{"Fire"}, {"Frost", R"("position": [0, 0, 6])"}});
    // Passing through the fire without a stop must not light the ball; further down it rests in
    // the fire for up to 4 seconds and does burn.
    ASSERT_TRUE(RollPast(1.5f));
    EXPECT_FALSE(Ball().burning);
    ASSERT_TRUE(SteerTo({0, 6}));
    EXPECT_TRUE(Within(4, [] { return Ball().froze; }));
    Die();
    ASSERT_TRUE(SteerTo({0, 0}));
    EXPECT_TRUE(Within(4, [] { return Ball().burning; }));
}

TEST_F(Hazards, SpikesHurtWoodAndBurstABalloon)
{
    Begin("Wooden", {{"Spikes"}});
    ASSERT_TRUE(RollPast(2));
    EXPECT_LT(Ball().Durability(), 90);
    Begin("Balloon", {{"Spikes"}});
    // The balloon is lost on the spikes before it gets to 2, so RollPast gives false.
    EXPECT_FALSE(RollPast(2));
    EXPECT_FALSE(IsAlive());
}

TEST_F(Hazards, ABoardFallsBehindTheBallAndIsBackInEachLife)
{
    Begin("Wooden", {{"FallingBoard"}});
    for (const bool restarts : {false, true}) {
        ASSERT_TRUE(RollPast(2));
        EXPECT_TRUE(Within(1.5f, [&] { return PositionOf("FallingBoard/Board").y < -1; }));
        restarts ? Restart() : Die();
        // Waiting a second in the new life also catches a board that is put back but drops again
        // before the ball has come near it.
        Wait(1);
        EXPECT_NEAR(PositionOf("FallingBoard/Board").y, -0.07f, 0.01f);
    }
}

TEST_F(Hazards, TheBridgeAndThePaneCarryLightBallsAndBreakUnderHeavyOnes)
{
    const std::tuple<const char*, const char*, float> floors[] = {{"Bridge", "Bridge/Plank5", 2},
                                                                  {"FragileBoard", "FragileBoard/Pane", 0.75f}};
    for (const auto& [floor, part, middle] : floors) {
        for (const auto& [ball, holds] :
             {std::pair{"Paper", true}, {"Wooden", true}, {"Ice", true}, {"Steel", false}, {"Stone", false}}) {
            SCOPED_TRACE(fmt::format("{} on {}", ball, floor));
            Begin(ball, {{floor}});
            // Read before the ball sets out, as the height to compare with both after a fall and
            // after the new life has put the part back.
            const float height = PositionOf(part).y;
            const auto hasFallen = [&] { return PositionOf(part).y < height - 0.7f; };
            // A ball that falls through cannot come to rest in the middle, so the result of
            // SteerTo has to equal holds.
            EXPECT_EQ(SteerTo({0, middle}), holds);
            if (holds) {
                EXPECT_TRUE(RollPast(5));
                // The first crossing began from a stop in the middle of the floor. After the
                // restart the ball comes from the start of the road without stopping.
                Restart();
                EXPECT_TRUE(RollPast(5)) << "at full speed";
                EXPECT_FALSE(Within(1, hasFallen));
            } else {
                EXPECT_TRUE(hasFallen());
                Die();
                EXPECT_NEAR(PositionOf(part).y, height, 0.03f);
            }
        }
    }
}

TEST_F(Hazards, TheThinBoardBreaksUnderASpongeOnlyOnceItIsWet)
{
    Begin("Sponge", {{"ThinBoard"}});
    ASSERT_TRUE(SteerTo({0, 0.75f}));
    // The dry sponge has to lie on the pane for a full second first, so that the break below can
    // be put down to the wetness.
    Wait(1);
    ASSERT_GT(BallPosition().y, 0);
    Ball().SetWetness(100);
    EXPECT_TRUE(Within(2, [&] { return PositionOf("ThinBoard/Pane").y < -1; }));
}

TEST_F(Hazards, AnExplosionNearbyPartsTheBridge)
{
    Begin("Wooden", {{"Tnt", R"("position": [0, 0, -1])"}, {"Bridge"}});
    ASSERT_TRUE(Hold("Up", [] { return !Find("Tnt/Box").IsActive(); }));
    EXPECT_TRUE(Within(2, [&] { return PositionOf("Bridge/Plank5").y < -1.2f; }));
}

TEST_F(Hazards, LightBallsFloatAndHeavyOnesSink)
{
    for (const auto& [ball, floats] : {std::pair{"Wooden", true}, {"Stone", false}}) {
        Begin(ball, {{"Pool"}});
        ASSERT_TRUE(SteerTo({0, 4.5f})) << ball;
        Wait(2);
        EXPECT_EQ(BallPosition().y > -0.45f, floats) << ball;
        EXPECT_GT(Ball().Wetness(), 10);
        // RollPast asks for the height of the road or above, so a ball still down in the pool
        // would not pass.
        EXPECT_TRUE(RollPast(10)) << ball << " gets out again";
    }
}

TEST_F(Hazards, DeadlyWaterEndsTheLife)
{
    Begin("Stone", {{"DeadlyWater", R"("position": [0, 0.5, 6])"}});
    EXPECT_FALSE(RollPast(12));
    // RollPast is also false for a ball that is merely stuck, so the loss of the life is checked
    // separately.
    EXPECT_FALSE(IsAlive());
}

}  // namespace
}  // namespace Corvane::Tumbra2
