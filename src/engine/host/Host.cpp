/*
 * Ties the game to its machine: the window or offscreen context, the store, the clipboard and the
 * paused state. `BeginFrame` polls for news and `Present` shows the result. Without a real window,
 * calls meant for one do nothing or fall back on what is kept here.
 */
#include "engine/host/Host.h"

#include "engine/core/Log.h"
#include "engine/host/store/LocalStore.h"
#include "engine/host/system/SystemWindow.h"

namespace Corvane::Engine {
namespace {

Host* current = nullptr;

}  // namespace

// `_options` is declared after `storage` and `store`, so `options` is read here before it is moved
// from.
Host::Host(HostOptions options)
    : storage(options.dataFolder.empty() ? SystemDataFolder(options.title) : options.dataFolder),
      store(std::make_unique<LocalStore>(preferences)), _options(std::move(options))
{
    // The destructor does not run for a constructor that throws, so `current` keeps pointing to
    // the running host.
    if (current)
        throw Error("A host is running already");
    if (HasGraphics()) {
        _window = std::make_unique<SystemWindow>(_options);
        // The window's actual size replaces the requested one, which it need not match.
        _options.size = _window->Size();
    }
    current = this;
}

Host::~Host()
{
    current = nullptr;
}

Host& Host::Current()
{
    return Require(current);
}

Host* Host::Find()
{
    return current;
}

void Host::BeginFrame()
{
    if (HasRealWindow()) {
        _window->PollEvents(*this);
        _options.size = _window->Size();
    }
    Guard("the store", [&] { store->Poll(); });
}

void Host::WaitWhilePaused()
{
    // Waking up is not enough to leave: an event that neither resumes nor quits sends it back to
    // sleep.
    while (HasRealWindow() && _isPaused && !_isQuitting)
        _window->WaitForEvents(*this);
}

void Host::Present()
{
    if (HasRealWindow())
        _window->Swap();
}

void Host::Resize(ScreenSize size)
{
    if (_window)
        _window->Resize(size);
    _options.size = _window ? _window->Size() : size;
}

void Host::SetVerticalSync(bool isOn)
{
    if (HasRealWindow())
        _window->SetVerticalSync(isOn);
}

std::string Host::Clipboard() const
{
    return HasRealWindow() ? _window->Clipboard() : _clipboard;
}

void Host::SetClipboard(std::string text)
{
    _clipboard = std::move(text);
    // Passes the member, as `text` has been moved from.
    if (HasRealWindow())
        _window->SetClipboard(_clipboard);
}

void Host::SetTextEntry(bool isOn)
{
    if (HasRealWindow())
        _window->SetTextEntry(isOn);
}

void Host::SetCursorLocked(bool isLocked)
{
    if (HasRealWindow())
        _window->SetCursorLocked(isLocked);
}

std::string Host::SystemLanguage() const
{
    return HasRealWindow() ? _window->Language() : "";
}

void Host::SetPaused(bool paused)
{
    if (std::exchange(_isPaused, paused) == paused)
        return;
    if (paused)
        input.ReleaseAll();  // The releases would go to another window.
    // The releases are only queued by now, so a listener still reads the keys as held until the
    // next pump.
    onPause(paused);
}

}  // namespace Corvane::Engine
