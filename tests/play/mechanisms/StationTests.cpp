#include "gameplay/LevelManager.h"
#include "gameplay/ball/BallCarry.h"
#include "play/mechanisms/Course.h"

namespace Corvane::Tumbra2 {
namespace {

using Stations = Course;

TEST_F(Stations, EachMakesItsKindOfBall)
{
    const std::string kinds[] = {"Stone", "Paper", "Ice", "Steel", "Rubber", "Balloon", "Sticky", "Sponge", "Wooden"};
    std::vector<Piece> stations;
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
        for (const bool restarts : {false, true}) {
            ASSERT_TRUE(Hold("Up", [] { return BallCarry::isSwitching; })) << pad;
            restarts ? Restart() : Die();
            Wait(2);
            EXPECT_EQ(Ball().ballType, "WoodenBall");
            EXPECT_LT(BallPosition().z, -4);
        }
    }
}

TEST_F(Stations, QuittingInTheMiddleOfAMechanismLogsNoError)
{
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"StationStone", [] { return BallCarry::isSwitching; }},
        {"FallingBoard", [this] { return BallPosition().z > 0.5f; }},
        {"Tnt", [] { return !Find("Tnt/Box").IsActive(); }},
        {"SupplyScore", [] { return Collected("Score") == 1; }}};
    for (const auto& [mechanism, isUnderWay] : moments) {
        Begin("Wooden", {{mechanism}});
        ASSERT_TRUE(Hold("Up", isUnderWay)) << mechanism;
        Do("tap Pause \n until visible Quit \n frames 40 \n tap Quit");
        EXPECT_TRUE(Within(10, [] { return !LevelManager::Instance(); })) << mechanism;
        Wait(2);
    }
}

}  // namespace
}  // namespace Corvane::Tumbra2
