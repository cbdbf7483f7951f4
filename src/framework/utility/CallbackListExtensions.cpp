#include "framework/utility/CallbackListExtensions.h"

#include "engine/core/Errors.h"
#include "framework/DebugText.h"

namespace Corvane::CallbackListExtensions {
namespace {

using Tumbra2::DebugText;

bool Succeeds(const std::function<void()>& call)
{
    try {
        call();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Task<> Execute(Invocation invocation, bool logExecution, std::size_t logIndex)
{
    const Mortal& target = *invocation.target;
    const std::string listener = fmt::format("[{}][{}.{}]", logIndex, ShortTypeName(typeid(target)), invocation.method);
    if (logExecution)
        co_await DebugText::Show("Start Execute: " + listener);
    if (invocation.target && !Succeeds(invocation.call))
        co_await DebugText::Show("Error Execute: " + listener);
}

}  // namespace

Task<> ExecuteAll(std::vector<Invocation> invocations, bool logExecution)
{
    for (std::size_t index = 0; index < invocations.size(); ++index)
        if (invocations[index].target)
            co_await Execute(invocations[index], logExecution, index);
}

}  // namespace Corvane::CallbackListExtensions
