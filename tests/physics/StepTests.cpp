/*
 * Checks the order of things around a physics step: when waits end, when managers and registered
 * actions have their turn, when condemned bodies go, and what a reset clears away. Most tests let
 * callbacks or coroutines append letters to a string, so that one comparison covers both what ran
 * and in which order. Tests that provoke errors take them out of the log, because TearDown fails
 * on any that remain.
 */
#include "Yard.h"
#include "framework/input/InputUpdate.h"
#include "physics/FrameTimer.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

namespace Corvane::Testing {
namespace {

using Step = Yard;
using Hook = AfterPhysicsUpdateSystem;

// The waits run one after another, and the name is noted after the last. The list and the name are
// taken by value because the coroutine outlives the call that made them. The notes are held by
// reference and must outlive the task.
Task<> NoteAfter(std::vector<int> waits, std::string name, std::string& notes)
{
    for (const int wait : waits)
        co_await FrameTimer::StartTimerAsync(wait);
    notes += name;
}

TEST_F(Step, WaitsEndAtTheirStepInTheOrderInWhichTheyBegan)
{
    std::string notes;
    NoteAfter({2, 2}, "d", notes);
    NoteAfter({3}, "c", notes);
    NoteAfter({1}, "a", notes);
    NoteAfter({0}, "b", notes);
    for (int step = 0; step < 5; ++step) {
        notes += "|";
        RunFrames(1);
    }
    // A bar is written before each step. The waits of 1 and 0 both end in the first step, a before
    // b because it began earlier. The wait of 3 ends in the third, and 2 + 2 in the fourth.
    EXPECT_EQ(notes, "|ab||c|d|");
}

TEST_F(Step, FailingManagersAndActionsDoNotStopTheRest)
{
    std::string turns;
    abovePhysics.onTurn = [&] {
        turns += "m";
        throw Error("broken manager");
    };
    Hook::RegisterAction("Broken", &log, [] { throw Error("broken action"); });
    Hook::RegisterAction("Sound", &log, [&] { turns += "a"; });
    RunFrames(1);

    EXPECT_EQ(turns, "mmam");  // The camera comes after the actions.
    // Four calls throw, but three errors are expected. The failure of the action is looked for
    // among the lines instead.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 3u);
    EXPECT_THAT(log.lines, Contains(HasSubstr("broken action")));
}

TEST_F(Step, AnActionEndsByItsGuidOrWithItsOwner)
{
    std::string turns;
    std::optional<Mortal> owner(std::in_place);
    std::string guid;
    // The lambda takes guid by reference because the value is assigned after RegisterAction
    // returns. It removes itself during its own call, and the second Twin must still have its turn
    // in that same step.
    guid = Hook::RegisterAction("Twin", &log, [&] {
        turns += "1";
        Hook::UnregisterAction("Twin", guid);
    });
    Hook::RegisterAction("Twin", &*owner, [&] { turns += "2"; });
    RunFrames(2);
    owner.reset();
    RunFrames(1);
    Hook::UnregisterAction("Twin", guid);

    // The first step gives 1 and 2, the second gives 2, and the third gives nothing, because the
    // owner is gone.
    EXPECT_EQ(turns, "122");
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Cannot find Action: Twin"));
}

TEST_F(Step, ObjectsHaveMovedAndCondemnedBodiesStillExistWhenTheGameHasItsTurn)
{
    Load(R"({"name": "Crate"})");
    const Entity crate = AddCrate({0, 5, 0});
    Entities().Set(crate, SyncEntityTransformTag{Object("Crate")});
    // The crate is condemned before the step, yet the action must still be able to read its
    // position. It disappears by the end of the step, and condemning it once more does no harm.
    EntityTracker::Condemn(crate);
    Vector3 seen;
    Hook::RegisterAction("Look", &log, [&] { seen = Position(crate); });
    RunFrames(1);

    EXPECT_LT(seen.y, 5);
    EXPECT_TRUE(Near(Object("Crate").transform.Position(), seen));
    EXPECT_FALSE(Entities().Exists(crate));
    EXPECT_NO_THROW(EntityTracker::Condemn(crate));
}

TEST_F(Step, PumpsInputOnlyWhileTheFrameDoesNot)
{
    InputDevices& input = Host::Current().input;
    for (const bool perFrame : {true, false}) {
        InputUpdate::TurnOnInputUpdate(perFrame);
        input.Queue(TextEvent{"x"});
        RunFrames(1);
        // In the first round the event stays in the queue. The second round has to empty the queue
        // of both.
        EXPECT_EQ(input.HasQueuedEvents(), perFrame);
    }
}

TEST_F(Step, BodiesMoveOnlyWhileTheSimulationIsOn)
{
    PhysicsManager& physics = *PhysicsManager::Instance();
    const Entity crate = AddCrate({});
    physics.StopPhysicsSimulation();
    physics.SetGravity({0, -10, 0});
    // An engine number out of range has to throw and leave the simulation stopped, as the unmoved
    // crate shows.
    EXPECT_THROW(physics.SwitchPhysicsEngine(2), OutOfRangeError);
    RunFrames(10);
    EXPECT_EQ(Position(crate), Vector3(0));

    // Choosing an engine also sets the simulation going again. The speed of 10 * 0.1 s = 1 shows
    // that the gravity set during the stop was kept and did not build up meanwhile.
    physics.SwitchPhysicsEngine(1);
    RunFrames(10);
    EXPECT_TRUE(Near(Velocity(crate), {0, -1, 0}));
    EXPECT_TRUE(Entities().FindSingle<StepSettings>()->multiThreaded);
}

TEST_F(Step, AResetLeavesNothingOfTheLevel)
{
    std::string notes;
    const Entity crate = AddCrate({});
    EntityTracker::Instance()->RegisterEntity(crate);
    const Task<> waiting = NoteAfter({2}, "wait", notes);
    Hook::RegisterAction("Note", &log, [&] { notes += "action"; });
    InputUpdate::TurnOnInputUpdate(false);
    Time::SetScale(0);

    const Task<> reset = PhysicsManager::ResetDefaultWorld();
    // This wait begins after the reset has started and survives it, unlike the one begun before.
    NoteAfter({1}, "later", notes);
    RunFrames(5);
    reset.Result();
    EXPECT_EQ(notes, "");  // No level, no ticks.
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(Entities().Count(), 0);
    EXPECT_THAT(EntityTracker::Instance()->entities, IsEmpty());
    EXPECT_TRUE(InputUpdate::inputSystemUseUpdate);

    // Steps count again once an entity carries this tag, and the surviving wait then ends.
    Entities().Create(LevelManagerTag{});
    RunFrames(5);
    EXPECT_EQ(notes, "later");

    PhysicsManager::Instance()->StartPhysicsSimulation();
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Cannot start physics simulation, entity is null!"));
}

}  // namespace
}  // namespace Corvane::Testing
