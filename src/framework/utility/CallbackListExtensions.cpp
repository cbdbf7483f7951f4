/*
 * Runs bound listeners strictly one after another and turns an exception from one into a log entry
 * and a note, so that the next still runs. Owners may die at any point between binding and
 * calling, so they are tested again before use.
 */
#include "framework/utility/CallbackListExtensions.h"

#include "engine/core/Errors.h"
#include "engine/scene/Behaviour.h"
#include "framework/DebugText.h"

namespace Corvane::CallbackListExtensions {
namespace {

using Tumbra2::DebugText;

bool Succeeds(const Invocation& invocation)
{
    try {
        invocation.call();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(invocation.target.Get(), invocation.method, error);
        return false;
    }
}

// Takes the invocation by value, because the coroutine may outlive a suspension.
Task<> Execute(Invocation invocation, bool logExecution, std::size_t logIndex)
{
    const Mortal& target = *invocation.target;
    // The name is built before the call, since the listener may destroy its own target.
    const std::string listener = fmt::format("[{}][{}.{}]", logIndex, ShortTypeName(typeid(target)), invocation.method);
    if (logExecution)
        co_await DebugText::Show("Start Execute: " + listener);
    // The target may have died while the start note was awaited.
    if (invocation.target && !Succeeds(invocation))
        co_await DebugText::Show("Error Execute: " + listener);
}

}  // namespace

std::string ListenerName(const Mortal* owner, std::string_view method)
{
    std::string name = owner ? ShortTypeName(typeid(*owner)) : "a listener whose owner is gone";
    if (!method.empty())
        name.append(".").append(method);
    // The cast of a null owner gives null, so this is skipped for one that is gone.
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(owner))
        name += fmt::format(" of '{}'", behaviour->Object().Path());
    return name;
}

void ReportFailure(const Mortal* owner, std::string_view method, const std::exception& error)
{
    Log::Exception(error, ListenerName(owner, method));
}

Task<> ExecuteAll(std::vector<Invocation> invocations, bool logExecution)
{
    // The index also counts listeners skipped because their target is gone, so the numbers in the
    // notes match the list.
    for (std::size_t index = 0; index < invocations.size(); ++index)
        if (invocations[index].target)
            co_await Execute(invocations[index], logExecution, index);
}

}  // namespace Corvane::CallbackListExtensions
