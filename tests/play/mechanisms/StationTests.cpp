/*
 * Lays short roads of stations and transporters and checks what each does to the player's ball:
 * its kind, place, charge and size. A test sets out its pieces with Begin, drives with Hold,
 * SteerTo or RollPast, then reads Ball() and BallPosition(). Where a carry matters, the test first
 * waits for the static BallCarry::isSwitching, which tells that a pad has taken the ball.
 */
#include "gameplay/ball/BallCarry.h"
#include "play/mechanisms/Course.h"

namespace Corvane::Tumbra2 {
namespace {

using Stations = Course;

TEST_F(Stations, EachMakesItsKindOfBall)
{
    // Wooden comes last because the ball starts as Wooden: by then it arrives as Sponge, so the
    // last station too has a change to make.
    const std::string kinds[] = {"Stone", "Paper", "Ice", "Steel", "Rubber", "Balloon", "Sticky", "Sponge", "Wooden"};
    std::vector<Piece> stations;
    // The size is read before the push, so the stations stand at 0, 4, 8 and so on to 32, and
    // rolling past 36 clears the last.
    for (const std::string& kind : kinds)
        stations.push_back({"Station" + kind, fmt::format(R"("position": [0, 0, {}])", 4 * stations.size())});
    Begin("Wooden", stations);
    for (const std::string& kind : kinds)
        ASSERT_TRUE(Hold("Up", [&] { return Ball().ballType == kind + "Ball"; })) << kind;
    Wait(0.2f);
    EXPECT_TRUE(RollPast(36)) << "a station lets its own kind go";
}

TEST_F(Stations, AnInjectionGivesTheSameBallBackToThePlayer)
{
    Begin("Wooden", {{"StationStone", R"("behaviours": { "Switcher": { "switcherMode": "SwitchAndInject" } })"}});
    ASSERT_TRUE(Hold("Up", [] { return BallCarry::isSwitching; }));
    EXPECT_TRUE(RollPast(4));
    EXPECT_EQ(Ball().ballType, "WoodenBall");
}

TEST_F(Stations, ATransporterSendsTheBallToThePadOfItsColour)
{
    for (const auto& [own, other] : {std::pair{"Red", "Green"}, {"Green", "Blue"}, {"Blue", "Red"}}) {
        // The other colour stands nearer, at 10, so landing at 30 shows that colour decides and
        // not distance.
        Begin("Wooden", {{fmt::format("Transporter{}", own)},
                         {fmt::format("Transporter{}", other), R"("position": [0, 0, 10])"},
                         {fmt::format("Transporter{}", own), R"("position": [0, 0, 30])"}});
        ASSERT_TRUE(Hold("Up", [] { return BallCarry::isSwitching; }));
        Wait(4);
        EXPECT_NEAR(BallPosition().z, 30, 0.3f) << own;
        EXPECT_TRUE(RollPast(34));
    }
}

TEST_F(Stations, ACarryThatIsCutShortNeverTouchesTheNextBall)
{
    for (const char* pad : {"StationStone", "TransporterRed"}) {
        Begin("Wooden", {{pad}, {"TransporterRed", R"("position": [0, 0, 30])"}});
        // Both ways of cutting the carry short run on one course, so the restart round also needs
        // the pad to work again after a death.
        for (const bool restarts : {false, true}) {
            ASSERT_TRUE(Hold("Up", [] { return BallCarry::isSwitching; })) << pad;
            restarts ? Restart() : Die();
            Wait(2);
            EXPECT_EQ(Ball().ballType, "WoodenBall");
            EXPECT_LT(BallPosition().z, -4);
        }
    }
}

TEST_F(Stations, OneOfTheBallsOwnKindChargesItAndRestoresItsSize)
{
    Begin("Steel", {{"StationSteel"}});
    ASSERT_TRUE(SteerTo({0, 0}));
    for (const float scale : {0.8f, 1.3f}) {
        Ball().SetPower(10);
        Ball().SetScale(scale);
        Wait(0.2f);
        EXPECT_NEAR(Ball().Power(), 10 + 20 * 0.7f, 1);
        // The size moves by 0.1 toward 1 from either side, 0.8 to 0.9 or 1.3 to 1.2, hence the
        // absolute difference; the check a second later proves the direction.
        EXPECT_NEAR(std::abs(Ball().Scale() - scale), 20 * 0.005f, 0.011f);
        Wait(1);
        EXPECT_NEAR(Ball().Scale(), 1, 0.001f);
    }
}

TEST_F(Stations, ATransporterChoosesTheNearestPartnerAndComplainsOfNone)
{
    // The lone blue pad has no partner and logs the error. From the red pad at 5 the partners are
    // 15 and 35 metres off, and the farther is laid first, so taking the first found would fail.
    Begin("Wooden", {{"TransporterBlue"},
                     {"TransporterRed", R"("position": [0, 0, 5])"},
                     {"TransporterRed", R"("position": [0, 0, 40])"},
                     {"TransporterRed", R"("position": [0, 0, 20])"}});
    ASSERT_TRUE(Hold("Up", [] { return BallCarry::isSwitching; }));
    EXPECT_EQ(std::exchange(log.errors, {}), std::vector<std::string>{"Cannot Find Target Transporter!"});
    Wait(3);
    EXPECT_NEAR(BallPosition().z, 20, 0.3f);
}

}  // namespace
}  // namespace Corvane::Tumbra2
