// The pilot plays every built-in level along the routes in the folder beside this file.
#include "LevelPlay.h"
#include "framework/userdata/UserDataManager.h"

namespace Corvane::Tumbra2 {
namespace {

class BuiltInLevel : public LevelPlay, public testing::WithParamInterface<int> {
protected:
    // A failed ASSERT leaves only this helper, so the caller's later checks still run.
    void ExpectCleared(int deaths)
    {
        ASSERT_EQ(Running().levelStateType, LevelStateType::LevelEnd) << Do("state").Text();
        EXPECT_EQ(Running().deathCount, deaths);
        Do("until visible ResultPanel");
    }

    // The tests read index 2 for the score items and index 3 for the time target, after
    // ExpectCleared has waited for the result panel.
    static std::array<bool, 4> Quests() { return UserDataManager::Instance()->Level(GetParam()).GetQuestClearArray(); }
};

TEST_P(BuiltInLevel, IsClearedWithinItsTimeTarget)
{
    Enter(GetParam(), {.seed = 1});
    EXPECT_EQ(log.warnings, std::vector<std::string>());  // Nothing that the check at its load finds.
    Do("pilot");
    ExpectCleared(0);
    EXPECT_TRUE(Quests()[3]) << Running().levelTimeCs;
}

TEST_P(BuiltInLevel, YieldsEveryScoreItem)
{
    Enter(GetParam(), {.seed = 2});
    Do(fmt::format("pilot Level{:02}Stars", GetParam()));
    ExpectCleared(0);
    EXPECT_TRUE(Quests()[2]);
}

TEST_P(BuiltInLevel, CanBeFinishedAfterADeathAtEveryCheckpoint)
{
    constexpr int LongestStretchCs = 4000;
    Enter(GetParam(), {.seed = 3});
    int deaths = 0;
    while (Running().IsPlaying()) {
        const Vector3 checkpoint = Running().rebirthPosition;
        const int began = Running().levelTimeCs;
        // Piloting a second at a time lets the loop notice a new rebirth position soon after the
        // ball reaches it.
        while (Running().IsPlaying() && Running().rebirthPosition == checkpoint) {
            Do(fmt::format("pilot Level{:02} 1", GetParam()));
            // The extra 100 allows for that last whole second: a stretch of 39.5 s may be measured
            // as 40.5 s. It also stops a stuck pilot from looping forever.
            ASSERT_LE(Running().levelTimeCs - began, LongestStretchCs + 100) << Do("state").Text();
        }
        if (Running().IsPlaying()) {
            Running().CallDeath();
            ++deaths;
            // Without this wait the outer loop would find play suspended and end after the first
            // death.
            Do("until state EnableTimer");
        }
    }
    // Fails a level that offered no checkpoint to die at.
    EXPECT_GT(deaths, 0);
    ExpectCleared(deaths);
}

INSTANTIATE_TEST_SUITE_P(Each, BuiltInLevel, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace Corvane::Tumbra2
