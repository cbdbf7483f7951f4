#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace Corvane::Testing {

/// Keeps what is logged while it lives.
struct LogCapture : Engine::Mortal {
    std::vector<std::string> lines;
    std::vector<std::string> errors;  ///< With the place where each was caught.
    std::vector<std::string> warnings;

    LogCapture()
    {
        Engine::Log::OnMessage().Add(this, [this](const Engine::LogMessage& message) {
            lines.push_back(message.text);
            if (message.type == Engine::LogType::Warning)
                warnings.push_back(message.text);
            if (message.IsError())
                errors.push_back(message.trace.empty() ? message.text : message.text + " " + message.trace);
        });
    }
};

}  // namespace Corvane::Testing
