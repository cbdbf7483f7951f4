/*
 * Counts, prints and then raises each message, in that order, so a message is on standard error
 * before a listener sees it. `isRaising` keeps the listeners from being called again by what they
 * log themselves.
 */
#include "engine/core/Log.h"

#include "engine/core/Errors.h"

#include <cstdio>
#include <utility>

namespace Corvane::Engine::Log {
namespace {

int errorCount = 0;
bool isRaising = false;

void Print(const LogMessage& message)
{
    const char* prefix = message.IsError() ? "error: " : message.type == LogType::Warning ? "warning: " : "";
    const char* indent = message.trace.empty() ? "" : "\n    ";
    std::fputs(fmt::format("{}{}{}{}\n", prefix, message.text, indent, message.trace).c_str(), stderr);
}

}  // namespace

void Write(const LogMessage& message)
{
    if (message.IsError())
        ++errorCount;
    Print(message);
    // A nested message has been counted and printed by now, and goes no further.
    if (std::exchange(isRaising, true))
        return;
    // If a listener throws, `Guard` logs that through `Write` while the flag is still set, so it
    // cannot loop. The flag is cleared afterwards either way.
    Guard("a listener of the log", [&] { OnMessage()(message); });
    isRaising = false;
}

void Exception(const std::exception& error, std::string_view where)
{
    Write({LogType::Exception, ErrorText(error), where.empty() ? "" : fmt::format("in {}", where)});
}

CallbackList<const LogMessage&>& OnMessage()
{
    static auto& listeners = *new CallbackList<const LogMessage&>;  // Never destroyed: statics log as they go.
    return listeners;
}

int ErrorCount()
{
    return errorCount;
}

}  // namespace Corvane::Engine::Log
