/*
 * Loads small scenes from JSON and checks what level-wide settings do to shared state and what
 * marker behaviours keep of their fields. The fixture registers the types first, since the
 * documents name behaviours by type. One test pushes an override's values into the shader globals,
 * the environment and the pillar manager, one moves imported landscaping, and one only compares
 * loaded fields with the document.
 */
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/objects/Environment.h"
#include "engine/render/resources/Properties.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/LevelInfoOverride.h"
#include "gameplay/mechanisms/machines/RailBlock.h"
#include "gameplay/mechanisms/volumes/TerrainItemCollider.h"
#include "gameplay/scenery/Markers.h"
#include "gameplay/scenery/PillarFadeIn.h"
#include "level/LevelTypes.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

// The base brings the stage and the log, so each test gets its own of both.
struct LevelSettings : testing::Test, Testing::TestStage {
    LevelSettings()
    {
        for (const auto add : {AddAudioTypes, AddRenderTypes, AddLevelTypes, AddGameplayTypes})
            add(stage.Types());
    }

    // An error logged anywhere in a test fails it, even if its own expectations hold.
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }
};

TEST_F(LevelSettings, TheOverridePaintsTheShadersAndGivesThePillarsTheirRange)
{
    // Every value differs from the others that it could be mixed up with, so a setter that reads
    // the wrong field is noticed.
    Load(R"({"name": "Level", "behaviours": {"LevelInfoOverride": {"rainy": 0.4, "wetness": 0.6, "overlay": 0.3,
                "globalOverlayScale": 3, "overlayColor": [0.2, 0.4, 0.6, 1], "overlaySmoothness": 0.7,
                "skyTopColor": [1, 0, 0, 1], "pillarFadeRange": [20, 40]}}},
            {"name": "Pillars", "behaviours": {"PillarFadeInManager": {}}})");
    // The setters are called by hand, since the test runs no frames of its own between the load
    // and the checks.
    const LevelInfoOverride& level = Object("Level").Get<LevelInfoOverride>();
    level.SetOverlayScale();
    level.SetOverlayColor();
    level.SetRainy();
    level.RefreshLandscaping();

    EXPECT_EQ(ShaderGlobals().GetFloat("_GlobalOverlayNoiseScale"), 3);
    EXPECT_EQ(ShaderGlobals().GetColor("TVE_OverlayColor"), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(ShaderGlobals().GetFloat("TVE_OverlaySmoothness"), 0.7f);
    EXPECT_EQ(ShaderGlobals().GetFloat("_Rainy"), 0.4f);
    EXPECT_EQ(ShaderGlobals().GetVector("TVE_AtmoParams"), Vector4(0, 0.6f, 0.3f, 0));  // Wetness, then overlay.
    EXPECT_EQ(Environment::Current().ambient.sky, (Color{1, 0, 0, 1}));
    EXPECT_EQ(PillarFadeInManager::Instance()->distance, Vector2(20, 40));
}

TEST_F(LevelSettings, OffsettingTheLandscapingMovesEveryPieceAndLeavesItsTurnAndSize)
{
    Load(R"({"name": "Level", "behaviours": {"LevelInfoOverride": {}}})");
    LevelInfoOverride& level = Object("Level").Get<LevelInfoOverride>();
    // The rock has a turn and a size of its own, so an offset that rebuilt the transform from its
    // position alone would show.
    const Trans rock{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}};
    // The second group is empty and has to stay so.
    level.importedLandscapings = {{"Rocks", {rock, Trans::Identity()}}, {"Nothing", {}}};

    level.OffsetLandscaping({1, 0, -1});

    // (1, 2, 3) moved by (1, 0, -1) is (2, 2, 2). The offset is added as it is, neither turned by
    // the 90 degrees nor doubled by the scale.
    const Trans moved{{2, 2, 2}, {0, 90, 0}, {2, 2, 2}};
    const Trans movedIdentity{{1, 0, -1}, {}, {1, 1, 1}};
    EXPECT_THAT(level.importedLandscapings.at(0).transArray, testing::ElementsAre(moved, movedIdentity));
    EXPECT_THAT(level.importedLandscapings.at(1).transArray, testing::IsEmpty());
    // One line for the whole call, though there are two groups.
    EXPECT_EQ(std::ranges::count(log.lines, "Offset Landscaping Success!"), 1);
}

TEST_F(LevelSettings, AMarkerKeepsWhatALevelWroteInIt)
{
    // "Track" and "Check" name each other, so one of the two references has to be resolved to an
    // object that comes later in the document. A "." stands for the object that holds the field.
    Load(R"({"name": "Track", "behaviours": {"MeshRenderer": {},
                "CullingSnowTrack": {"radius": 2, "meshRenderers": ["."], "enableDistanceCheck": true,
                                     "distanceCheck": "Check"},
                "DisableSnowTrack": {"meshRenderers": ["."]}}},
            {"name": "Check", "behaviours": {"CullingSnowTrackDistanceCheck": {"cd": 0.5, "distance": 1,
                "cullingSnowTrack": "Track", "collider": "Track", "enableCheck": false, "cameraTransform": "Track"}}},
            {"name": "Snow", "behaviours": {"ParticleSystem": {}, "DistanceAffectSnow": {"transA": "Track",
                "transB": "Check", "snowOverlayMinMax": [0, 1], "volumeWeightMinMax": [0.2, 0.8],
                "snowParticleMinMax": [1, 4], "remap": [[0, 0], [1, 2]], "snowyParticles": ["."], "volume": "Snow"}}},
            {"name": "Terrain", "behaviours": {"TerrainItemCollider": {"collisionMethod": "VertexSamples"}}},
            {"name": "Block", "behaviours": {"AudioSource": {}, "RailBlock": {"railSpeedUp": true}}})");

    const auto& track = Object("Track").Get<CullingSnowTrack>();
    EXPECT_EQ(track.distanceCheck.Get(), &Object("Check").Get<CullingSnowTrackDistanceCheck>());
    EXPECT_EQ(track.meshRenderers.size(), 1u);
    const auto& check = Object("Check").Get<CullingSnowTrackDistanceCheck>();
    EXPECT_EQ(check.cullingSnowTrack.Get(), &track);
    EXPECT_FALSE(check.enableCheck);
    const auto& snow = Object("Snow").Get<DistanceAffectSnow>();
    EXPECT_EQ(snow.volumeWeightMinMax, Vector2(0.2f, 0.8f));
    // Halfway between the keys (0, 0) and (1, 2) the curve gives 1.
    EXPECT_EQ(snow.remap.Evaluate(0.5f), 1);
    EXPECT_EQ(Object("Terrain").Get<TerrainItemCollider>().collisionMethod,
              TerrainItemCollider::CollisionMethod::VertexSamples);
    EXPECT_TRUE(Object("Block").Get<RailBlock>().railSpeedUp);
}

}  // namespace
}  // namespace Corvane::Tumbra2
