#include "engine/host/system/SystemWindow.h"

#include "engine/core/Log.h"
#include "engine/host/system/SystemInput.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <algorithm>

namespace Corvane::Engine {
namespace {

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// Copies a text that the library has allocated, and frees it.
std::string Take(char* text)
{
    const Handle<char, SDL_free> owned(text);
    return text ? text : "";
}

XErrorHandler otherXErrors = nullptr;

// A game that waits for the system is woken by an event that the library sends its window through a second connection
// to the X server. The server may take it after the window has gone, when the game ended at once (closed, say, while
// hidden), and answers with an error that would end the game at its last step. The event has nowhere to go, and that
// is all; every other error goes where it went before.
int OnXError(::Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return otherXErrors(display, error);
}

/// Keeps the library running.
struct Library {
    explicit Library(DisplayMode display) : isReal(display == DisplayMode::Window)
    {
        if (isReal) {
            XInitThreads();  // Xlib wants it before any other of its calls; the library makes it too.
            otherXErrors = XSetErrorHandler(OnXError);  // Before the library starts: it passes on to what it found.
        }
        const bool isDriverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
        if (!isReal)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isReal ? "0" : "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

        // With no display the library falls back, without a word, on a window that nobody sees.
        const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || (isReal && !isDriverChosen && (driver == "offscreen" || driver == "dummy"))) {
            SDL_Quit();
            throw Error("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
        }
        if (isReal && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warning("Gamepads will not work: {}", SDL_GetError());
    }
    Library(const Library&) = delete;
    ~Library()
    {
        SDL_Quit();
        if (isReal)
            XSetErrorHandler(otherXErrors);
    }

    bool isReal;
};

// The app is paused while nobody can see it. A window that only lost the focus is still seen, and plays on.
void HandleWindowEvent(const SDL_WindowEvent& event, Host& host)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return host.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return host.SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return host.input.ReleaseAll();  // The releases would go to another window.
    }
}

}  // namespace

std::filesystem::path SystemDataFolder(const std::string& name)
{
    const std::string folder = Take(SDL_GetPrefPath("Corvane", name.c_str()));
    if (folder.empty())
        throw Error("There is no folder for the player's files ({}). Name one with --data.", SDL_GetError());
    return folder;
}

struct SystemWindow::Handles {
    Library library;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
};

SystemWindow::SystemWindow(const HostOptions& options) : _handles(new Handles{Library(options.display)})
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene is drawn into targets of its own.

    _handles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            options.size.width, options.size.height,
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_handles->window)
        _handles->context.reset(SDL_GL_CreateContext(_handles->window.get()));
    if (!_handles->context)
        throw Error("OpenGL ES 3.0 is not available ({}). Install libgl1-mesa-dri, libglx-mesa0, libegl-mesa0 and "
                    "libgles2, or your graphics card's driver.",
                    SDL_GetError());
    SetVerticalSync(false);
    SetTextEntry(false);
}

SystemWindow::~SystemWindow() = default;

void SystemWindow::PollEvents(Host& host)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            host.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window, host);
        } else {
            int pointsWide = 1;
            SDL_GetWindowSize(_handles->window.get(), &pointsWide, nullptr);
            const ScreenSize screen = Size();
            QueueSystemInput(event, screen, static_cast<float>(screen.width) / std::max(pointsWide, 1), host.input);
        }
    }
}

void SystemWindow::WaitForEvents(Host& host)
{
    SDL_WaitEvent(nullptr);  // It sleeps in the system until there is one, and leaves it queued.
    PollEvents(host);
}

void SystemWindow::Swap()
{
    SDL_GL_SwapWindow(_handles->window.get());
}

ScreenSize SystemWindow::Size() const
{
    ScreenSize size;
    SDL_GL_GetDrawableSize(_handles->window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void SystemWindow::Resize(ScreenSize size)
{
    SDL_SetWindowSize(_handles->window.get(), size.width, size.height);
}

void SystemWindow::SetVerticalSync(bool isOn)
{
    SDL_GL_SetSwapInterval(isOn);
}

std::string SystemWindow::Clipboard() const
{
    return Take(SDL_GetClipboardText());
}

void SystemWindow::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        throw Error("Cannot copy to the clipboard: {}", SDL_GetError());
}

void SystemWindow::SetTextEntry(bool isOn)
{
    isOn ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SystemWindow::SetCursorLocked(bool isLocked)
{
    SDL_SetRelativeMouseMode(isLocked ? SDL_TRUE : SDL_FALSE);
}

std::string SystemWindow::Language() const
{
    const Handle<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
    if (!first || !first->language)
        return "";
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

}  // namespace Corvane::Engine

#if __has_feature(address_sanitizer)
// Mesa holds a little memory in global variables, which would count as leaked once its driver is unloaded. With every
// library left in place Mesa needs no suppression, and real leaks keep their names.
extern "C" int dlclose(void*)
{
    return 0;
}

// A real window has SDL start D-Bus, which never frees one buffer of its own.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

// Nor is it worth a report at every exit, which would stand after the game's last line.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
