/*
 * Builds small levels from JSON, one component kind at a time, and checks what each makes of its
 * record. A test loads its document, builds the level and, where events or motion matter, also
 * starts play before it runs frames. Several share a sphere that crosses the origin, where the
 * thing under test stands. Expected errors are compared with the level's log, and other tests
 * check that the log stayed empty.
 */
#include "engine/audio/AudioSource.h"
#include "engine/dynamics/BodyCollider.h"
#include "engine/render/objects/LightSource.h"
#include "engine/render/particles/ParticleSystem.h"
#include "level/components/BuoyancyPoints.h"
#include "level/components/Collection.h"
#include "level/components/SmallComponents.h"
#include "level/components/Trigger.h"
#include "level/maps/CustomMapAssetManager.h"
#include "support/Near.h"
#include "support/TestLevel.h"
#include "support/Tones.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

/// A rigid sphere that hovers at x = -3.
constexpr const char* Drifter =
    R"({"name": "Drifter", "position": [-3, 0, 0], "behaviours": {"Item": {"physicsObject": {
    "colliderType": "Sphere", "physicsBodyType": "Rigid", "collisionLayer": "Player",
    "rigidBodyParameters": {"gravityFactor": 0, "linearDrag": 0}}}}},)";

/// Sends it across the origin, to x = 3.
void Drift(TestLevel& level)
{
    // 6 units a second over 100 frames of 0.01 s are the 6 units from -3 to 3. The record turns
    // gravity and drag off, so nothing slows it on a free path.
    level.BodyOf("Drifter").SetVelocity({6, 0, 0}, {});
    level.RunFrames(100);
}

TEST(BuoyancyPoints, FillTheShapeOnAGrid)
{
    // The default box has sides of 1 around the origin, so cells of 0.5 make 2 x 2 x 2 centers at
    // plus or minus 0.25, with z running fastest.
    const SharedShape box = CollisionShape::Box({});
    const std::vector<Vector3> points = BuoyancyPoints(*box, 0.5f);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_TRUE(Near(points[0], {-0.25f, -0.25f, -0.25f}));
    EXPECT_TRUE(Near(points[1], {-0.25f, -0.25f, 0.25f}));

    // 0.4 fits twice along a side, giving 8 points, and 0.25 four times, giving 64. A cell larger
    // than the box gives none, and neither does a size of 0, which must not be divided by.
    const std::pair<float, std::size_t> counts[] = {{0.4f, 8}, {0.25f, 64}, {3, 0}, {0, 0}};
    for (const auto& [cellSize, count] : counts)
        EXPECT_EQ(BuoyancyPoints(*box, cellSize).size(), count) << cellSize;
    // A sphere holds the 8 inner cells of 64, and the 24 that share a face with them.
    EXPECT_EQ(BuoyancyPoints(*CollisionShape::Sphere({}), 0.25f).size(), 32u);
}

TEST(PhysicsObject, DeliversOnlyTheCollisionsThatItsRecordAsksFor)
{
    TestLevel level;
    level.Load(std::string(Drifter) + R"({"name": "Wall", "behaviours": {"Item": {
        "physicsObject": {"colliderType": "Box", "collisionEnterEvent": true}}}})");
    level.Build();
    level.Play();
    int enters = 0, exits = 0;
    // Both events have a listener, so it is the record, which asks for the enter event alone, that
    // keeps the exit silent.
    level.BodyOf("Wall").onCollisionEnter.Add(&level.above, [&](const CollisionEvent&) { ++enters; });
    level.BodyOf("Wall").onCollisionExit.Add(&level.above, [&](const CollisionEvent&) { ++exits; });
    Drift(level);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 0);
}

