#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/host/Host.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

/// An option that the game cannot follow, found once its content can be read. It ends the program as a wrong option
/// does.
class OptionError final : public Error {
public:
    using Error::Error;
};

/// All that is handed to the game from outside.
struct GameOptions {
    HostOptions host;
    std::vector<std::filesystem::path> content;  ///< Searched before the shipped content.
    std::optional<int> level;
    std::string firstScene = "0_Logo";
    std::uint64_t seed = 0;
    std::optional<AudioOutput::Target> sound;  ///< None plays in silence.
};

}  // namespace Corvane::Tumbra2
