/*
 * Sets the defaults for a played game, with a window, a sound card and a seed from the time, then
 * leaves control to CommandLine.
 */
#include "app/CommandLine.h"
#include "app/RealClock.h"

#include <ctime>

using namespace Corvane::Tumbra2;

int main(int argumentCount, char** arguments)
{
    GameOptions options{.host = {.display = Corvane::DisplayMode::Window},
                        .seed = static_cast<std::uint64_t>(std::time(nullptr)),
                        .sound = Corvane::AudioOutput::Target::SoundCard};
    CommandLine commandLine("tumbra2", "Roll the ball to the goal.", options);
    // The game is constructed inside the callback, so that it sees the parsed and checked options.
    return commandLine.Run(argumentCount, arguments, [&] {
        Game game(options);
        RunOnRealClock(game);
    });
}
