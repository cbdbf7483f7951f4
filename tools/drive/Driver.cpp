/*
 * Turns a line of text into a call of a registered command, and its outcome or exception into a
 * JSON answer. Commands move the game on through RunFrames, directly or by way of RunUntil and
 * Send, so its clock stands still between them. The topics fill the tables of commands,
 * conditions, reports and dead ends during construction.
 */
#include "drive/Driver.h"

#include "drive/commands/Commands.h"

namespace Corvane::Tumbra2::Drive {
namespace {

constexpr double DeadEndGraceSeconds = 1;  // What such a screen shows may take a moment to come in.

template <class Entry>
const Entry& Choose(const std::map<std::string, Entry>& entries, const std::string& name)
{
    if (const auto found = entries.find(name); found != entries.end())
        return found->second;
    // The names come out in the map's sorted order.
    std::string known;
    for (const auto& entry : entries)
        known += (known.empty() ? "" : ", ") + entry.first;
    throw Error("'{}' is not one of: {}", name, known);
}

}  // namespace

Driver::Driver(const GameOptions& options, int framesPerSecond) : _game(options), _framesPerSecond(framesPerSecond)
{
    AddCommand("until", [this](Arguments& arguments, Json&) { Until(arguments); });
    AddCommand("state", [this](Arguments&, Json& answer) {
        for (const auto& report : _reports)
            report(answer);
    });
    AddCommands(*this);
}

Json Driver::Execute(std::string_view line)
{
    Json answer;
    answer["ok"] = true;
    try {
        Arguments arguments(line);
        Choose(_commands, arguments.Word("The command"))(arguments, answer);
        // Checked after the command has run, so what it did, and what it put in the answer, stays
        // although the answer becomes a failure.
        if (!arguments.IsEmpty())
            throw Error("'{}' was not expected", arguments.Rest(""));
    } catch (const HaltError&) {
        throw;  // The game cannot go on, and the driver ends with its message.
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

void Driver::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        // Asked before each frame, so a count of 0 does not throw.
        if (Host::Current().IsQuitting())
            throw Error("The game has quit");
        _game.RunFrame(1.0 / _framesPerSecond);
    }
}

void Driver::RunUntil(const std::function<bool()>& isOver, std::string_view what, double seconds)
{
    const double deadline = Time::UnscaledNow() + seconds;
    // The condition is tested before the clock: one that already holds costs no frame, and one
    // that comes true just at the deadline still counts.
    while (!isOver()) {
        if (Time::UnscaledNow() >= deadline)
            throw Error("Waited {} s in vain for {}", seconds, what);
        RunFrames(1);
    }
}

void Driver::Send(InputEvent event)
{
    InputDevices& input = Host::Current().input;
    input.Queue(std::move(event));
    // When the frames run out, it returns without an error and the event may still be queued.
    for (int frame = 0; frame < _framesPerSecond && input.HasQueuedEvents(); ++frame)
        RunFrames(1);
}

void Driver::Until(Arguments& arguments)
{
    const std::string subject = arguments.Word("What to wait for");
    const Condition& condition = Choose(_conditions, subject);
    // The rest of the line, so a name may hold spaces.
    const std::string name = arguments.Rest("The name");
    const std::string what = subject + " " + name;
    std::optional<double> deadEndSince;
    RunUntil(
        [&] {
            if (condition(name))
                return true;
            for (const auto& deadEnd : _deadEnds)
                if (const std::string screen = deadEnd(); !screen.empty()) {
                    // Keeps the time of the first sight: a screen seen at 10.0 s, and still there,
                    // fails the wait from 11.0 s on.
                    deadEndSince = deadEndSince.value_or(Time::UnscaledNow());
                    if (Time::UnscaledNow() - *deadEndSince >= DeadEndGraceSeconds)
                        throw Error("Waited in vain for {}: {}", what, screen);
                }
            return false;
        },
        what);
}

}  // namespace Corvane::Tumbra2::Drive
