#pragma once

#include <optional>

namespace Corvane::Tumbra2 {

/// What the command line asks of the game itself.
struct LaunchOptions {
    /// The number of the level for the logo screen's test-level shortcut; none for the usual start.
    static inline std::optional<int> testLevel;
};

}  // namespace Corvane::Tumbra2
