#pragma once

#include "app/GameOptions.h"

namespace CLI {
class App;
}

namespace Corvane::Tumbra2 {

/// The command line of a program that runs the game.
class CommandLine {
public:
    /// Takes the options that all such programs have; parsing stores them in `options`.
    CommandLine(const std::string& program, const std::string& description, GameOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& value, const std::string& help);
    void AddText(const std::string& name, std::string& value, const std::string& help);
    void AddNumber(const std::string& name, int& value, int least, int most, const std::string& help);

    /// Parses, checks the options against the content, calls `run`, and answers the exit status. A mistake, or an
    /// error from `run`, gives one message.
    int Run(int argumentCount, const char* const* arguments, const std::function<void()>& run);

private:
    std::unique_ptr<CLI::App> _parser;
    const GameOptions& _options;
};

}  // namespace Corvane::Tumbra2
