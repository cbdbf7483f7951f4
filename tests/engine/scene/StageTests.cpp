/*
 * Tests the life of a scene's objects: hook order, fixed steps, waits, scene loads, templates and
 * the errors of bad documents. Most tests write JSON scenes or templates, load them, run frames of
 * a chosen length and compare what the Probe behaviours did. A Probe either appends its hooks to
 * one shared trace or runs a function that the test gave it. The fixture registers Probe with the
 * stage's types before a scene can name it.
 */
#include "engine/scene/Template.h"
#include "support/Near.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace Corvane::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

// Shared by the tests of this file and outliving each fixture, so a test that compares it has to
// empty it first.
std::string trace;

/// Writes down its hooks, and does what a test tells it to.
struct Probe : Behaviour {
    int order = 0;
    int number = 0;
    Ref<Probe> other;
    CallbackList<int> onPoke;
    // These two are not in the contract, so a scene cannot set them; when set, they replace the
    // note of their hook in the trace.
    std::function<void()> onUpdate;
    std::function<void()> onStep;

    // The names given here are what scenes write: "other" takes an object's name, and the action
    // is called as "Probe.Add".
    static void Describe(Contract<Probe>& contract)
    {
        contract.Member("order", &Probe::order)
            .Member("number", &Probe::number)
            .Member("other", &Probe::other)
            .Member("onPoke", &Probe::onPoke)
            .Action("Add", &Probe::Add);
    }

    void Add(int amount) { number += amount; }
    void Note(std::string_view hook) const { trace += fmt::format("{}.{} ", Object().name, hook); }

    // Runs on even when the caller drops the returned task; tests rely on this to leave a wait
    // pending on an object.
    Task<> CountAfter(float seconds)
    {
        co_await Wait::Seconds(seconds);
        ++number;
        Note("resume");
    }

    int ExecutionOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void FixedUpdate() override { onStep ? onStep() : Note("step"); }
    void Update() override { onUpdate ? onUpdate() : Note("update"); }
};

struct StageTest : testing::Test, Testing::TestStage {
    StageTest() { stage.Types().Add<Probe>(); }
    static Probe& ProbeOf(std::string_view name) { return Object(name).Get<Probe>(); }
    static std::string TakeTrace() { return std::exchange(trace, ""); }
};

}  // namespace

TEST_F(StageTest, RunsHooksByExecutionOrderThenDocumentOrder)
{
    // Drops what earlier tests in the same process left in the trace.
    TakeTrace();
    content.Write("Scenes/Three.json", R"({"objects": [
        {"name": "A", "behaviours": {"Probe": {}}},
        {"name": "B", "behaviours": {"Probe": {"order": -1}}},
        {"name": "C", "active": false, "behaviours": {"Probe": {}}}]})");
    Scenes::Load("Three");
    // B comes first by its order of -1. Both are created before either is enabled, and the
    // inactive C gets no hook at all.
    EXPECT_EQ(TakeTrace(), "B.create A.create B.enable A.enable ");

    // A wait of 0 seconds still resumes within the frame, after the updates and before the late
    // updates.
    ProbeOf("A").CountAfter(0);
    // Destruction waits for the end of the frame: B still starts, steps and updates, and is
    // disabled and destroyed last.
    Object("B").Destroy();
    RunFrames(1, 0.025);
    EXPECT_EQ(TakeTrace(), "B.start A.start B.step A.step B.step A.step B.update A.update A.resume B.late A.late "
                           "B.disable B.destroy ");
    // Activation creates and enables C at once; its start is left for a later frame.
    Object("C").SetActive(true);
    EXPECT_EQ(TakeTrace(), "C.create C.enable ");
}

TEST_F(StageTest, EarnsStepsByScaledTime)
{
    RunFrames(60, 1.0 / 60);
    // 60 frames of 1/60 s make one second, which at 0.01 s a step gives 100 steps.
    EXPECT_EQ(Time::StepCount(), 100);
    Time::SetScale(0);
    // Both waits run from here without being awaited. At scale 0 the scaled one never advances,
    // while the other ends within the 10 frames.
    const Task<> scaled = Wait::Seconds(0.1f), unscaled = Wait::UnscaledSeconds(0.1f);
    RunFrames(10);
    EXPECT_EQ(Time::StepCount(), 100);
    EXPECT_TRUE(scaled.IsRunning() && unscaled.IsCompleted());
    Time::SetScale(1);
    RunFrames(1, 5);
    // The frame of 5 s earns 33 steps instead of 500, so a long stall cannot set off a flood of
    // steps.
    EXPECT_EQ(Time::StepCount(), 133);
}

