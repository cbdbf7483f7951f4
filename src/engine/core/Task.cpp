/*
 * Runs the life of a task from Begin to Finish or Stop. A task that waits is held by the awaited
 * task's waiter list, while it points back only weakly. Finish resumes the waiters and Stop stops
 * them, each after the status has changed and the frame is gone, so a nested call finds the task
 * settled.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace Corvane::Engine {
namespace {

int liveFrames = 0;

}  // namespace

TaskState::~TaskState()
{
    ReportError();
}

int TaskState::LiveFrames()
{
    return liveFrames;
}

void TaskState::Begin(std::coroutine_handle<> frame, const Mortal* owner)
{
    ++liveFrames;
    _frame = frame;
    _running = true;
    if (!owner)
        return;
    _owner = owner->Life();
    _doomed = !_owner.IsAlive();
    std::erase_if(owner->_tasks, [](const auto& task) { return task.expired(); });
    owner->_tasks.push_back(weak_from_this());
}

void TaskState::Await(TaskState& awaited)
{
    // Cleared before Stop below, which merely dooms a running task and would leave its frame
    // suspended.
    _running = false;
    _hasWaited = true;
    _awaited = awaited.weak_from_this();
    if (_doomed || !awaited.IsPending())
        Stop();
    else
        awaited._waiters.push_back(shared_from_this());
}

void TaskState::Finish()
{
    const auto self = shared_from_this();  // The frame may hold the last handle.
    _status = Status::Finished;
    DestroyFrame();
    // A task that fails before its first wait has not given its caller the chance to await it yet.
    if (_hasWaited && _waiters.empty())
        ReportError();
    for (const auto& waiter : std::exchange(_waiters, {}))
        waiter->Resume();
}

void TaskState::Stop()
{
    if (!IsPending())
        return;
    if (_running) {
        _doomed = true;
        return;
    }
    const auto self = shared_from_this();
    _status = Status::Stopped;
    if (const auto awaited = _awaited.lock()) {
        std::erase(awaited->_waiters, self);
        // The awaited task lives on if someone else still waits for it or if its owner is a
        // different one. With no owner, or the same one, it stops too.
        const bool hasOtherOwner = awaited->_owner != LifeToken{} && awaited->_owner != _owner;
        if (awaited->_waiters.empty() && !hasOtherOwner)
            awaited->Stop();
    }
    DestroyFrame();
    for (const auto& waiter : std::exchange(_waiters, {}))
        waiter->Stop();
}

void TaskState::RethrowError()
{
    _errorSeen = true;
    if (_error)
        std::rethrow_exception(_error);
}

void TaskState::Resume()
{
    // A waiter resumed earlier in the same Finish loop may have stopped this one, whose frame is
    // then gone.
    if (!IsPending())
        return;
    _awaited.reset();
    _running = true;
    _frame.resume();
}

void TaskState::DestroyFrame()
{
    // A state made by a TaskSource has no frame.
    if (!_frame)
        return;
    --liveFrames;
    std::exchange(_frame, nullptr).destroy();
}

void TaskState::ReportError()
{
    if (!_errorSeen)
        Guard("a task that nobody awaits", [this] { RethrowError(); });
}

}  // namespace Corvane::Engine