TEST(PhysicsObject, AKinematicMoveTakesOneStepAndAMovingRoadRestartsWithEachLife)
{
    TestLevel level;
    level.Load(
        R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "children": [{"name": "Lift", "behaviours": {"Item": {
            "physicsObject": {"colliderType": "Box", "physicsBodyType": "Kinematic"}}}}]},
        {"name": "Swing", "behaviours": {"Item": {"physicsObject": {"colliderType": "Box", "physicsBodyType": "Kinematic",
            "enableSMR": true, "SMRMovingLength": 3}}}})");
    level.Build();
    std::vector<Vector3> swings;
    for (int life = 0; life < 2; ++life) {
        level.Reset(false);
        level.Play();
        // The target is local to the parent, which stands at x = 10 and is turned 90 degrees about
        // y. Local +z is world +x there, so the lift ends at x = 11, and it must be there after a
        // single frame.
        level.ItemOf("Lift").KinematicMoveTo({0, 0, 1}, {});
        level.RunFrames(1);
        EXPECT_TRUE(Near(level.PositionOf("Lift"), {11, 0, 0}, 1e-3f));
        level.RunFrames(60);
        swings.push_back(level.PositionOf("Swing"));
    }
    // Without this, a road that never moved would pass the comparison of the two lives.
    EXPECT_GT(glm::length(swings[0]), 0.5f);
    // Taken equally long after each start, so the places agree only if the motion began anew with
    // the second life.
    EXPECT_TRUE(Near(swings[1], swings[0], 0.01f));
}

TEST(Trigger, FollowsItsItemAndIsSilentOnceThatWasDestroyed)
{
    TestLevel level;
    level.Load(std::string(Drifter) + R"({"name": "Gate", "position": [0, 9, 0], "behaviours": {"Item": {
        "trigger": {"triggerEnterEvent": true, "triggerExitEvent": true}}}})");
    level.Build();
    level.Play();
    std::string heard;
    Item& gate = level.ItemOf("Gate");
    gate.trigger->onTriggerEnter.Add(&gate, [&](const TriggerEvent&) { heard += "enter "; });
    gate.trigger->onTriggerStay.Add(&gate, [&](const TriggerEvent&) { heard += "stay "; });
    gate.trigger->onTriggerExit.Add(&gate, [&](const TriggerEvent&) { heard += "exit"; });

    // The gate was built at y = 9, out of the sphere's way, so it is entered only if its trigger
    // moved along with it.
    gate.GetTransform().SetPosition({});
    Drift(level);
    // The stay listener is never called, since the record does not ask for that event.
    EXPECT_EQ(heard, "enter exit");

    gate.DestroyItem();
    level.Reset(true);
    level.Play();
    // Puts the gate in the sphere's path again, so that the silence is due to its destruction and
    // not to its place.
    gate.SetLocalPosition({});
    Drift(level);
    EXPECT_EQ(heard, "enter exit");
    EXPECT_THAT(level.log.errors, IsEmpty());
}

TEST(Trigger, AReceiverThatThrowsCostsOnlyItsOwnEvent)
{
    TestLevel level;
    level.Load(std::string(Drifter) + R"({"name": "Gate A", "behaviours": {"Item": {
        "trigger": {"triggerEnterEvent": true, "triggerExitEvent": true}}}},
        {"name": "Gate B", "behaviours": {"Item": {"trigger": {"triggerEnterEvent": true, "triggerExitEvent": true}}}},
        {"name": "Wall", "position": [2.5, 0, 0], "behaviours": {"Item": {
        "physicsObject": {"colliderType": "Box", "collisionEnterEvent": true}}}})");
    level.Build();
    level.Play();
    std::vector<std::string> heard;
    // The text is captured by value, because the parameter is gone by the time the returned
    // receiver runs.
    const auto hearAndThrow = [&](std::string what) {
        return [&heard, what](const auto&) {
            heard.push_back(what);
            throw Error("{} broke", what);
        };
    };
    // Both gates are entered and left in the same steps, and each of the wall's two receivers fails.
    for (const char* gate : {"Gate A", "Gate B"}) {
        level.ItemOf(gate).trigger->onTriggerEnter.Add(&level.ItemOf(gate), hearAndThrow(gate + std::string(" in")));
        level.ItemOf(gate).trigger->onTriggerExit.Add(&level.ItemOf(gate), hearAndThrow(gate + std::string(" out")));
    }
    level.BodyOf("Wall").onCollisionEnter.Add(&level.ItemOf("Wall"), hearAndThrow("wall"));
    // A second receiver of the same event, which must still be called after the first one has
    // thrown.
    level.BodyOf("Wall").onCollisionEnter.Add(&level.ItemOf("Wall"), hearAndThrow("wall again"));
    Drift(level);

    // The order in which different receivers are called is not part of the check, so both lists
    // are sorted first.
    std::ranges::sort(heard);
    EXPECT_THAT(heard, ElementsAre("Gate A in", "Gate A out", "Gate B in", "Gate B out", "wall", "wall again"));
    std::ranges::sort(level.log.errors);
    // One error for each throw, naming the item that the receiver was added with. "wall again"
    // sorts before "wall broke".
    EXPECT_THAT(level.log.errors,
                ElementsAre("Error: Gate A in broke in Item of 'Gate A'", "Error: Gate A out broke in Item of 'Gate A'",
                            "Error: Gate B in broke in Item of 'Gate B'", "Error: Gate B out broke in Item of 'Gate B'",
                            "Error: wall again broke in Item of 'Wall'", "Error: wall broke in Item of 'Wall'"));
}

