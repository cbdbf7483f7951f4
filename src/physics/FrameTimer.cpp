#include "physics/FrameTimer.h"

#include "engine/core/Log.h"

namespace Corvane::Utility::FrameTimer {
namespace {

struct Timer {
    int ticksLeft = 0;
    TaskSource<> source;
};

/// Shared, so that a tick can walk a copy while the code that it resumes changes the list.
using Timers = std::vector<std::shared_ptr<Timer>>;

Timers& Pending()
{
    static Timers timers;
    return timers;
}

}  // namespace

Task<> StartTimerAsync(int waitFrame)
{
    return Pending().emplace_back(std::make_shared<Timer>(std::max(waitFrame, 1)))->source.GetTask();
}

void Tick()
{
    for (const std::shared_ptr<Timer>& timer : Timers(Pending()))
        if (--timer->ticksLeft == 0)
            Guard("FrameTimer", [&] { timer->source.Complete(); });
    std::erase_if(Pending(), [](const std::shared_ptr<Timer>& timer) { return !timer->source.IsPending(); });
}

void DropAll()
{
    for (const std::shared_ptr<Timer>& timer : std::exchange(Pending(), {}))
        timer->source.GetTask().Stop();
}

}  // namespace Corvane::Utility::FrameTimer
