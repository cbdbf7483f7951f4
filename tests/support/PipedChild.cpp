/*
 * Starts a program with two pipes in place of its standard streams, and gives the caller the
 * opposite ends.
 */
#include "support/PipedChild.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace Corvane::Testing {

std::optional<PipedChild> SpawnPiped(const std::string& program, char* const argv[], char* const envp[])
{
    int input[2];
    int output[2];
    if (pipe(input) != 0)
        return std::nullopt;
    if (pipe(output) != 0) {
        close(input[0]);
        close(input[1]);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The child drops all four originals once the copies are made; a kept write end of its own
    // input would hide end of file from it.
    for (const int end : {input[0], input[1], output[0], output[1]})
        posix_spawn_file_actions_addclose(&actions, end);
    PipedChild child{.input = input[1], .output = output[0]};
    const bool isStarted = posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv, envp) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our copies of the child's ends go too, or reading its output would never reach end of file.
    close(input[0]);
    close(output[1]);
    if (isStarted)
        return child;
    close(child.input);
    close(child.output);
    return std::nullopt;
}

}  // namespace Corvane::Testing