TEST(Trigger, TakesItsItemsScaleAndDropsABevelThatDoesNotFit)
{
    TestLevel level;
    level.Load(R"({"name": "Box", "scale": [2, 1, 1], "behaviours": {"Item": {"trigger": {
                      "boxColliderParameters": {"size": [1, 1, 1], "bevelRadius": 0.6}}}}},
                  {"name": "Hollow", "behaviours": {"Item": {"trigger": {"colliderType": "Mesh"}}}})");
    level.Build();

    // The size of (1, 1, 1) times the item's scale of (2, 1, 1) gives the bounds. A bevel of 0.6
    // is more than half of the shortest side, 0.5, so it is logged and left out.
    const Entity box = level.ItemOf("Box").trigger->entity;
    const Bounds bounds = DefaultWorld::Entities().Get<BodyCollider>(box).shape->LocalBounds();
    EXPECT_TRUE(Near(bounds.max - bounds.min, {2, 1, 1}));
    EXPECT_THAT(level.log.errors,
                ElementsAre(R"(Scenes/Test.json: object 'Box': Box --- Ori Bevel: 0.6 Size: {"x":1.0,"y":1.0,"z":1.0} )"
                            "LossyScale: (2, 1, 1)",
                            "Bevel: 0.6 Size: (2, 1, 1)"));
    EXPECT_FALSE(level.ItemOf("Hollow").trigger->entity) << "a mesh trigger without a mesh has no volume";
}

TEST(Collection, OnlyTheBallTakesItAndOnlyDuringPlay)
{
    // The first case is the one in which the orb is taken; each of the others lacks one of the two
    // conditions.
    const struct {
        bool isBall, isPlaying;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& [isBall, isPlaying] : cases) {
        // A new level for each case, so the counts start from nothing.
        TestLevel level;
        level.content.Write("Kinds/Orb.json", R"({"collectionName": "Orb"})");
        level.Load(std::string(Drifter) +
                   R"({"name": "Orb", "behaviours": {"Item": {"trigger": {"triggerEnterEvent": true},
            "collection": {"prototype": "Kinds/Orb", "rotationVelocity": [0, 0.5, 0]}}}})");
        level.Build();
        level.Play();
        level.above.isPlaying = isPlaying;
        // The tag on its entity is what makes the sphere count as the ball.
        if (isBall)
            DefaultWorld::Entities().Set<PlayerTag>(level.BodyOf("Drifter").entity);
        Drift(level);

        const bool isTaken = isBall && isPlaying;
        EXPECT_EQ(level.above.registered["Orb"], 1);
        EXPECT_EQ(level.above.collected["Orb"], isTaken ? 1 : 0);
        EXPECT_EQ(level.Object("Orb").IsActive(), !isTaken);
        // The turning depends on play alone: it reaches 90 degrees even in the case where the orb
        // was taken on the way.
        EXPECT_NEAR(ToEuler(level.Object("Orb").transform.Rotation()).y, isPlaying ? 90 : 0, 0.1f);
        // A new life brings a taken orb back.
        level.Reset(false);
        EXPECT_TRUE(level.Object("Orb").IsActive());
    }
}

