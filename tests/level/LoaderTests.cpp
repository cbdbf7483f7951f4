/*
 * Drives the level loader through loads, failures and resets, and counts frames to fix where it
 * waits. A load goes over the active items in two passes and reports progress and text to
 * level.above, while Build carries it to its end. Tests that care about timing start the task
 * themselves and move it on with RunFrames. The last test joins all of this: it plays, breaks
 * things, resets after a death and then a restart, and checks what comes back.
 */
#include "framework/settings/PlayerPrefsManager.h"
#include "level/components/Collection.h"
#include "level/components/Joint.h"
#include "level/components/RoadComponent.h"
#include "level/components/SmallComponents.h"
#include "level/components/Trigger.h"
#include "support/Near.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace Corvane::Tumbra2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// With its centre at -0.5 and a height of 1, the ground's top lies at y = 0.
constexpr const char* Ground = R"({"name": "Ground", "position": [0, -0.5, 0], "scale": [40, 1, 40],
    "behaviours": {"Item": {"physicsObject": {"colliderType": "Box"}}}})";

// Gives a list without the outer brackets, with a comma before each object but the first. A count
// of 0 gives an empty string.
std::string PlainItems(int count)
{
    std::string objects;
    for (int i = 0; i < count; ++i)
        objects += fmt::format(R"({}{{"name": "Plain{}", "behaviours": {{"Item": {{}}}}}})", i ? "," : "", i);
    return objects;
}

// Writes its kind down when it is converted, so a test can read the order of conversion. The list
// is held by reference and has to be alive whenever ConvertToEntity is called.
struct NamedScenery final : SceneryBody {
    NamedScenery(Kind kind, std::vector<int>& order) : kind(kind), order(order) {}

    Kind SceneryKind() const override { return kind; }
    void ConvertToEntity() override { order.push_back(static_cast<int>(kind)); }
    void DestroyEntity() override {}

    Kind kind;
    std::vector<int>& order;
};

TEST(Loader, ReportsEachPassOverTheActiveItems)
{
    TestLevel level;
    level.Load(PlainItems(2) + R"(, {"name": "Off", "active": false, "behaviours": {"Item": {}}})");
    level.Build();

    // Each pass is worth 20 points, shared among the active items: with two items, 50 goes to 60
    // and 70, then to 80 and 90. The inactive item is left out of the total, so the texts count to
    // 2.
    EXPECT_THAT(level.above.progress, ElementsAre(45, 50, 60, 70, 80, 90, 100));
    EXPECT_THAT(level.above.texts, ElementsAre("Analyzing", "Loading", "Loading (1/2)", "Loading 1/2", "Loading (2/2)",
                                               "Loading 2/2", "Final", "Final"));
    EXPECT_FALSE(level.ItemOf("Off").isInitialized);
    EXPECT_EQ(level.above.lockedLoadingScene, CrossSceneDataContainer::nextLoadingScene);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::PlayerPrefsKey::LastSelectLevel), TestLevel::Number);
}

TEST(Loader, WaitsFourStepsConvertsSceneryAndWaitsAHundredMore)
{
    TestLevel level;
    std::vector<int> order;
    for (const auto kind : {SceneryBody::Kind::Fan, SceneryBody::Kind::Terrain, SceneryBody::Kind::Water})
        SceneObject::Create("Scenery").Add<NamedScenery>(kind, order);

    // The task is held and stepped by hand, because the waiting itself is being tested.
    const Task<> load = level.Loader().StartLoad();
    level.RunFrames(1 + 3);  // One frame passes between the two passes.
    EXPECT_THAT(order, IsEmpty());
    level.RunFrames(1);
    // All the scenery is converted in a single step, in ascending order of the kinds' numbers.
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // With no items to pass over, the only progress reported is the final 100.
    EXPECT_THAT(level.above.progress, ElementsAre(100));
    level.RunFrames(99);
    EXPECT_TRUE(load.IsRunning());
    level.RunFrames(1);
    EXPECT_TRUE(load.IsCompleted());
}

TEST(Loader, HandsTheFrameBackEveryFewItems)
{
    // 200 items are collected in at most 40 frames and passed over twice in at most 20 each; a load that takes many
    // more has stalled.
    constexpr int MostFrames = 200;
    TestLevel level;
    level.Load(PlainItems(200));
    level.Loader().StartLoad();
    // Before the first report the list is empty, and calling back on it would be undefined.
    const auto reached = [&] { return level.above.progress.empty() ? 0 : level.above.progress.back(); };
    std::size_t before = 0;
    for (int frame = 0; reached() < 90; ++frame, level.RunFrames(1)) {
        ASSERT_LT(frame, MostFrames) << "The load stalled at " << reached();
        // exchange returns the old count and stores the new one, so this is the number of reports
        // since the last check: 14 after 5 gives 9.
        const std::size_t reports = level.above.progress.size() - std::exchange(before, level.above.progress.size());
        EXPECT_LE(reports, reached() <= 50 ? 9u : 19u + 9u);
    }
}

