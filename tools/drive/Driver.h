#pragma once

#include "app/Game.h"
#include "drive/Arguments.h"

namespace Corvane::Tumbra2::Drive {

/// Runs the real game on the virtual clock, by commands of one line each.
class Driver {
public:
    /// Throws to fail, and may add members to the answer.
    using Command = std::function<void(Arguments& arguments, Json& answer)>;
    /// Whether the thing of that name has come about.
    using Condition = std::function<bool(const std::string& name)>;

    static constexpr double PatienceSeconds = 120;

    explicit Driver(const GameOptions& options, int framesPerSecond = 60);

    /// Answers `{"ok":true,...}` or `{"ok":false,"error":"..."}`.
    Json Execute(std::string_view line);

    void AddCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }
    /// For "until SUBJECT NAME".
    void AddCondition(const std::string& subject, Condition condition) { _conditions[subject] = std::move(condition); }
    /// For the answer to "state".
    void AddState(std::function<void(Json& state)> report) { _reports.push_back(std::move(report)); }
    /// A screen that only the player can leave, so that "until" waits in vain there: it gives what the screen says, or
    /// nothing elsewhere.
    void AddDeadEnd(std::function<std::string()> deadEnd) { _deadEnds.push_back(std::move(deadEnd)); }

    int FramesPerSecond() const { return _framesPerSecond; }

    /// Throws once the game has quit.
    void RunFrames(int count);
    /// Throws, naming `what`, after so many seconds on the clock.
    void RunUntil(const std::function<bool()>& isOver, std::string_view what, double seconds = PatienceSeconds);
    /// Queues the event, and runs frames until the game has taken it: at least one, and at most a second's worth.
    void Send(InputEvent event);

private:
    void Until(Arguments& arguments);

    Game _game;
    int _framesPerSecond;
    std::map<std::string, Command> _commands;
    std::map<std::string, Condition> _conditions;
    std::vector<std::function<void(Json&)>> _reports;
    std::vector<std::function<std::string()>> _deadEnds;
};

}  // namespace Corvane::Tumbra2::Drive
