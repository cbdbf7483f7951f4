#pragma once

#include "engine/core/Errors.h"
#include "engine/serial/Json.h"
#include "framework/Namespaces.h"
#include "support/Folders.h"
#include "support/PipedChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace Corvane::Tumbra2 {

/// The driver in a process of its own, which can be killed as a phone kills a game in the background.
class DriverProcess {
public:
    explicit DriverProcess(std::vector<std::string> arguments)
    {
        const std::string program = (Testing::BuildFolder() / "tumbra2-drive").string();
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);

        const std::optional<Testing::PipedChild> child = Testing::SpawnPiped(program, argv.data(), environ);
        if (!child)
            throw Error("Cannot start {}", program);
        _child = child->pid;
        _input = child->input;
        _output = child->output;
    }

    ~DriverProcess()
    {
        Kill();
        close(_input);
        close(_output);
    }

    /// One command; an answer that is not ok throws.
    Json Do(const std::string& line)
    {
        const std::string sent = line + "\n";
        if (write(_input, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size()))
            throw Error("The driver took no command");
        std::string answer;
        for (char byte; read(_output, &byte, 1) == 1 && byte != '\n';)
            answer += byte;
        Json json = Json::Parse(answer.empty() ? "null" : answer);
        if (!json.IsObject() || !json.At("ok").AsBool())
            throw Error("{}: {}", line, answer.empty() ? "no answer" : answer);
        return json;
    }

    /// Without a word to the game, which gets no chance to save anything more.
    void Kill()
    {
        if (_child <= 0)
            return;
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
        _child = 0;
    }

private:
    pid_t _child = 0;
    int _input = -1, _output = -1;
};

}  // namespace Corvane::Tumbra2
