/*
 * Calls the hooks of behaviours in ascending execution order. A queued behaviour waits in
 * `_starting` until RunStarts enters it in the list of each phase and calls its Start; Run does
 * this first, then walks the list of its own phase. A behaviour that is not live is passed over
 * but keeps its entries.
 */
#include "engine/scene/loop/HookSchedule.h"

#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace Corvane::Engine {

void HookSchedule::Run(Phase phase)
{
    constexpr std::array Hooks{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
    RunStarts();
    std::vector<Entry>& entries = At(_phases, phase);
    for (Entry& entry : entries) {
        Behaviour* behaviour = entry.behaviour.Get();
        if (!behaviour || !behaviour->_isLive)
            continue;
        behaviour->RunHook(At(Hooks, phase));
        // Reading the flag also clears it, so the behaviour leaves this phase and not the others.
        if (std::exchange(behaviour->_lacksHook, false))
            entry.behaviour = nullptr;
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.behaviour; });
}

void HookSchedule::RunStarts()
{
    while (!_starting.empty()) {  // A start may bring new behaviours to life.
        std::vector<Ref<Behaviour>> due = std::exchange(_starting, {});
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {}, [](const Ref<Behaviour>& each) { return each->ExecutionOrder(); });
        for (const Ref<Behaviour>& behaviour : due) {
            // A behaviour that is not live keeps `_isStarted` unset and can be queued again; one
            // queued twice starts once.
            if (!behaviour->_isLive || std::exchange(behaviour->_isStarted, true))
                continue;
            const int order = behaviour->ExecutionOrder();
            // Equal orders keep their sequence: a new 0 among 0, 0, 5 lands third.
            for (std::vector<Entry>& entries : _phases)
                entries.insert(std::ranges::upper_bound(entries, order, {}, &Entry::order), {behaviour, order});
            behaviour->RunHook(&Behaviour::Start);
        }
    }
}

void HookSchedule::NotifyPause(Behaviour& behaviour, bool paused)
{
    try {
        if (behaviour._isLive)
            behaviour.OnApplicationPause(paused);
    } catch (const std::exception& error) {
        behaviour.Report(error);
    }
}

}  // namespace Corvane::Engine
