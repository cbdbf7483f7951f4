/*
 * Turns the program's arguments into a filled GameOptions and an exit status. The constructor
 * registers the shared options with callbacks that write into the caller's struct, the Add methods
 * bind further variables of the calling program, and Run parses, has Game check the result and
 * then calls the given function. The parser keeps references to these targets, so the options and
 * the bound variables must still exist when Run is called.
 */
#include "app/CommandLine.h"

#include "app/Game.h"
#include "app/Installation.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>

namespace Corvane::Tumbra2 {
namespace {

// Sets a mistake in the options apart from a failure while running, which gives EXIT_FAILURE.
constexpr int UsageStatus = 2;
constexpr int LeastPixels = 64;
constexpr int MostPixels = 8192;

ScreenSize ParseSize(const std::string& text)
{
    std::istringstream reader(text);
    ScreenSize size;
    char times = 0;
    reader >> size.width >> times >> size.height;
    // Reading the second number up to the end of the text sets eof, so 1280x720 passes while
    // 1280x720p leaves a character over and is refused.
    if (!reader || !reader.eof() || times != 'x' || std::min(size.width, size.height) < LeastPixels ||
        std::max(size.width, size.height) > MostPixels)
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WIDTHxHEIGHT, each from {} to {} pixels", text,
                                                         LeastPixels, MostPixels));
    return size;
}

/// Whether there is a level of that number is known only once the content can be read.
int ParseLevel(const std::string& text)
{
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // A number too large for an int still has all its digits consumed, so 99999999999 gets past
    // this test and is reported below as a level that does not exist. For 3a the reading stops at
    // the a, and an empty text gives another error code; both are refused here.
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        throw CLI::ValidationError(
            fmt::format("--level {}: '{}' is not a whole number; a level is given by its number", text, text));
    if (error != std::errc())
        throw CLI::ValidationError(fmt::format("--level {}: there is no level {}", text, text));
    return level;
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, GameOptions& options)
    : _parser(std::make_unique<CLI::App>(description, program)), _options(options)
{
    const auto addText = [&](const char* name, const char* form, const char* help, auto store) {
        return _parser->add_option_function<std::string>(name, store, help)->option_text(form);
    };

    _parser->set_version_flag("--version", fmt::format("{} {}", program, Installation::Version()));
    addText("--data", "DIR", "Keep saves and settings in this folder",
            [&](const std::string& folder) { options.host.dataFolder = folder; });
    // The directory check runs before the callback, so a path that fails it never enters the list.
    addText("--content", "DIR", "Look for content here before the shipped content", [&](const std::string& folder) {
        options.content.emplace_back(folder);
    })->check(CLI::ExistingDirectory);
    addText("--size", "WxH", "The size of the picture (1280x720)",
            [&](const std::string& size) { options.host.size = ParseSize(size); });
    addText("--level", "N", "Go straight to this level",
            [&](const std::string& level) { options.level = ParseLevel(level); });
    AddFlag("--developer", options.host.isDeveloper, "Switch on the developer keys and overlays");
}

// Defined here because the header only declares CLI::App, and the unique_ptr needs the complete
// type to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help)
{
    _parser->add_flag(name, value, help);
}

void CommandLine::AddText(const std::string& name, std::string& value, const std::string& help)
{
    _parser->add_option(name, value, help)->option_text("NAME");
}

// Both least and most are themselves allowed. A number outside them fails the parse, so Run
// answers UsageStatus.
void CommandLine::AddNumber(const std::string& name, int& value, int least, int most, const std::string& help)
{
    _parser->add_option(name, value, help)->option_text("N")->check(CLI::Range(least, most));
}

int CommandLine::Run(int argumentCount, const char* const* arguments, const std::function<void()>& run)
{
    try {
        _parser->parse(argumentCount, arguments);
        // Has to follow the parse: _options refers to the struct that the callbacks have just
        // filled.
        Game::CheckOptions(_options);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI::Success derives from CLI::ParseError, so it is caught first; otherwise --help and
        // --version would be reported as mistakes.
        return _parser->exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", _parser->get_name(), mistake.what());
        return UsageStatus;
    } catch (const OptionError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", _parser->get_name(), mistake.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _parser->get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Corvane::Tumbra2
