#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Corvane::Engine {

/// An event. A listener joins with its owner and leaves when the owner dies.
template <class... Args>
class CallbackList {
public:
    struct Listener {
        Ref<const Mortal> owner;
        std::function<void(Args...)> call;
        const char* name = "";  ///< For diagnostics.
    };
    using Listeners = std::vector<Listener>;

    /// `callback` is a method of `owner`, or any callable. What it returns, a task for instance, is let go.
    template <std::derived_from<Mortal> Owner, class Callback>
    void Add(Owner* owner, Callback callback, const char* name = "")
    {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            Edit().push_back({owner, [owner, callback](Args... args) { (owner->*callback)(args...); }, name});
        else
            Edit().push_back({owner, std::move(callback), name});
    }

    /// Removes every listener of `owner`.
    void Remove(const Mortal* owner)
    {
        std::erase_if(Edit(), [owner](const Listener& listener) { return listener.owner.Get() == owner; });
    }

    void Clear() { _listeners.reset(); }

    /// Calls those who listen now, in the order in which they joined. An error ends the round and reaches the caller.
    void operator()(Args... args) const
    {
        if (const std::shared_ptr<const Listeners> snapshot = _listeners)
            for (const Listener& listener : *snapshot)
                if (listener.owner)
                    listener.call(args...);
    }

    /// As the plain call, but a listener that throws is handed to `onError` with what it threw, and the round goes on.
    template <class OnError>
    void CallEach(const OnError& onError, Args... args) const
    {
        if (const std::shared_ptr<const Listeners> snapshot = _listeners)
            for (const Listener& listener : *snapshot)
                if (listener.owner) {
                    try {
                        listener.call(args...);
                    } catch (const std::exception& error) {
                        onError(listener, error);
                    }
                }
    }

    /// The living listeners, for a caller that guards each of them.
    Listeners Snapshot() const
    {
        Listeners living = _listeners ? *_listeners : Listeners();
        DropDead(living);
        return living;
    }

private:
    static void DropDead(Listeners& listeners)
    {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    }

    /// Copies the list only while a round is reading it, so raising an event allocates nothing.
    Listeners& Edit()
    {
        if (_listeners.use_count() != 1)
            _listeners = std::make_shared<Listeners>(Snapshot());
        else if (_listeners->size() == _listeners->capacity())
            DropDead(*_listeners);
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace Corvane::Engine
