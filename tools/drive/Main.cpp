/*
 * Sets up the game from the command line, then reads commands from standard input until it ends,
 * and writes one line of JSON for each. A single Driver serves them all, so the game's state
 * carries over from one command to the next.
 */
#include "app/CommandLine.h"
#include "drive/Driver.h"

#include <iostream>

using namespace Corvane;
using namespace Corvane::Tumbra2;

int main(int argumentCount, char** arguments)
{
    GameOptions options;
    int framesPerSecond = 60;
    int seed = 0;
    bool drawsNothing = false;
    bool listens = false;

    CommandLine commandLine("tumbra2-drive",
                            "Runs the game on a virtual clock. Reads one command a line, and answers each in JSON.",
                            options);
    commandLine.AddNumber("--fps", framesPerSecond, 1, 1000, "Frames in a second of the clock (60)");
    commandLine.AddNumber("--seed", seed, 0, std::numeric_limits<int>::max(), "The seed of the random numbers (0)");
    commandLine.AddFlag("--no-draw", drawsNothing, "Run without a picture");
    commandLine.AddFlag("--listen", listens, "Mix the sound in memory, for \"listen\"");
    commandLine.AddText("--scene", options.firstScene, "Begin with this scene (0_Logo)");

    return commandLine.Run(argumentCount, arguments, [&] {
        // Done inside the callback because the switches have no values until Run has been given
        // the arguments.
        options.seed = static_cast<std::uint64_t>(seed);
        options.host.display = drawsNothing ? DisplayMode::None : DisplayMode::Offscreen;
        if (listens)
            options.sound = AudioOutput::Target::Memory;
        Drive::Driver driver(options, framesPerSecond);
        for (std::string line; std::getline(std::cin, line);)
            if (!Drive::Arguments(line).IsEmpty())
                std::cout << driver.Execute(line).Text() << std::endl;
    });
}
