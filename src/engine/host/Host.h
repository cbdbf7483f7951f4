#pragma once

#include "engine/host/input/InputDevices.h"
#include "engine/host/storage/Preferences.h"
#include "engine/host/store/StoreService.h"

namespace Corvane::Engine {

class SystemWindow;

enum class DisplayMode {
    None,       ///< No picture and no devices; input is what is queued by hand.
    Offscreen,  ///< The same, but with an OpenGL ES context to draw in.
    Window,
};

struct ScreenSize {
    int width = 1280;
    int height = 720;

    bool operator==(const ScreenSize&) const = default;
};

struct HostOptions {
    DisplayMode display = DisplayMode::None;
    ScreenSize size;
    std::string title = "Tumbra2";
    std::filesystem::path dataFolder;  ///< When empty, the system's place for the game's files.
    bool isDeveloper = false;
};

/// The machine that the game runs on. There is one at a time.
class Host final : public Mortal {
public:
    InputDevices input;
    PrivateStorage storage;
    Preferences preferences{storage};
    std::unique_ptr<StoreService> store;

    /// True when the window is minimised or hidden, false when it is back. A window that is only unfocused is not
    /// paused: it is still seen.
    CallbackList<bool> onPause;
    /// Frames a second at most; 0 or less for no limit.
    int targetFrameRate = 60;

    /// With a display, its OpenGL ES 3.0 context is current on return. Throws an error that says what is missing.
    explicit Host(HostOptions options);
    ~Host() override;

    static Host& Current();
    /// Null while there is none.
    static Host* Find();

    /// Takes what the system and the store have to say. Input is only queued.
    void BeginFrame();
    /// While the app is paused: sleeps in the system, handling its events, until it is resumed or asked to quit.
    /// Returns at once without a real window, which has no events to wait for.
    void WaitWhilePaused();
    /// Shows what has been drawn into framebuffer 0.
    void Present();

    bool HasGraphics() const { return _options.display != DisplayMode::None; }
    /// In pixels, at least 1 by 1. It may change from one frame to the next.
    ScreenSize Screen() const { return _options.size; }
    /// A real window has its own size, and follows only if the system lets it.
    void Resize(ScreenSize size);
    void SetVerticalSync(bool isOn);

    /// Hides the mouse's cursor and keeps it in the window.
    void SetCursorLocked(bool isLocked);

    std::string Clipboard() const;
    void SetClipboard(std::string text);
    /// While a text field has the focus: brings up the system's input method, and text events with it.
    void SetTextEntry(bool isOn);
    /// Such as "zh_CN" or "en"; empty when the system does not say, and without a real window.
    std::string SystemLanguage() const;

    bool IsDeveloper() const { return _options.isDeveloper; }

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused);

    /// The loop ends after this frame.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

private:
    bool HasRealWindow() const { return _options.display == DisplayMode::Window; }

    HostOptions _options;
    std::unique_ptr<SystemWindow> _window;
    std::string _clipboard;
    bool _isPaused = false;
    bool _isQuitting = false;
};

}  // namespace Corvane::Engine
