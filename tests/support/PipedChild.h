#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Corvane::Testing {

/// A program started with its standard input and output on pipes of ours, and its standard error thrown away.
struct PipedChild {
    pid_t pid = 0;
    int input = -1;   ///< What we write, the child reads.
    int output = -1;  ///< What the child writes, we read.
};

/// `argv` and `envp` end with a null. None when the pipes cannot be made or the program cannot start; then nothing is
/// left open.
std::optional<PipedChild> SpawnPiped(const std::string& program, char* const argv[], char* const envp[]);

}  // namespace Corvane::Testing
