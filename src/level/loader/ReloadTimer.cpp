/*
 * Runs work and, in develop mode, records how long it took; an exception passes straight on, and
 * then no time is recorded.
 */
#include "level/loader/ReloadTimer.h"

#include "level/Services.h"

namespace Corvane::Tumbra2 {

void TimeReload(std::string_view prefix, std::string_view name, const std::function<void()>& work)
{
    if (!CrossSceneDataContainer::developMode)
        return work();
    const auto start = std::chrono::steady_clock::now();
    work();
    Service<ReloadTimings>::Get().SetReload(std::string(prefix).append(name), std::chrono::steady_clock::now() - start);
}

}  // namespace Corvane::Tumbra2