TEST(Loader, BuildsNothingForAReplay)
{
    TestLevel level;
    level.Load(Ground);
    // The mode has to be set before the load starts. The load then ends without a single frame
    // passing, and the ground is not initialised.
    CrossSceneDataContainer::nextLoadingScene->recordPlayerMode = CrossSceneDataContainer::RecordPlayerMode::Replay;
    EXPECT_TRUE(level.Loader().StartLoad().IsCompleted());
    EXPECT_THAT(level.above.progress, ElementsAre(100));
    EXPECT_FALSE(level.ItemOf("Ground").isInitialized);
}

TEST(Loader, AFailingItemEndsTheLoadWithItsName)
{
    // The two mistakes leave different traces. With the bad link the text still shows the plain
    // name while the object ends up as BadError!; with the tiny voxel size both show the same
    // marked name.
    const struct {
        const char* components;
        const char* wrong;
        const char* shownName;
        const char* markedName;
    } cases[] = {
        {R"("itemLink": {"link": "../../outside"})", "outside", "Bad", "BadError!"},
        {R"("physicsObject": {"colliderType": "Box", "physicsBodyType": "Rigid",
                              "rigidBodyParameters": {"buoyancyVoxelSize": 0.0001}})",
         "A buoyancyVoxelSize of 0.0001 is too small", "Bad_ERROR!", "Bad_ERROR!"},
    };
    for (const auto& each : cases) {
        TestLevel level;
        level.Load(fmt::format(R"({{"name": "Bad", "behaviours": {{"Item": {{{}}}}}}}, {})", each.components, Ground));
        // Taken before the build, since a failure there changes the object's name and it could no
        // longer be looked up as "Bad".
        const Item& bad = level.ItemOf("Bad");
        try {
            level.Build();
            ADD_FAILURE() << "The load went on";
        } catch (const DataError& error) {  // Its caller logs it, in the words of a mistake in the scene's file.
            EXPECT_THAT(error.what(),
                        testing::MatchesRegex(fmt::format("Scenes/.*\\.json: object 'Bad': .*{}.*", each.wrong)));
        }

        EXPECT_EQ(level.above.texts.back(),
                  fmt::format("<color=red><b>Error! (1/2) {} GUID:{}</b></color>", each.shownName, bad.Guid()));
        EXPECT_EQ(bad.Object().name, each.markedName);
        // The ground comes after the failing item, so its missing body shows that the load stopped
        // there.
        EXPECT_FALSE(level.BodyOf("Ground").entity);
    }
}

TEST(Loader, DropsAFailingUpdateAndKeepsTheOthers)
{
    TestLevel level;
    Mortal failing, sound;
    int calls = 0;
    // The failing action is added first, so its exception must not keep the later one from running
    // in the same frame. One error over three frames shows that it was dropped after its first
    // throw.
    level.Loader().updateActions.Add(&failing, [] { throw Error("broken"); });
    level.Loader().updateActions.Add(&sound, [&] { ++calls; });
    level.RunFrames(3);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(level.log.errors, ElementsAre(HasSubstr("broken")));
}

TEST(Loader, AFailingJointStopsTheQueueThere)
{
    TestLevel level;
    const auto hanging = [](const char* name) {
        return fmt::format(R"({{"name": "{}", "behaviours": {{"Item": {{"joint": {{}},
            "physicsObject": {{"colliderType": "Box", "physicsBodyType": "Rigid"}}}}}}}})",
                           name);
    };
    level.Load(hanging("First") + "," + hanging("Second") + "," + hanging("Third"));
    level.Build();
    // Changed after the build, so that the load succeeds and the bad type is first met by
    // AddJoint.
    level.ItemOf("Second").joint->data.jointType = static_cast<JointType>(8);

    EXPECT_THROW(level.Loader().AddJoint(), OutOfRangeError);
    EXPECT_TRUE(level.ItemOf("First").joint->entity);
    EXPECT_FALSE(level.ItemOf("Third").joint->entity);
    // The queue is worked through in order and the exception leaves it at once: the first joint
    // exists, the third does not, and the log ends with the name of the one that failed.
    EXPECT_EQ(level.log.errors.back(), "Second");
}

/// A road of one square, two metres long.
struct SquareRoadData : ItemComponentData {
    float length = 2;

    // Ties the JSON key to the field, so a scene can set another length; without the key it stays
    // 2.
    static void Describe(Contract<SquareRoadData>& contract) { contract.Member("length", &SquareRoadData::length); }
};

struct SquareRoad final : ItemComponentOf<RoadComponent::Kind, SquareRoadData, RoadComponent> {
    PhysicsMaterialType PhysicsMaterial() const override { return PhysicsMaterialType::Steel; }
    // The exit lies at the far end of the square, which is where a road that follows begins.
    std::optional<Pose> Exit() override { return Pose{{0, 0, data.length}}; }

    void ApplyData() override
    {
        mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-1, 0, 0}, {-1, 0, data.length}, {1, 0, data.length}, {1, 0, 0}};
        // Two triangles share the diagonal from corner 0 to corner 2 and together fill the square.
        mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    }
};

