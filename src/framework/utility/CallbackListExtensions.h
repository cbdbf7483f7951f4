#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Task.h"
#include "framework/Namespaces.h"

#include <typeinfo>

/// Raises a list one listener at a time, so that one that fails does not keep the others from running.
/// The failure is not logged; a note about it goes to the build label.
namespace Corvane::CallbackListExtensions {

struct Invocation {
    Ref<const Mortal> target;
    const char* method;
    std::function<void()> call;
};

Task<> ExecuteAll(std::vector<Invocation> invocations, bool logExecution);

template <class... Args>
std::vector<Invocation> Bind(const CallbackList<Args...>& action, Args... arguments)
{
    std::vector<Invocation> invocations;
    for (const auto& listener : action.Snapshot())
        invocations.push_back({listener.owner, listener.name, std::bind_front(listener.call, arguments...)});
    return invocations;
}

inline Task<> SafeInvoke(const CallbackList<>& action, bool logExecution)
{
    return ExecuteAll(Bind(action), logExecution);
}

template <class T>
Task<> SafeInvoke(const CallbackList<T>& action, T argument, bool logExecution)
{
    return ExecuteAll(Bind(action, argument), logExecution);
}

}  // namespace Corvane::CallbackListExtensions
