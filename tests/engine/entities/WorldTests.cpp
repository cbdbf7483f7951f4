/*
 * Checks how entities, queries, change lists and systems behave when they are altered at awkward
 * moments. The entity cases work on a bare EntityManager. The system cases give Step objects a
 * shared string, to which each adds its letter on Update, so the final string tells which systems
 * ran and in what order.
 */
#include "engine/entities/DefaultWorld.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Health {
    int points = 0;
};
struct Marked {};

/// Writes its letter down, then does what the test asks.
template <char Letter>
struct Step : System {
    explicit Step(std::string& trace, std::function<void()> work = [] {}) : trace(trace), work(std::move(work)) {}
    using System::RunAfter, System::RunBefore, System::RunWhileAny;

    void Update(EntityManager&) override
    {
        // Written before the work, so a system that throws still shows in the trace.
        trace += Letter;
        work();
    }

    std::string& trace;
    std::function<void()> work;
};

TEST(Entities, AHandleNeverReachesWhatTookItsPlace)
{
    EntityManager entities, otherWorld;
    const Entity old = entities.Create(Health{1});
    entities.Destroy(old);
    // Created right after `old` is gone, so it may take over its place; the second Destroy and the
    // lookups below must still tell the two handles apart.
    const Entity heir = entities.Create(Health{2});
    otherWorld.Create(Health{3});

    entities.Destroy(old);
    EXPECT_EQ(entities.Get<Health>(heir).points, 2);
    EXPECT_FALSE(entities.Has<Health>(old));
    EXPECT_FALSE(otherWorld.Exists(heir));
    EXPECT_THROW(entities.Get<Health>(old), NullReferenceError);
    EXPECT_THROW(entities.Set<Marked>(Entity{}), NullReferenceError);
    EXPECT_THROW(entities.Edit<Marked>(heir), KeyNotFoundError);
}

TEST(Entities, AQueryOutlivesChangesMadeWhileItRuns)
{
    EntityManager entities;
    entities.Create(Health{1}, Marked{});
    entities.Create(Health{2});
    const Entity doomed = entities.Create(Health{3}, Marked{});
    entities.Create(Health{4}, Marked{});

    std::vector<int> seen;
    entities.Each<Health, const Marked>([&](Entity entity, Health& health, const Marked&) {
        // So many new entities are likely to make the storage grow, yet `health` is read
        // afterwards and has to stay valid.
        for (int i = 0; i < 1000; ++i)
            entities.Create(Health{}, Marked{});
        entities.Destroy(doomed);
        seen.push_back(health.points);
        entities.Destroy(entity);
    });
    // 2 is not Marked, 3 is destroyed before its turn, and the new entities, with 0 points, are
    // not visited.
    EXPECT_THAT(seen, ElementsAre(1, 4));
}

TEST(Entities, AWatcherHearsOfWritesOnceAndOfReadsNever)
{
    EntityManager entities;
    const Entity read = entities.Create(Health{}), written = entities.Create(Health{}),
                 gone = entities.Create(Health{});
    ChangeList changes;
    // Watching starts after the creations, so those are not reported.
    entities.Pool<Health>().Watch(changes);

    entities.Get<Health>(read);
    entities.Each<const Health>([](Entity, const Health&) {});
    entities.Edit<Health>(written);
    entities.Destroy(gone);
    entities.Set(written, Health{5});
    EXPECT_THAT(changes.Take(), ElementsAre(written, gone));
    EXPECT_THAT(changes.Take(), ElementsAre());
}

TEST(World, RunsSystemsByTheirConstraintsAndConditionsAndPastAnError)
{
    LogCapture log;
    std::string trace;
    World world;
    // There is no 'x' yet, so that part has no effect. Once 'x' is added to run after 'c', the two
    // wait for each other and Step throws.
    world.AddSystem<Step<'c'>>(trace).RunAfter<Step<'b'>, Step<'x'>>();
    world.AddSystem<Step<'b'>>(trace, [] { throw Error("broken"); });
    world.AddSystem<Step<'a'>>(trace).RunBefore<Step<'b'>>();
    world.AddSystem<Step<'d'>>(trace).RunWhileAny<Marked>();

    world.Step();
    world.Entities().Create(Marked{});
    world.Step();
    EXPECT_EQ(trace, "abcabcd");
    EXPECT_EQ(log.errors.size(), 2u);

    world.AddSystem<Step<'x'>>(trace).RunAfter<Step<'c'>>();
    EXPECT_THROW(world.Step(), Error);
}

TEST(DefaultWorld, CanBeRecreatedFromInsideItsStep)
{
    TestStage stage;
    std::string trace;
    const DefaultWorld defaultWorld([&](World& world) {
        world.AddSystem<Step<'a'>>(trace, [] {
            DefaultWorld::Entities().Each<Health>([](Entity, Health& health) {
                // Replaces the world while its own system and query still run; the write on the
                // next line needs the old storage to be alive.
                DefaultWorld::Recreate();
                health.points = 0;
            });
        });
        world.AddSystem<Step<'b'>>(trace);
    });
    const Entity entity = DefaultWorld::Entities().Create(Health{1});

    stage.RunFrames(1, 0.02);
    // The first step breaks off after 'a', so the old world's 'b' does not run. The new world has
    // no Health to visit and runs both.
    EXPECT_EQ(trace, "aab");
    EXPECT_FALSE(DefaultWorld::Entities().Exists(entity));
}

}  // namespace
}  // namespace Corvane::Testing
