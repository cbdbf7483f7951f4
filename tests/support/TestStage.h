#pragma once

#include "engine/scene/Stage.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace Corvane::Testing {

/// A stage on the virtual clock, with the shipped content and a folder of the test's own before it.
struct TestStage {
    LogCapture log;
    TemporaryFolder content;
    Engine::Stage stage{{}, Folders()};

    /// Adds a scene of these objects, given as the inside of a JSON list.
    void Load(std::string_view objects)
    {
        Engine::Scenes::Load("Test", Engine::Json::Parse(fmt::format(R"({{"objects": [{}]}})", objects)),
                             Engine::LoadMode::Additive);
    }

    /// Adds a scene of tests/content.
    void LoadFixture(const std::string& scene)
    {
        std::filesystem::copy(SourceFolder() / "tests/content", content.Path(),
                              std::filesystem::copy_options::recursive);
        Engine::Scenes::Load(scene, Engine::LoadMode::Additive);
    }

    /// By default a frame is one step long.
    void RunFrames(int count, double seconds = 0.01)
    {
        for (int i = 0; i < count; ++i)
            stage.RunFrame(seconds);
    }

    static Engine::SceneObject& Object(std::string_view name)
    {
        return Engine::Require(Engine::Scenes::FindObject(name));
    }

private:
    std::vector<std::filesystem::path> Folders() const
    {
        std::vector<std::filesystem::path> folders = ShippedContent();
        folders.insert(folders.begin(), content.Path());
        return folders;
    }
};

}  // namespace Corvane::Testing
