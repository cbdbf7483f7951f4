/*
 * Waits for a key press and hands it to whoever opened the window. OpenBindingWindow stores the
 * callback and starts a short deaf time; once that is over, Update scans the gamepad, which is
 * only logged, and then the keyboard. A key press closes the window, and what the callback gets
 * depends on the key.
 */
#include "ui/settings/SettingsBindingWindow.h"

#include "engine/host/Host.h"

namespace Corvane::Tumbra2::Settings {

namespace {

constexpr float DeafSeconds = 0.3f;  ///< The key that opened the window must not be its answer.
constexpr float StickThreshold = 0.5f;

void LogKey(std::string_view name)
{
    Log::Info("<color=orange>Detect Key: {}</color>", name);
}

/// A gamepad is noticed, but nothing can be bound to it.
void ScanGamepad()
{
    const InputDevices& input = Host::Current().input;
    for (int index = 0; index < static_cast<int>(GamepadButton::Count); ++index)
        if (const auto button = static_cast<GamepadButton>(index); input.State(button).wasPressed)
            LogKey(EnumName(button));
    if (glm::length(input.Tilt(Stick::Left)) > StickThreshold)
        LogKey("Left Stick");
    if (glm::length(input.Tilt(Stick::Right)) > StickThreshold)
        LogKey("Right Stick");
}

}  // namespace

void SettingsBindingWindow::OpenBindingWindow(Ref<NavigationPage> page, std::function<void(KeyCode)> onEndBinding)
{
    _onEndBindingAction = std::move(onEndBinding);
    // Set anew at each opening, as Update has run it down to zero or below by the time a key is
    // taken.
    _cd = DeafSeconds;
    modalWindowManager->OpenWindow(page);
    _isOpened = true;
}

// Does not call the callback, so closing the window this way leaves the binding unanswered.
void SettingsBindingWindow::CloseBindingWindow()
{
    _isOpened = false;
    modalWindowManager->CloseWindow();
}

void SettingsBindingWindow::Update()
{
    if (!_isOpened)
        return;
    // Unscaled, so that the wait also ends while the game's time is stopped.
    _cd -= Time::UnscaledDeltaTime();
    if (_cd > 0)
        return;
    ScanGamepad();
    ScanKeyboard();
}

void SettingsBindingWindow::ScanKeyboard()
{
    for (int index = 1; index < static_cast<int>(KeyCode::Count); ++index) {
        const auto key = static_cast<KeyCode>(index);
        if (!Host::Current().input.State(key).wasPressed)
            continue;
        LogKey(EnumName(key));
        const bool isEnter = key == KeyCode::Enter || key == KeyCode::NumpadEnter;
        // Escape closes without an answer, and either Enter key answers with None, so neither of
        // them can be bound here. The callback runs while the window is still open.
        if (key != KeyCode::Escape && _onEndBindingAction)
            _onEndBindingAction(isEnter ? KeyCode::None : key);
        CloseBindingWindow();
        if (isEnter || key == KeyCode::Escape)
            return;
    }
}

void SettingsBindingWindow::Describe(Contract<SettingsBindingWindow>& contract)
{
    contract.Member("modalWindowManager", &SettingsBindingWindow::modalWindowManager);
}

}  // namespace Corvane::Tumbra2::Settings
