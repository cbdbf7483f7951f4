/*
 * Checks how ball tuning read from JSON reaches a ball's data, and how a kind picks its
 * parameters. The forces are scaled on the way in and scaled back on the way out, while the mass
 * passes unchanged.
 */
#include "gameplay/ball/BallParameters.h"
#include "gameplay/ball/PlayerBallData.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

namespace Corvane::Tumbra2 {
namespace {

TEST(BallTuning, AFileTunesOnlyItsKindAndItsPushIsInTuningUnits)
{
    Testing::TemporaryFolder folder;
    // The wooden ball's mass of 9 is there to show up if the wrong kind is read.
    folder.Write("Tuning.json", R"({"woodenBall": {"mass": 9},
        "stoneBall": {"mass": 3, "linearDrag": 0.2, "angularDrag": 0.1, "gravityFactor": 1.5,
                      "moveForce": 20, "torqueForce": 30}})");
    PlayerBallData stone;
    stone.LoadDataByJson(folder.Path() / "Tuning.json", BallType::StoneBall);

    EXPECT_EQ(stone.rigidBodyParameters.mass, 3);
    EXPECT_EQ(stone.rigidBodyParameters.linearDrag, 0.2f);
    EXPECT_EQ(stone.rigidBodyParameters.angularDrag, 0.1f);
    EXPECT_EQ(stone.rigidBodyParameters.gravityFactor, 1.5f);
    // 20 in the file becomes 17.67 here, and the torque's 30 becomes 19.95.
    EXPECT_FLOAT_EQ(stone.interactiveParameters.moveForce, 20 * 0.8835f);
    EXPECT_FLOAT_EQ(stone.interactiveParameters.torqueForce, 30 * 0.665f);

    const BallParameters back = BallParameters::PlayerBallDataToParameters(stone);
    EXPECT_FLOAT_EQ(back.moveForce, 20);
    EXPECT_FLOAT_EQ(back.torqueForce, 30);
    EXPECT_EQ(back.mass, 3);
}

TEST(BallTuning, AKindOutsideTheNineIsRefused)
{
    const BallParametersJson tuning;
    EXPECT_EQ(&tuning.GetParametersByBallType(BallType::SpongeBall), &tuning.spongeBall);
    // Nine kinds count from 0 to 8, so 9 is the first value past them.
    EXPECT_THROW(tuning.GetParametersByBallType(static_cast<BallType>(9)), OutOfRangeError);
}

}  // namespace
}  // namespace Corvane::Tumbra2
