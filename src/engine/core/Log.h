#pragma once

#include "engine/core/CallbackList.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

namespace Corvane::Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string trace;  ///< Where an exception was caught; empty for other messages.

    bool IsError() const { return type != LogType::Log && type != LogType::Warning; }
};

/// The log goes to standard error. Main thread only.
namespace Log {

void Write(const LogMessage& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write({LogType::Log, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...)});
}

void Exception(const std::exception& error, std::string_view where = {});

/// Raised for every message, except those that its own listeners write.
CallbackList<const LogMessage&>& OnMessage();

/// Errors and exceptions since the program began.
int ErrorCount();

}  // namespace Log

/// Runs `work`; if it throws, logs that and answers false.
template <class Work>
bool Guard(std::string_view where, Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, where);
        return false;
    }
}

}  // namespace Corvane::Engine
