#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Engine {

class TaskState;

/// Tells whether a `Mortal` still lives: its slot, and the generation of that slot while it does.
struct LifeToken {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< No living thing has generation 0.

    bool IsAlive() const;
    bool operator==(const LifeToken&) const = default;
};

/// The base of whatever can be pointed at by a `Ref`, listen to a callback list or own a task.
/// Made and destroyed on the main thread only.
class Mortal {
public:
    Mortal();
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal();

    LifeToken Life() const { return _life; }

protected:
    /// Dies ahead of the destructor: references test false, listeners leave and tasks stop.
    void EndLife();

private:
    friend class TaskState;

    LifeToken _life;
    mutable std::vector<std::weak_ptr<TaskState>> _tasks;
};

[[noreturn]] void ThrowNullReference();

/// A weak handle. It tests false once its target is destroyed, and using it then throws the null-reference error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : LifeToken{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    /// Null when the target is gone.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!_life.IsAlive())
            ThrowNullReference();
        return *_target;
    }

    /// All dead references are equal, and equal to null.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    LifeToken _life;
};

}  // namespace Corvane::Engine
