/*
 * Drives a behaviour through its life and keeps the tasks it has started. `EnsureCreated` must
 * come before `RefreshEnabled`, since a behaviour is live only once created, enabled and on an
 * active object. Each flag is changed before its hook runs, so a hook that comes back here finds
 * the new state.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Stage.h"

namespace Corvane::Engine {
namespace {

Task<> Keep(std::vector<Task<>>& tasks, Task<> task)
{
    // Finished tasks are dropped whenever one is added, so the list does not grow without end.
    std::erase_if(tasks, [](const Task<>& each) { return !each.IsRunning(); });
    if (task.IsRunning())
        tasks.push_back(task);
    return task;
}

void StopAll(std::vector<Task<>>& tasks)
{
    // The list is emptied first, so whatever a stop sets off cannot alter the list being walked.
    for (const Task<>& task : std::exchange(tasks, {}))
        task.Stop();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled)
{
    _isEnabled = enabled;
    RefreshEnabled();
}

Task<> Behaviour::StartRoutine(Task<> task)
{
    if (!_object->IsActive())
        task.Stop();
    return Keep(_routines, std::move(task));
}

void Behaviour::StopAllRoutines()
{
    StopAll(_routines);
}

Task<> Behaviour::CallAfter(float seconds, std::function<void()> call)
{
    return Keep(_delayedCalls, Delay(seconds, std::move(call)));
}

void Behaviour::CancelDelayedCalls()
{
    StopAll(_delayedCalls);
}

// `call` is taken by value so that it lives in the coroutine until the wait is over.
Task<> Behaviour::Delay(float seconds, std::function<void()> call)
{
    co_await Wait::Seconds(seconds);
    call();
}

void Behaviour::EnsureCreated()
{
    // The flag is set only if the object is active; an inactive one gets its `OnCreate` at a later
    // call.
    if (_object->IsActive() && !std::exchange(_isCreated, true))
        RunHook(&Behaviour::OnCreate);
}

void Behaviour::RefreshEnabled()
{
    const bool live = _isCreated && _isEnabled && _object->IsActive();
    // An unchanged state ends here, so enable and disable hooks strictly alternate.
    if (live == std::exchange(_isLive, live))
        return;
    if (live && !_isStarted)
        Stage::Current().Hooks().QueueStart(*this);
    RunHook(live ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Retire()
{
    // A behaviour that was never created gets no `OnDestroy`, and a second call does not repeat
    // it.
    if (std::exchange(_isCreated, false))
        RunHook(&Behaviour::OnDestroy);
    StopAllRoutines();
}

void Behaviour::RunHook(void (Behaviour::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void Behaviour::Report(const std::exception& error) const
{
    Log::Exception(error, fmt::format("{} of '{}'", ShortTypeName(typeid(*this)), _object->Path()));
}

}  // namespace Corvane::Engine
