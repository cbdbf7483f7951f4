#pragma once

#include "engine/host/Host.h"

namespace Corvane::Engine {

/// Where the system keeps the files of the program `name` for this user.
std::filesystem::path SystemDataFolder(const std::string& name);

/// The host's link to the system: a window, seen or unseen, with its OpenGL ES context.
class SystemWindow {
public:
    explicit SystemWindow(const HostOptions& options);
    ~SystemWindow();

    void PollEvents(Host& host);
    /// Sleeps until the system has at least one event, then handles all it has.
    void WaitForEvents(Host& host);
    void Swap();

    ScreenSize Size() const;
    void Resize(ScreenSize size);
    void SetVerticalSync(bool isOn);

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);
    void SetTextEntry(bool isOn);
    void SetCursorLocked(bool isLocked);
    std::string Language() const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace Corvane::Engine