TEST_F(StageTest, DrawsBetweenStepsButNotAcrossAJump)
{
    Load(R"({"name": "A", "behaviours": {"Probe": {}}, "children": [{"name": "Hat", "position": [0, 1, 0]}]})");
    float stride = 1;
    Transform& walker = Object("A").transform;
    ProbeOf("A").onStep = [&] { walker.SetPosition(walker.Position() + Axis::Right * stride); };
    RunFrames(1, 0.025);
    // 0.025 s gives two steps, to x = 1 and x = 2, with half a step left over. The true position
    // is 2; the drawn one lies halfway between the last two, at 1.5. The child Hat follows its
    // parent in both.
    EXPECT_TRUE(Near(Object("Hat").transform.Position(), {2, 1, 0}));
    EXPECT_TRUE(Near(Object("Hat").transform.DrawnMatrix()[3], {1.5f, 1, 0}));
    stride = 10;
    RunFrames(1);
    // One step of 10 goes from 2 to 12 and is drawn at 12 outright, as a blend would smear a jump
    // across the screen.
    EXPECT_TRUE(Near(walker.DrawnMatrix()[3], {12, 0, 0}));
}

TEST_F(StageTest, LeavesNothingOfAnObjectDestroyedInAWaitACallbackOrAnUpdate)
{
    Load(R"({"name": "A", "behaviours": {"Probe": {"other": "B", "onPoke": {"on": "B", "call": "Probe.Add"}}}},
            {"name": "B", "behaviours": {"Probe": {}}}, {"name": "C", "behaviours": {"Probe": {}}})");
    Probe &a = ProbeOf("A"), &b = ProbeOf("B"), &c = ProbeOf("C");
    b.CountAfter(1);
    c.CallAfter(1, [] { FAIL(); });
    c.onUpdate = [&] { c.Object().Destroy(); };
    // Added after the scene's own listener, Probe.Add. B is destroyed while the list is still
    // being called, and the reference b stays usable until the frame ends.
    a.onPoke.Add(&b, [&](int) { b.Object().Destroy(); });
    a.onPoke(1);
    RunFrames(1);
    // The waits of B and C had most of a second to go, so a count of 0 means that their coroutine
    // frames were freed with the objects.
    EXPECT_EQ(TaskState::LiveFrames(), 0);

    // B's listeners went with it, so this call must log nothing; the single error expected below
    // comes from following the dead reference.
    a.onPoke(1);
    a.onUpdate = [&] { a.other->Add(1); };
    RunFrames(1);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("destroyed object in Probe of 'A'")));
}

TEST_F(StageTest, DeactivationStopsRoutinesButNotOtherTasks)
{
    Load(R"({"name": "A", "behaviours": {"Probe": {}}})");
    Probe& probe = ProbeOf("A");
    // Two equal waits on one object: the routine is tied to the object's being active, the bare
    // task is not. The count of 1 comes from the bare one.
    probe.StartRoutine(probe.CountAfter(0.1f));
    probe.CountAfter(0.1f);
    probe.Object().SetActive(false);
    RunFrames(20);
    EXPECT_EQ(probe.number, 1);
}

TEST_F(StageTest, HoldsALoadAndKeepsWhatSurvivesIt)
{
    content.Write("Scenes/Next.json", R"({"objects": [{"name": "New"}]})");
    Load(R"({"name": "Old"}, {"name": "Lasting"})");
    Object("Lasting").SurviveSceneLoads();
    const auto load = Scenes::LoadAsync("Next");
    // Holds the finished load short of the switch: progress stays at ReadyProgress and the old
    // scene remains loaded.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::ReadyProgress);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Test"));
    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->done.IsCompleted());
    // Old is gone with its scene, and the survivor comes before the objects of the new one.
    EXPECT_THAT(Scenes::TopObjects(), ElementsAre(&Object("Lasting"), &Object("New")));
}

