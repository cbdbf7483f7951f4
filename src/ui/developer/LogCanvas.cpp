/*
 * Copies the log messages that pass the kind switches to a text file and to a panel of the latest
 * entries. OnCreate settles whether the canvas works at all, OnEnable hooks HandleLog to the log,
 * and HandleLog writes to the file before it hands the text to Log. Direct calls to Log or
 * LogError reach only the screen and skip the switches.
 */
#include "ui/developer/LogCanvas.h"

#include "engine/host/Host.h"
#include "engine/widgets/text/Label.h"
#include "framework/files/CorvSaveSystem.h"

#include <sstream>

namespace Corvane::Tumbra2 {

// Entries, not lines: an error with three lines of trace takes at least four.
constexpr std::size_t ShownEntries = 21;

void LogCanvas::OnCreate()
{
    SingletonNotDestroy::OnCreate();
    _panel = Object().FindBelow<Label>();
    debug = debug || Host::Current().IsDeveloper();
    if (!debug)
        return;
    _logFilePath = Host::Current().storage.PathOf("Log/log.txt");
    CorvSaveSystem::CreateFolder(_logFilePath);
}

void LogCanvas::OnEnable()
{
    // OnCreate must have run by now, as it can still switch debug on.
    if (debug)
        Engine::Log::OnMessage().Add(this, &LogCanvas::HandleLog);
}

void LogCanvas::OnDisable()
{
    Engine::Log::OnMessage().Remove(this);
}

void LogCanvas::HandleLog(const LogMessage& message)
{
    // Both arrays are indexed with the message's type, so their order must match that of LogType.
    constexpr const char* TypeNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    const bool passes[] = {error, assertion, warning, log, exception};
    if (!At(passes, message.type))
        return;

    const bool filesTrace = message.type == LogType::Error || message.type == LogType::Exception;
    // By the storage's own step, which never waits on a pipe at the name. A failure is not logged: it would come back.
    try {
        Host::Current().storage.Files().Append(
            _logFilePath,
            fmt::format("[{}] {}\n{}\n", At(TypeNames, message.type), message.text, filesTrace ? message.trace : ""));
    } catch (const FileError&) {
    }
    if (message.type == LogType::Log)
        Log(message.text);
    else
        LogError(message.text + "\n" + GetFirstThreeLines(message.trace));
}

void LogCanvas::Log(const std::string& text)
{
    LogCanvas* canvas = Instance().Get();
    if (!canvas || !canvas->debug)
        return;
    if (canvas->_contents.size() == ShownEntries)
        canvas->_contents.pop_front();
    canvas->_contents.push_back(text);

    std::string all;
    for (const std::string& entry : canvas->_contents)
        all += entry + "\n";
    // Drops the last line break. An entry was just added, so the string is not empty here.
    all.pop_back();
    canvas->_panel->text = std::move(all);
}

std::string LogCanvas::GetFirstThreeLines(const std::string& stackTrace)
{
    std::istringstream trace(stackTrace);
    std::string lines, line;
    // getline leaves the carriage return of a Windows line end, which is cut off here. A shorter
    // trace gives fewer lines.
    for (int count = 0; count < 3 && std::getline(trace, line); ++count)
        lines += (count == 0 ? "" : "\n") + line.substr(0, line.size() - line.ends_with('\r'));
    return lines;
}

void LogCanvas::Describe(Contract<LogCanvas>& contract)
{
    contract.Member("debug", &LogCanvas::debug)
        .Member("error", &LogCanvas::error)
        .Member("assert", &LogCanvas::assertion)
        .Member("warning", &LogCanvas::warning)
        .Member("log", &LogCanvas::log)
        .Member("exception", &LogCanvas::exception);
}

}  // namespace Corvane::Tumbra2
