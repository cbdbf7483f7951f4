/*
 * Registers the commands that stand in for the keyboard, the clipboard and the app's going to the
 * background. Key and text events go through Driver::Send, which runs frames until the game has
 * taken them, while the others act on the host directly.
 */
#include "drive/commands/Commands.h"

#include <strings.h>

namespace Corvane::Tumbra2::Drive {
namespace {

/// By its name in any case; a digit or "Return" will do too.
KeyCode ReadKey(Arguments& arguments)
{
    const std::string word = arguments.Word("The key");
    const auto isNamed = [](const std::string& given, const std::string& name) {
        return strcasecmp(given.c_str(), name.c_str()) == 0;
    };
    if (isNamed(word, "Return"))
        return KeyCode::Enter;
    // Starts at 1, so the key of value 0 cannot be named. The word "7" matches as "Digit7".
    for (int index = 1; index < static_cast<int>(KeyCode::Count); ++index) {
        const auto key = static_cast<KeyCode>(index);
        if (isNamed(word, EnumName(key)) || isNamed("Digit" + word, EnumName(key)))
            return key;
    }
    throw Error("There is no key '{}'", word);
}

}  // namespace

void AddDeviceCommands(Driver& driver)
{
    driver.AddCommand("key", [&](Arguments& arguments, Json&) {
        const KeyCode key = ReadKey(arguments);
        // Two separate sends, so frames run between press and release and the game can see the key
        // held.
        driver.Send(KeyEvent{key, true});
        driver.Send(KeyEvent{key, false});
    });
    driver.AddCommand("keydown", [&](Arguments& arguments, Json&) { driver.Send(KeyEvent{ReadKey(arguments), true}); });
    driver.AddCommand("keyup", [&](Arguments& arguments, Json&) { driver.Send(KeyEvent{ReadKey(arguments), false}); });
    // Takes the rest of the line, with the spaces between words but not those at its ends.
    driver.AddCommand("type", [&](Arguments& arguments, Json&) { driver.Send(TextEvent{arguments.Rest("The text")}); });

    driver.AddCommand("background", [](Arguments&, Json&) { Host::Current().SetPaused(true); });
    driver.AddCommand("foreground", [](Arguments&, Json&) { Host::Current().SetPaused(false); });

    driver.AddCommand("clipboard", [](Arguments& arguments, Json& answer) {
        // Without a text it only reads; with one, the answer shows the clipboard after the change.
        if (!arguments.IsEmpty())
            Host::Current().SetClipboard(arguments.Rest("The text"));
        answer["text"] = Host::Current().Clipboard();
    });
}

}  // namespace Corvane::Tumbra2::Drive
