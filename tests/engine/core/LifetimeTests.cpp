/*
 * Checks that references, callbacks and coroutines stop with the object they belong to, and that
 * results and errors reach whoever awaits them. The task tests suspend a coroutine on the task of
 * a TaskSource and resume it with Complete, so the outcome can be read on the next line. The count
 * of live coroutine frames shows whether a stopped chain was freed.
 */
#include "engine/core/CallbackList.h"
#include "engine/core/Errors.h"
#include "engine/core/Task.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Corvane::Engine {
namespace {

struct Walker : Mortal {
    int steps = 0;

    // As a member coroutine it belongs to its walker and ends with it, even while suspended.
    Task<int> StepAfter(Task<> wait)
    {
        co_await wait;
        co_return ++steps;
    }

    Task<> Follow(Task<int> leader) { steps = co_await leader; }
};

// A free function, so no owner can cut it short.
Task<> FailAfter(Task<> wait)
{
    co_await wait;
    throw Error("stumbled");
}

}  // namespace

TEST(Ref, StaysDeadWhenItsSlotIsUsedAgain)
{
    auto first = std::make_unique<Walker>();
    const Ref<Walker> ref = first.get();
    EXPECT_TRUE(ref);
    first.reset();
    // May take the place in memory or the slot that the first walker left, and the old reference
    // must not mistake it for its target.
    const Walker second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->steps++, NullReferenceError);
}

TEST(CallbackList, SkipsWhoDiesAndWhoJoinsDuringARound)
{
    CallbackList<int> event;
    Walker first;
    auto second = std::make_unique<Walker>();
    // The first round kills a listener still to come and adds a new one, and neither may run in
    // it. The second round adds one more, which must wait as well, so the steps end at 7 and not
    // 14.
    event.Add(&first, [&](int) {
        second.reset();
        event.Add(&first, [&](int steps) { first.steps += steps; });
    });
    event.Add(second.get(), [](int) { FAIL(); });
    event(5);
    EXPECT_EQ(first.steps, 0);
    event(7);
    EXPECT_EQ(first.steps, 7);
}

TEST(Task, HandsItsResultToItsWaiter)
{
    Walker leader, follower;
    TaskSource<> wait;
    const Task<> following = follower.Follow(leader.StepAfter(wait.GetTask()));
    EXPECT_TRUE(following.IsRunning());
    wait.Complete();
    EXPECT_EQ(follower.steps, 1);
    EXPECT_EQ(TaskState::LiveFrames(), 0);
}

TEST(Task, StopsWithItsOwnerOrItsWaitAndTakesItsWaitersAlong)
{
    for (const bool ownerDies : {true, false}) {
        auto leader = std::make_unique<Walker>();
        Walker follower;
        TaskSource<> wait;
        follower.Follow(leader->StepAfter(wait.GetTask()));
        // One frame for StepAfter and one for Follow, which awaits it.
        ASSERT_EQ(TaskState::LiveFrames(), 2);
        if (ownerDies)
            leader.reset();
        else
            wait = {};
        EXPECT_EQ(TaskState::LiveFrames(), 0);
        // With the leader dead this completes the very task it waited for; otherwise it completes
        // a fresh source that nobody awaits. Neither may wake anything.
        wait.Complete();
        EXPECT_EQ(follower.steps, 0);
    }
}

TEST(Task, OutlivesAWaiterOfAnotherOwner)
{
    Walker leader;
    TaskSource<> wait;
    // The temporary walker dies at the end of this statement and takes Follow with it, while
    // StepAfter belongs to the leader and goes on.
    Walker().Follow(leader.StepAfter(wait.GetTask()));
    wait.Complete();
    EXPECT_EQ(leader.steps, 1);
}

TEST(Task, LogsAnErrorOnceAndOnlyWhereNobodyAwaitsIt)
{
    Testing::LogCapture log;
    Walker walker;
    TaskSource<> wait;
    // The error passes through StepAfter, which nobody awaits, and is logged there once, not once
    // for each coroutine.
    walker.StepAfter(FailAfter(wait.GetTask()));
    wait.Complete();
    EXPECT_EQ(log.errors.size(), 1);
    FailAfter({});
    EXPECT_EQ(log.errors.size(), 2);
    // Asking for the result takes the error over, so it is thrown here and the log does not grow.
    EXPECT_THROW(FailAfter({}).Result(), Error);
    EXPECT_EQ(log.errors.size(), 2);
    EXPECT_EQ(walker.steps, 0);
}

}  // namespace Corvane::Engine
