/*
 * Builds a level with two terrain colliders, one of them with too few height samples. The bad one
 * must be reported by name and get no shape, while the other is still built, which raycasts
 * through both places confirm.
 */
#include "engine/entities/DefaultWorld.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/mechanisms/volumes/TerrainItemCollider.h"
#include "physics/PhysicsRaycast.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using testing::ElementsAre;

TEST(TerrainItemCollider, AFieldThatCannotBeBuiltIsNamedAndTheLevelGoesOn)
{
    Testing::TestLevel level;
    AddGameplayTypes(level.stage.Types());
    level.Load(R"({"name": "Field", "behaviours": {"TerrainItemCollider": {}}},
                  {"name": "Meadow", "position": [10, 0, 0], "behaviours": {"TerrainItemCollider": {}}})");
    // Makes terrain whose heights are all 0; the count is given apart from the resolution so that
    // the two can disagree.
    const auto flat = [](int resolution, std::size_t heights) {
        return std::make_shared<TerrainData>(TerrainData{resolution, Vector3(1), std::vector<float>(heights)});
    };
    auto& field = level.Object("Field").Get<TerrainItemCollider>();
    auto& meadow = level.Object("Meadow").Get<TerrainItemCollider>();
    field.terrainData = flat(3, 8);  // A sample short.
    // A resolution of 3 needs 3 x 3 = 9 samples.
    meadow.terrainData = flat(3, 9);
    level.Build();

    EXPECT_THAT(std::exchange(level.log.errors, {}), ElementsAre("Collider is not created! [Field]"));
    EXPECT_TRUE(DefaultWorld::Entities().Exists(field.entity));  // Without a shape, as the log says.
    // The meadow stands at x = 10, so this ray meets it one unit in; the next ray does the same to
    // the field and finds nothing.
    EXPECT_NEAR(PhysicsRaycast::Raycast({11, 5, 1}, {11, -5, 1}).value().position.y, 0, 0.001f);
    EXPECT_FALSE(PhysicsRaycast::Raycast({1, 5, 1}, {1, -5, 1}));
}

}  // namespace
}  // namespace Corvane::Tumbra2
