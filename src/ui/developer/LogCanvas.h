#pragma once

#include "framework/Singleton.h"

#include <deque>

namespace Corvane::Engine {
class Label;
}

namespace Corvane::Tumbra2 {

/// Shows the last messages of the log on the screen, and keeps them all in a file. Inert unless `debug` is on.
class LogCanvas final : public SingletonNotDestroy<LogCanvas> {
public:
    bool debug = false;  ///< --developer switches it on too.
    /// Which kinds of message pass.
    bool error = true, assertion = true, warning = true, log = true, exception = true;

    /// Straight onto the screen, if there is a log canvas.
    static void Log(const std::string& text);
    static void LogError(const std::string& text) { Log("<color=red>" + text + "</color>"); }
    static std::string GetFirstThreeLines(const std::string& stackTrace);

    static void Describe(Contract<LogCanvas>& contract);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleLog(const LogMessage& message);

    Ref<Label> _panel;
    std::deque<std::string> _contents;
    std::filesystem::path _logFilePath;
};

}  // namespace Corvane::Tumbra2
