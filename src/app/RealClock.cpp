#include "app/RealClock.h"

#include <chrono>
#include <thread>

namespace Corvane::Tumbra2 {
namespace {

using SteadyClock = std::chrono::steady_clock;

SteadyClock::duration ShortestFrame(const Host& host)
{
    const int rate = host.targetFrameRate;
    return rate > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / rate : SteadyClock::duration::zero();
}

}  // namespace

void RunOnRealClock(Game& game)
{
    Host& host = Host::Current();
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point nextFrame = lastFrame;
    while (!host.IsQuitting()) {
        if (host.IsPaused()) {
            host.WaitWhilePaused();
            lastFrame = nextFrame = SteadyClock::now();  // The game resumes where it was: the time away is not played.
        }
        // Counted from when the last frame was due, so that oversleeping does not add up; a late frame earns no credit.
        nextFrame = std::max(nextFrame + ShortestFrame(host), SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
        const SteadyClock::time_point now = SteadyClock::now();
        game.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    }
}

}  // namespace Corvane::Tumbra2
