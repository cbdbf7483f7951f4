#include "support/TestStage.h"
#include "ui/GetLevelResources.h"

#include <gtest/gtest.h>

namespace Corvane::Tumbra2 {
namespace {

struct LevelPictures : testing::Test, Testing::TestStage {
    static std::shared_ptr<const LevelData> Level(int number)
    {
        auto level = std::make_shared<LevelData>();
        level->level = number;
        return level;
    }
};

TEST_F(LevelPictures, ALevelWithoutAPictureOfAKindShowsTheStandIn)
{
    const std::shared_ptr<Texture> standIn = Resources::Load<Texture>("LevelResources/Preview/Unavailable");
    const auto isStandIn = [&](const std::shared_ptr<Texture>& picture) {
        return Require(picture).Width() == standIn->Width() && picture->Height() == standIn->Height();
    };
    EXPECT_FALSE(isStandIn(GetLevelResources::GetFullTexture(*Level(1))));  // Level01_BG, with two digits.
    EXPECT_FALSE(isStandIn(GetLevelResources::GetPreviewTexture(*Level(10))));
    EXPECT_TRUE(isStandIn(GetLevelResources::GetBlurTexture(*Level(99))));
    EXPECT_TRUE(isStandIn(GetLevelResources::GetRoomTexture(*Level(1))));  // No level has that kind.

    Task<std::shared_ptr<Texture>> later = GetLevelResources::GetBlurTextureAsync(Level(2));
    EXPECT_FALSE(later.IsCompleted());  // It lets a frame pass.
    RunFrames(1);
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_FALSE(isStandIn(later.Result()));
}

}  // namespace
}  // namespace Corvane::Tumbra2