TEST(Collection, OneOfAnUnknownKindStaysAndSaysSo)
{
    TestLevel level;
    level.Load(R"({"name": "Gem", "behaviours": {"Item": {"collection": {"collectionName": "Gem"}}}})");
    level.Build();
    // Called directly, without a ball or play. No file describes this kind, so the item has no
    // prototype to collect and stays where it is.
    level.ItemOf("Gem").collection->GetItem();
    EXPECT_TRUE(level.Object("Gem").IsActive());
    EXPECT_THAT(level.log.errors, ElementsAre("Cannot find prototype: Gem", "prototype is null! Gem"));
}

TEST(ParticleEmitter, BurstsFollowsTheCameraAndWaitsWithoutAutoStart)
{
    TestLevel level;
    // Set before the build, which already runs the frames that place the emitter.
    level.above.cameraPosition = {5, 6, 7};
    level.Load(
        R"({"name": "Snow", "behaviours": {"Item": {"particleEmitter": {"followCamera": true, "transformOffset": {"pos": [0, 2, 0]},
                      "spawnRate": [0, 0], "burstCount": [3.1, 3.9], "life": [9, 9]}}}},
                  {"name": "Sparks", "behaviours": {"Item": {"particleEmitter": {"autoStart": false}}}})");
    level.Build();

    const ParticleSystem& snow = Require(level.Object("Snow").FindBelow<ParticleSystem>());
    // With a spawn rate of 0 only the burst counts. Any draw between 3.1 and 3.9 drops its
    // fraction to 3, and a life of 9 seconds keeps all three alive until here.
    EXPECT_EQ(snow.Particles().size(), 3u);
    // The camera's (5, 6, 7) plus the offset of (0, 2, 0).
    EXPECT_TRUE(Near(snow.GetTransform().Position(), {5, 8, 7}));
    EXPECT_FALSE(Require(level.Object("Sparks").FindBelow<ParticleSystem>()).IsPlaying());
    EXPECT_THAT(level.log.errors, IsEmpty());
}

TEST(Light, TakesTheRecordOfItsType)
{
    TestLevel level;
    // The point light's range of 1 belongs to another type and must not be used.
    level.Load(
        R"({"name": "Lamp", "behaviours": {"Item": {"light": {"lightType": "CircleArea", "pointLight": {"range": 1},
        "circleAreaLight": {"radius": 2, "range": 12, "shadowQuality": "Low"}}}}})");
    level.Build();

    const LightSource& light = Require(level.Object("Lamp").FindBelow<LightSource>());
    EXPECT_EQ(light.shape, LightShape::Disc);
    // The radius goes into x, and y is 1.
    EXPECT_EQ(light.areaSize, Vector2(2, 1));
    EXPECT_EQ(light.range, 12);
    EXPECT_EQ(light.shadowResolution, ShadowResolution::Low);
}

TEST(Decal, TurnsFromItsOffsetInGameTime)
{
    TestLevel level;
    level.Load(R"({"behaviours": {"Item": {"decal": {"rotationSpeed": 90, "transformOffset": {"rot": [0, 0, 10]}}}}})");
    level.Build();
    // Looks the decal up by the name of the object made for it, since the loaded object has none.
    const auto angle = [] { return ToEuler(TestLevel::Object("Decal").transform.LocalRotation()).z; };
    // Starts at the offset's 10 degrees and adds 90 a second for 1.04 s, about 103.6 in all.
    EXPECT_NEAR(angle(), 10 + 90 * 1.04f, 1);  // The loader's last waits.

    const float before = angle();
    Time::SetScale(0);
    level.RunFrames(10);
    // Compared exactly: with game time stopped, ten frames may not turn it at all.
    EXPECT_EQ(angle(), before);
    EXPECT_THAT(level.log.errors, IsEmpty());
}

