/*
 * Lets the ball take supplies, stars and keys, and checks what they give in durability,
 * temperature, power or points. Tests of points read Earned before and after a step and compare
 * the difference, since the score itself sinks with time. Die and Restart then tell two groups
 * apart: supplies that are back after a death, and the star, the key and the opened door, which
 * stay as they are until a restart.
 */
#include "engine/scene/Scenes.h"
#include "gameplay/LevelManager.h"
#include "gameplay/mechanisms/pickups/ScoreBallFollowBall.h"
#include "play/mechanisms/Course.h"

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

class PickUps : public Course {
protected:
    /// The score drains, so this is what was added to it.
    static int Earned()
    {
        const LevelManager& level = *LevelManager::Instance();
        // Time takes 5 units for each count of levelTimeCs, and adding them back cancels that:
        // after 100 counts the score is 500 lower and the sum unchanged. The division drops
        // fractions, hence the tolerance of 1 in the tests.
        return (level.levelScore + 5 * level.levelTimeCs) / LevelManager::ScoreUnitsPerPoint;
    }

    static bool IsThere(const std::string& supply) { return Find(supply + "/Bubble").IsActive(); }
    bool Take(const std::string& supply)
    {
        return Hold("Up", [&] { return !IsThere(supply); });
    }
};

TEST_F(PickUps, EachSupplyDoesItsWorkAndIsBackAfterADeath)
{
    struct Case {
        const char* supply;
        float durability, temperature;
        int points;
    };
    const Case cases[] = {{"SupplyLife", 100, 20, 100},
                          {"SupplyCure", 65, 20, 15},
                          {"SupplyFroze", 50, -30, 0},
                          {"SupplyGlow", 50, 20, 0},
                          {"SupplyGlowBlue", 50, 20, 0}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.supply);
        Begin("Wooden", {{expected.supply}});
        // Two lives on one course: the first take pays the listed points, and the one after the
        // death pays nothing.
        for (const int points : {expected.points, 0}) {
            const int before = Earned();
            // Starting from 50 makes the effect visible: "SupplyCure" brings it to 65,
            // "SupplyLife" to 100, and the others leave it at 50.
            Ball().ForceSetDurability(50);
            ASSERT_TRUE(Take(expected.supply));
            EXPECT_NEAR(Ball().Durability(), expected.durability, 0.5f);
            EXPECT_NEAR(Ball().Temperature(), expected.temperature, 2);
            EXPECT_NEAR(Earned() - before, points, 1) << "it pays once an attempt";
            Die();
            ASSERT_TRUE(IsThere(expected.supply));
        }
    }
}

TEST_F(PickUps, ElectricityChargesSteelAndThrowsStoneBack)
{
    Begin("Steel", {{"SupplyElectric"}});
    // Set below the 70 that is tested for, so that the supply has to raise it.
    Ball().SetPower(40);
    ASSERT_TRUE(Take("SupplyElectric"));
    EXPECT_GT(Ball().Power(), 70);

    Begin("Stone", {{"SupplyElectric"}});
    ASSERT_TRUE(Take("SupplyElectric"));
    Wait(0.2f);
    EXPECT_LT(BallPosition().z, -2);
    EXPECT_LT(Ball().Durability(), 100);
}

TEST_F(PickUps, AStarPaysTwiceAndStaysTakenUntilARestart)
{
    Begin("Wooden", {{"SupplyScore"}});
    const int before = Earned();
    ASSERT_TRUE(Take("SupplyScore"));
    EXPECT_NEAR(Earned() - before, 100, 1);
    // The touch pays 100 and the orb about as much again, so a total above 190 needs both.
    EXPECT_TRUE(Within(8, [&] { return Earned() - before > 190; })) << "its orb catches up";

    Die();
    EXPECT_FALSE(IsThere("SupplyScore"));
    EXPECT_EQ(Collected("Score"), 1);
    Restart();
    EXPECT_TRUE(IsThere("SupplyScore"));
    EXPECT_EQ(Collected("Score"), 0);
}

TEST_F(PickUps, AnOrbOutlastsADeathButNotARestartAndPaysAtTheFinish)
{
    const auto unpaid = [] {
        // Counts the orbs whose isAlreadyTrigger is still false, that is, those that have yet to
        // pay.
        return std::ranges::count(Scenes::FindAll<ScoreBallFollowBall>(), false,
                                  &ScoreBallFollowBall::isAlreadyTrigger);
    };
    Begin("Wooden", {{"SupplyScore"}});
    ASSERT_TRUE(Take("SupplyScore"));
    Die();
    // Read after the death, so that the 100 for the touch is already in it and the rise below
    // comes from the orb.
    const int before = Earned();
    EXPECT_EQ(unpaid(), 1);
    EXPECT_TRUE(Within(8, [&] { return Earned() - before > 90; }));

    Restart();
    ASSERT_TRUE(Take("SupplyScore"));
    Restart();
    EXPECT_EQ(unpaid(), 0);

    ASSERT_TRUE(Take("SupplyScore"));
    Wait(0.1f);
    const int atTheFinish = Earned();
    // Finishes the level directly, while the orb is still on its way. Its 100 must then arrive
    // within a tenth of a second, without its catching up.
    LevelManager::Instance()->CallLevelComplete(false, {});
    Wait(0.1f);
    EXPECT_NEAR(Earned() - atTheFinish, 100, 1);
}

TEST_F(PickUps, ADoorSpendsItsKeyAndStaysOpenUntilARestart)
{
    // One key faces two doors, and the second door has a name of its own so that "Door" means the
    // first.
    Begin("Wooden",
          {{"Key"}, {"Door", R"("position": [0, 0, 4])"}, {"Door", R"("name": "Second", "position": [0, 0, 12])"}});
    ASSERT_TRUE(RollPast(1));
    EXPECT_EQ(Collected("Key"), 1);
    EXPECT_TRUE(RollPast(6));
    EXPECT_EQ(Collected("Key"), 0);
    EXPECT_FALSE(RollPast(12)) << "no key is left for the second";

    Die();
    EXPECT_FALSE(Find("Key/Piece").IsActive());
    // No key is held now, so getting through shows that the door stayed open.
    EXPECT_TRUE(RollPast(6));
    Restart();
    EXPECT_TRUE(Find("Key/Piece").IsActive());
    // The gate is back at its closed height, and the key lies ready again.
    EXPECT_NEAR(PositionOf("Door/Gate").y, 0.65f, 0.02f);
}

}  // namespace
}  // namespace Corvane::Tumbra2
