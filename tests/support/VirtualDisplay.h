#pragma once

#include "engine/core/Errors.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Corvane::Testing {

/// An X server of the test's own, 320 by 200 pixels.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ends[2];
        const pid_t test = getpid();
        if (pipe(ends) != 0 || (_server = fork()) < 0)
            throw Engine::Error("Cannot start Xvfb");
        if (_server == 0) {
            // The server ends with the test, also with one that stops short of its destructors (an X error ends a
            // client at once), so that it never holds the test's output open and keeps the test run waiting. It ends
            // with the thread that made it, so a display is made on the test's own thread.
            close(ends[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != test)
                _exit(EXIT_FAILURE);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "320x200x24",
                   "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    /// Sends an event, through a connection of its own, to a window that has gone, and reads the server's answer: an
    /// error, which Xlib's own handler answers by ending the process.
    static void SendToAWindowThatHasGone();

    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

}  // namespace Corvane::Testing
