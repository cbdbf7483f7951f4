#pragma once

#include "engine/audio/AudioTypes.h"
#include "framework/FrameworkTypes.h"
#include "support/TestHost.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace Corvane::Testing {

/// A device on which the game can be launched again and again. Only its files outlast a launch.
class Device : public testing::Test {
protected:
    TestHost host;
    std::optional<TestStage> game;

    /// The objects are given as the inside of a JSON list; the files, by path and content, take the place of the
    /// shipped ones.
    void Launch(std::string_view objects,
                std::initializer_list<std::pair<std::string_view, std::string_view>> files = {})
    {
        game.emplace();
        for (const auto& [path, text] : files)
            game->content.Write(path, text);
        Tumbra2::AddFrameworkTypes(game->stage.Types());
        Engine::AddAudioTypes(game->stage.Types());
        game->Load(objects);
        game->RunFrames(1);
    }

    /// Past any failing files that a test has installed.
    std::optional<std::string> File(std::string_view path) const
    {
        return Engine::FileOperations().Read(host.data.Path() / path);
    }
    void MendFiles() { host->storage.SetFiles(std::make_unique<Engine::FileOperations>()); }
};

}  // namespace Corvane::Testing
