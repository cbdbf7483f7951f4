#pragma once

#include "engine/scene/Scenes.h"

#include <deque>

namespace Corvane::Engine {

/// Owns the loaded scenes, each as an unseen root object, and carries out what waits for the end of the frame.
class SceneList {
public:
    SceneList();

    /// A scene whose hooks have not run yet; from its file unless `document` is given.
    static std::unique_ptr<SceneObject> Build(const std::string& name, const Json* document);
    void Open(std::unique_ptr<SceneObject> scene, LoadMode mode);
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode);
    void Condemn(SceneObject& object) { _condemned.emplace_back(object); }

    SceneObject& MainScene();
    SceneObject& LastingScene() { return *_lasting; }
    std::vector<SceneObject*> Roots() const;

    void BeginFrame() { _isInFrame = true; }
    void EndFrame();
    void CloseAll();

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<SceneLoad> status;
        TaskSource<> done;
        std::unique_ptr<SceneObject> scene;
    };

    static std::unique_ptr<SceneObject> NewRoot(std::string name);
    static std::unique_ptr<SceneObject> NewActiveRoot();
    void Activate(std::unique_ptr<SceneObject> scene, LoadMode mode);
    void AdvanceLoad();
    void CloseScenes();
    void DestroyCondemned();

    std::unique_ptr<SceneObject> _lasting;
    std::vector<std::unique_ptr<SceneObject>> _scenes;
    std::unique_ptr<SceneObject> _replacement;
    std::deque<PendingLoad> _loads;
    std::vector<Ref<SceneObject>> _condemned;
    bool _isInFrame = false;
};

}  // namespace Corvane::Engine