TEST(AudioPlayer, IsSilentUntilPlayedAndHeardFromItsPlaceOnlyWhenAsked)
{
    TestLevel level;
    const std::string file = MakeTone()->Bytes();
    const auto sound = std::make_shared<TME::AssetAudioData>();
    sound->audioAsset.data = {file.begin(), file.end()};
    // The tone's bytes stand in for a sound file of the map. They are registered before the build,
    // in which the players look their clip up by its path.
    CustomMapAssetManager::Instance()->assets["Sounds/hum"] = {.assetData = sound};
    level.Load(R"({"name": "Hum", "position": [1, 0, 0], "behaviours": {"Item": {"audioPlayer": {
        "audioShortPath": "Sounds/hum", "loop": true, "volume": 0.5, "spatializeAudio": true, "minDistance": 2,
        "maxDistance": 9, "transformOffset": {"pos": [0, 3, 0]}}}}},
                  {"name": "Radio", "behaviours": {"Item": {"audioPlayer": {"audioShortPath": "Sounds/hum"}}}})");
    level.Build();

    AudioPlayer& hum = *level.ItemOf("Hum").audioPlayer;
    const AudioSource& source = *hum.audioSource;
    EXPECT_EQ(source.clip->name, "CustomAssets_Sounds/hum");
    // Building prepares the source but does not start it, even for a looping sound.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.isPositional);
    EXPECT_TRUE(source.loop);
    EXPECT_EQ(source.volume, 0.5f);
    EXPECT_EQ(std::pair(source.minDistance, source.maxDistance), std::pair(2.0f, 9.0f));
    // The item's (1, 0, 0) plus the offset of (0, 3, 0).
    EXPECT_TRUE(Near(source.GetTransform().Position(), {1, 3, 0}));
    // The radio's record does not ask for a place, so it is heard the same from everywhere.
    EXPECT_FALSE(level.ItemOf("Radio").audioPlayer->audioSource->isPositional);

    hum.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(level.log.errors, IsEmpty());
}

TEST(CustomCamera, SeesFromWhereItsItemStandsInTheWorld)
{
    TestLevel level;
    level.Load(R"({"position": [0, 5, 0], "rotation": [0, 90, 0], "children": [{"name": "View", "position": [0, 0, -10],
        "behaviours": {"Item": {"customCamera": {"orthographic": true, "orthographicSize": 8, "clippingPlane": [0.1, 500]}}}}]})");
    level.Build();

    const CustomCameraStatus status = level.ItemOf("View").customCamera->GetCustomCameraStatus();
    EXPECT_TRUE(Near(status.position, {-10, 5, 0}));  // A quarter turn about y takes -z to -x.
    // The same turn takes the camera's +z to +x, so it looks back toward its parent's axis.
    EXPECT_TRUE(Near(status.rotation * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(status.orthographic);
    EXPECT_EQ(status.orthographicSize, 8);
    // Not in the record, so this is the default.
    EXPECT_EQ(status.fieldOfView, 60);
    EXPECT_EQ(status.clippingPlane, Float2(0.1f, 500));
}

TEST(Executor, KeepsTheNameAndTextOfItsScript)
{
    TestLevel level;
    const auto script = std::make_shared<TME::AssetScriptData>();
    script->code = "open()";
    // Registered before the build, under the path that the first item names; the second names a
    // path that has no asset.
    CustomMapAssetManager::Instance()->assets["Scripts/door.js"] = {.assetData = script};
    level.Load(R"({"name": "Door", "behaviours": {"Item": {"executor": {"scriptShortPath": "Scripts/door.js"}}}},
                  {"name": "Lost", "behaviours": {"Item": {"executor": {"scriptShortPath": "lost.js"}}}})");
    level.Build();
    // The folder and the extension are dropped from the path.
    EXPECT_EQ(level.ItemOf("Door").executor->scriptName, "door");
    EXPECT_EQ(level.ItemOf("Door").executor->scriptPreview, "open()");
    // An unknown script leaves the preview empty and does not stop the build.
    EXPECT_EQ(level.ItemOf("Lost").executor->scriptPreview, "");
}

}  // namespace
}  // namespace Corvane::Tumbra2