TEST(Loader, ALevelWithEveryComponentComesBackAfterADeathAndARestart)
{
    // The type has to be registered before Load, which meets roadGenerator in the scene.
    RoadComponent::Register<SquareRoad>();
    TestLevel level;
    level.content.Write("Kinds/Key.json", R"({"collectionName": "Key", "collectionResetType": "OnRestart"})");
    level.content.Write("V1/Prop.json", R"({"name": "Prop"})");
    // The first road is 5 long and the next one 2, so the second covers z from 5 to 7 and the
    // crate at z = 6 has to land on it.
    level.Load(R"(
        {"name": "Road", "behaviours": {"Item": {"roadGenerator": {"length": 5}, "renderer": {}, "physicsObject": {}}}},
        {"name": "NextRoad", "follows": true, "behaviours": {"Item": {"roadGenerator": {}, "physicsObject": {}}}},
        {"name": "Crate", "position": [0, 3, 6], "behaviours": {"Item": {
            "physicsObject": {"colliderType": "Box", "physicsBodyType": "Rigid", "collisionLayer": "RigidBody"}}}},
        {"name": "Pendulum", "position": [10, 0, 0], "behaviours": {"Item": {"joint": {"PositionLocal": [0, 2, 0]},
            "physicsObject": {"colliderType": "Sphere", "physicsBodyType": "Rigid"}}}},
        {"name": "Wall", "position": [-5, 0, 0], "behaviours": {"Item": {"physicsObject": {"colliderType": "Box"}}}},
        {"name": "Lift", "position": [20, 0, 0], "behaviours": {"Item": {
            "physicsObject": {"colliderType": "Box", "physicsBodyType": "Kinematic"},
            "wayPath": {"wayPointsItem": ["Low", "High"], "targets": ["."], "autoStart": true}}}},
        {"name": "Low", "position": [20, 0, 0], "behaviours": {"Item": {"wayPoint": {}}}},
        {"name": "High", "position": [20, 4, 0], "behaviours": {"Item": {"wayPoint": {}}}},
        {"name": "Key", "position": [30, 0, 0], "behaviours": {"Item": {"trigger": {}, "collection": {"prototype": "Kinds/Key"}}}},
        {"name": "Ornament", "behaviours": {"Item": {"settings": {"tags": ["pretty"]}, "itemLink": {"link": "Prop"}, "light": {},
            "particleEmitter": {}, "audioPlayer": {}, "decal": {}, "customCamera": {}, "executor": {}}}})");
    level.Build();
    EXPECT_EQ(level.Object("Ornament").ChildCount(), 5);

    // Both rounds use the same level, so the restart begins from what the reset after the death
    // left behind.
    for (const bool isRestart : {false, true}) {
        level.Play();
        level.ItemOf("Key").collection->GetItem();
        level.ItemOf("Pendulum").joint->DestroyEntity();
        level.ItemOf("Wall").DestroyItem();
        level.RunFrames(200);
        // A box of height 1 resting on the road at y = 0 has its centre at 0.5.
        EXPECT_TRUE(Near(level.PositionOf("Crate"), {0, 0.5f, 6}, 0.05f)) << "on the road that follows the first";
        EXPECT_TRUE(Near(level.PositionOf("Lift"), {20, 4, 0}));
        EXPECT_LT(level.PositionOf("Pendulum").y, -5);
        const int entitiesWithoutWallAndJoint = DefaultWorld::Entities().Count();

        level.above.isPlaying = false;
        const Task<> reset = level.Loader().ResetApplyAll(isRestart);
        // The reset takes nine frames: the crate has no body after the second, has one again after
        // the third, and the task ends with the ninth.
        level.RunFrames(2);
        EXPECT_FALSE(level.BodyOf("Crate").entity);
        level.RunFrames(1);
        EXPECT_TRUE(level.BodyOf("Crate").entity);
        level.RunFrames(5);
        EXPECT_TRUE(reset.IsRunning());
        level.RunFrames(1);
        EXPECT_TRUE(reset.IsCompleted());

        EXPECT_TRUE(Near(level.PositionOf("Crate"), {0, 3, 6}));
        EXPECT_TRUE(Near(level.PositionOf("Lift"), {20, 0, 0}));
        EXPECT_TRUE(level.Object("Wall").IsActive());
        // The key resets OnRestart, so it stays collected after the death and returns with the
        // restart.
        EXPECT_EQ(level.Object("Key").IsActive(), isRestart);
        // The exact count catches bodies that a reset leaves behind as well as ones that it fails
        // to make again.
        EXPECT_EQ(DefaultWorld::Entities().Count(), entitiesWithoutWallAndJoint + 1);
    }
    level.Play();
    level.RunFrames(100);
    // This time the joint is left alone. Its pivot is 2 above the pendulum, which therefore hangs
    // at rest and stays at its start, where without the joint it fell below -5.
    EXPECT_TRUE(Near(level.PositionOf("Pendulum"), {10, 0, 0}, 0.02f));
    EXPECT_THAT(level.log.errors, IsEmpty());
}

}  // namespace
}  // namespace Corvane::Tumbra2
