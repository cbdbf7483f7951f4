/*
 * Holds the tasks that wait in the frame loop and completes them once their conditions come true.
 * The functions of `Wait` all come down to a condition passed to `Add`, which `Poll` asks on its
 * later runs.
 */
#include "engine/scene/loop/FrameWaits.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/scene/Wait.h"

namespace Corvane::Engine {

Task<> FrameWaits::Add(std::function<bool()> isOver)
{
    // The frame is noted so that `Poll` passes the entry over until a later one; even `Frames(0)`
    // therefore ends no earlier than the next frame.
    return _entries.emplace_back(Entry{Time::FrameCount(), std::move(isOver), {}}).source.GetTask();
}

void FrameWaits::Poll()
{
    std::vector<Entry> polled = std::exchange(_entries, {});  // Resumed code adds waits of its own.
    for (Entry& entry : polled) {
        try {
            // The condition comes last, so it is not asked for an entry that is no longer pending.
            if (entry.frame < Time::FrameCount() && entry.source.IsPending() && entry.isOver())
                entry.source.Complete();
        } catch (const std::exception&) {
            // An error in a condition goes to the task that waits on it, and the other entries are
            // still polled.
            entry.source.Fail(std::current_exception());
        }
    }
    std::erase_if(polled, [](const Entry& entry) { return !entry.source.IsPending(); });
    // Those still waiting go ahead of the ones added meanwhile, which keeps the order of adding.
    _entries.insert(_entries.begin(), std::move_iterator(polled.begin()), std::move_iterator(polled.end()));
}

void FrameWaits::Clear()
{
    // The entries are destroyed at the end of the scope, when `_entries` is already empty, so code
    // that this sets off does not meet a list in the midst of clearing.
    const std::vector<Entry> dropped = std::exchange(_entries, {});
}

namespace Wait {
namespace {

Task<> OnClock(double (*now)(), float seconds)
{
    constexpr double Rounding = 1e-6;  // 0.1f is a hair more than six frames of 1/60 s.
    // The end is fixed at the call. Within a step `Time::Now` is the step's time, so a game-time
    // wait begun there counts from that step.
    return Until([now, end = now() + seconds - Rounding] { return now() >= end; });
}

}  // namespace

Task<> NextFrame()
{
    return Frames(1);
}

Task<> Frames(int count)
{
    return Until([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; });
}

Task<> Seconds(float seconds)
{
    return OnClock(Time::Now, seconds);
}

Task<> UnscaledSeconds(float seconds)
{
    return OnClock(Time::UnscaledNow, seconds);
}

Task<> Until(std::function<bool()> isOver)
{
    return Stage::Current().Waits().Add(std::move(isOver));
}

}  // namespace Wait
}  // namespace Corvane::Engine
