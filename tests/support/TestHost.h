#pragma once

#include "engine/host/Host.h"
#include "support/Folders.h"

namespace Corvane::Testing {

/// A host with an empty storage folder and, unless asked, no picture.
class TestHost {
public:
    TemporaryFolder data;

    explicit TestHost(Engine::HostOptions options = {}) : _options(std::move(options))
    {
        _options.dataFolder = data.Path();
        Restart();
    }

    /// As the next launch finds it: only the files remain.
    void Restart() { _host.emplace(_options); }

    Engine::Host& operator*() { return *_host; }
    Engine::Host* operator->() { return &*_host; }

private:
    Engine::HostOptions _options;
    std::optional<Engine::Host> _host;
};

}  // namespace Corvane::Testing