TEST_F(StageTest, CopiesOfATemplateFindTheirOwnPartsAndFollowEachOther)
{
    content.Write("Bend.json", R"({"parameters": {"number": 1}, "follows": true,
        "exit": {"position": [0, 0, 4], "rotation": [0, 90, 0]},
        "behaviours": {"Probe": {"number": "$number", "other": "Part"}},
        "children": [{"name": "Part", "behaviours": {"Probe": {"number": 5}}}]})");
    Load(R"({"template": "Bend", "name": "A"}, {"name": "Scenery"},
            {"template": "Bend", "name": "B", "with": {"number": 2},
             "overrides": {"Part": {"behaviours": {"Probe": {"number": 6}}}}},
            {"template": "Bend", "name": "C", "position": [0, -1, 0]})");
    // Tens hold the copy's parameter, units its own Part: A has the default 1 and 5, B is given 2
    // and overrides 5 with 6.
    EXPECT_EQ(ProbeOf("A").number * 10 + ProbeOf("A").other->number, 15);
    EXPECT_EQ(ProbeOf("B").number * 10 + ProbeOf("B").other->number, 26);
    // A's exit is at (0, 0, 4), turned 90 degrees, and B starts there. B's exit lies 4 along its
    // turned forward, at (4, 0, 4), and C adds its own (0, -1, 0). Scenery in between does not
    // break the chain.
    EXPECT_TRUE(Near(Object("C").transform.Position(), {4, -1, 4}));

    SceneObject& copy = Resources::Load<Template>("Bend")->Instantiate({{1, 2, 3}, {}});
    EXPECT_TRUE(Near(copy.Get<Probe>().other->GetTransform().Position(), {1, 2, 3}));
}

TEST_F(StageTest, ATemplateFindsItsOwnPartsWhateverTheLevelCallsItsObjects)
{
    content.Write("Jumper.json", R"({"behaviours": {"Probe": {"other": "Board"}},
        "children": [{"name": "Board", "behaviours": {"Probe": {"number": 7}}},
                     {"name": "Spring", "behaviours": {"Probe": {"other": "Board", "onPoke": {"on": "Board", "call": "Probe.Add"}}}}]})");
    content.Write("WideBoard.json", R"({"template": "Jumper", "overrides": {"Board": {"name": "Plank"}},
        "children": [{"name": "Board", "behaviours": {"Probe": {"number": 9}}}]})");
    // The level calls the copy as the template calls a part, adds a part of that name too, and names the copy itself.
    Load(R"({"name": "Board", "template": "Jumper",
             "children": [{"name": "Board", "behaviours": {"Probe": {"number": 3}}}]},
            {"name": "Wide", "template": "WideBoard"},
            {"name": "Watcher", "behaviours": {"Probe": {"other": "Board"}}})");
    // Taken by place because two objects here share the name Board. The numbers 7, 3 and 9 tell
    // which Board a reference found.
    SceneObject& copy = *Scenes::TopObjects()[0];
    const Probe& spring = copy.FindChild("Spring")->Get<Probe>();
    EXPECT_EQ(copy.Get<Probe>().other->number, 7);
    EXPECT_EQ(spring.other->number, 7);
    // The callback's target is resolved like the field: 7 + 2 = 9 on the template's own part.
    spring.onPoke(2);
    EXPECT_EQ(spring.other->number, 9);
    EXPECT_EQ(&ProbeOf("Watcher").other->Object(), &copy);

    // A template that is a copy of another may rename a part and add one of the old name; the first still finds its
    // own.
    SceneObject& wide = Object("Wide");
    EXPECT_EQ(wide.Get<Probe>().other->number, 7);
    EXPECT_EQ(&wide.FindChild("Spring")->Get<Probe>().other->Object(), wide.FindChild("Plank"));
}

TEST_F(StageTest, AMistakeNamesItsPlaceAndChangesNothing)
{
    content.Write("Loop.json", R"({"children": [{"template": "Loop"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("behaviours": {"Prode": {}})", "Scenes/Bad.json: object 'A': Prode: there is no such type"},
        {R"("behaviours": {"Probe": {"nunber": 1}})", "Scenes/Bad.json: object 'A': Probe: field 'nunber'"},
        {R"("behaviours": {"Probe": {"other": "Z"}})", "object 'A': Probe: field 'other': there is no object 'Z'"},
        {R"("behaviours": {"Probe": {"onPoke": {"call": "Probe.Fly"}}})", "has no action Probe.Fly"},
        {R"("postion": [0, 0, 0])", "object 'A': postion: there is no such field"},
        {R"("template": "../Outside")", "leads outside the content"},
        {R"("template": "Loop")", "object 'A' (a copy of Loop): Loop.json: it holds a copy of itself"},
        {R"("children": [{"template": "Pilar"}])", "object 'A/Pilar' (a copy of Pilar): Pilar.json: there is no such"},
        {"]", "Scenes/Bad.json: parse error at line 1"}};
    Load(R"({"name": "Old"})");
    for (const auto& [fields, message] : cases) {
        // The fields are spliced into object A, so the last case, a lone bracket, breaks the
        // document itself.
        content.Write("Scenes/Bad.json", R"({"objects": [{"name": "A", )" + fields + "}]}");
        EXPECT_THAT([] { Scenes::Load("Bad"); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
        // The load fails before the old scene is given up.
        EXPECT_THAT(Scenes::Loaded(), ElementsAre("Test"));
    }
}

}  // namespace Corvane::Engine
