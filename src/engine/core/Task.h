#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane::Engine {

/// What a task's handles, its coroutine frame and its waiters share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    /// How many coroutine frames exist.
    static int LiveFrames();

    bool IsPending() const { return _status == Status::Pending; }
    bool IsFinished() const { return _status == Status::Finished; }

    void Begin(std::coroutine_handle<> frame, const Mortal* owner);
    void Await(TaskState& awaited);
    void Fail(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    void Stop();
    void RethrowError();

    /// A task that was stopped while it ran must go no further than its next wait.
    bool IsDoomed() const { return _doomed; }

private:
    enum class Status { Pending, Finished, Stopped };

    void Resume();
    void DestroyFrame();
    void ReportError();

    Status _status = Status::Pending;
    std::coroutine_handle<> _frame;
    LifeToken _owner;
    std::weak_ptr<TaskState> _awaited;
    std::vector<std::shared_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    bool _running = false;
    bool _doomed = false;
    bool _hasWaited = false;
    bool _errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> value;
};

template <>
struct TaskResult<void> : TaskState {};

template <class T>
struct TaskReturn {
    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
    void return_value(T value) { state->value = std::move(value); }
};

template <>
struct TaskReturn<void> {
    std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
    void return_void() {}
};

/// Work that waits: a coroutine that starts at once and resumes on the main thread. The handle may be let go.
///
/// A task that is a method of a `Mortal`, or takes one by reference as its first parameter, is owned by it and stops
/// when it dies. A stopped task never resumes and its frame is destroyed; so are the tasks that wait for it, and the
/// one it waits for unless that has another owner or waiter. An error that nobody awaits is logged.
///
/// Take other parameters by value, and never write a task as a capturing lambda: the captures die first.
template <class T = void>
class Task {
public:
    struct promise_type : TaskReturn<T> {
        promise_type() = default;

        template <std::derived_from<Mortal> Owner, class... Rest>
        explicit promise_type(const Owner& self, const Rest&...) : owner(&self)
        {
        }

        Task get_return_object()
        {
            this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
            return Task(this->state);
        }

        struct Finisher : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> frame) noexcept { frame.promise().state->Finish(); }
        };

        std::suspend_never initial_suspend() { return {}; }
        Finisher final_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->Fail(std::current_exception()); }

        const Mortal* owner = nullptr;
    };

    /// A task that has nothing to do; awaiting it goes straight on.
    Task() = default;
    explicit Task(std::shared_ptr<TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsRunning() const { return _state && _state->IsPending(); }
    bool IsCompleted() const { return !_state || _state->IsFinished(); }

    void Stop() const
    {
        if (_state)
            _state->Stop();
    }

    /// What a completed task returned; throws what it threw.
    T Result() const
    {
        if (_state)
            _state->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (!_state || !_state->value)
                ThrowNullReference();
            return *_state->value;
        }
    }

    bool await_ready() const { return false; }
    T await_resume() const { return Result(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const
    {
        TaskState& waiter = *frame.promise().state;
        if (IsCompleted() && !waiter.IsDoomed())
            return false;
        waiter.Await(_state ? *_state : waiter);
        return true;
    }

private:
    std::shared_ptr<TaskResult<T>> _state;
};

/// The other end of a wait, held by whatever will end it. Dropping it stops the tasks that wait.
template <class T = void>
class TaskSource {
public:
    TaskSource() = default;
    TaskSource(TaskSource&&) noexcept = default;
    ~TaskSource() { GetTask().Stop(); }

    TaskSource& operator=(TaskSource&& other) noexcept
    {
        Task<T>(std::exchange(_state, std::move(other._state))).Stop();
        return *this;
    }

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsPending() const { return _state && _state->IsPending(); }

    /// Resumes the waiters before it returns. Does nothing the second time.
    template <class... Value>
    void Complete(Value&&... value)
    {
        if (!IsPending())
            return;
        if constexpr (!std::is_void_v<T>)
            _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

    void Fail(std::exception_ptr error)
    {
        if (!IsPending())
            return;
        _state->Fail(std::move(error));
        _state->Finish();
    }

private:
    std::shared_ptr<TaskResult<T>> _state = std::make_shared<TaskResult<T>>();
};

}  // namespace Corvane::Engine
