#pragma once

#include "engine/core/CallbackList.h"
#include "engine/core/Task.h"
#include "framework/Namespaces.h"

#include <string>
#include <string_view>
#include <type_traits>

/// Raises a list one listener at a time, so that one that fails does not keep the others from running. A failure is
/// logged with the listener's owner.
namespace Corvane::CallbackListExtensions {

struct Invocation {
    Ref<const Mortal> target;
    const char* method;
    std::function<void()> call;
};

/// The owner's type, the method when the listener was given one, and the owner's object when it is a behaviour.
std::string ListenerName(const Mortal* owner, std::string_view method);
/// Logs what a listener threw, with its name. The owner may have died in the call.
void ReportFailure(const Mortal* owner, std::string_view method, const std::exception& error);

Task<> ExecuteAll(std::vector<Invocation> invocations, bool logExecution);

template <class... Args>
std::vector<Invocation> Bind(const CallbackList<Args...>& action, Args... arguments)
{
    std::vector<Invocation> invocations;
    for (const auto& listener : action.Snapshot())
        invocations.push_back({listener.owner, listener.name, std::bind_front(listener.call, arguments...)});
    return invocations;
}

/// Also hands a note to the build label for each listener that fails.
inline Task<> SafeInvoke(const CallbackList<>& action, bool logExecution)
{
    return ExecuteAll(Bind(action), logExecution);
}

template <class T>
Task<> SafeInvoke(const CallbackList<T>& action, T argument, bool logExecution)
{
    return ExecuteAll(Bind(action, argument), logExecution);
}

/// Calls every listener at once, each under its own guard. It allocates nothing unless one fails.
template <class... Args>
void RaiseGuarded(const CallbackList<Args...>& action, std::type_identity_t<Args>... arguments)
{
    action.CallEach([](const auto& listener,
                       const std::exception& error) { ReportFailure(listener.owner.Get(), listener.name, error); },
                    arguments...);
}

}  // namespace Corvane::CallbackListExtensions
