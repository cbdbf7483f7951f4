/*
 * Opens, replaces and destroys scenes, putting off until EndFrame what would pull objects from
 * under running hooks. `_isInFrame` decides: while it is set, a Single open is only parked in
 * `_replacement`. EndFrame then destroys the condemned objects, activates the replacement and
 * takes the first pending load one step further. Built scenes enter `_scenes` through Activate,
 * which also runs their hooks.
 */
#include "engine/scene/loop/SceneList.h"

#include "engine/scene/Resources.h"
#include "engine/scene/documents/ObjectBuilder.h"

namespace Corvane::Engine {

SceneList::SceneList() : _lasting(NewActiveRoot()) {}

std::unique_ptr<SceneObject> SceneList::Build(const std::string& name, const Json* document)
{
    const std::string path = "Scenes/" + name;
    std::unique_ptr<SceneObject> scene = NewRoot(name);
    ObjectBuilder(path + ".json").BuildScene(document ? *document : Resources::ReadJson(path), *scene);
    return scene;
}

void SceneList::Open(std::unique_ptr<SceneObject> scene, LoadMode mode)
{
    if (mode == LoadMode::Single && _isInFrame)
        _replacement = std::move(scene);  // The caller is most likely part of what is replaced.
    else
        Activate(std::move(scene), mode);
}

std::shared_ptr<SceneLoad> SceneList::LoadAsync(const std::string& name, LoadMode mode)
{
    // The status is shared with the caller, so it outlives the queue entry that AdvanceLoad pops.
    PendingLoad& load = _loads.emplace_back(PendingLoad{name, mode, std::make_shared<SceneLoad>(), {}, nullptr});
    load.status->done = load.done.GetTask();
    return load.status;
}

SceneObject& SceneList::MainScene()
{
    return _scenes.empty() ? *_scenes.emplace_back(NewActiveRoot()) : *_scenes.front();
}

std::vector<SceneObject*> SceneList::Roots() const
{
    std::vector<SceneObject*> roots{_lasting.get()};
    for (const auto& scene : _scenes)
        roots.push_back(scene.get());
    return roots;
}

void SceneList::EndFrame()
{
    DestroyCondemned();
    // The move empties `_replacement` before any hook runs, so a Single scene that a hook opens
    // now is kept for the next EndFrame.
    if (_replacement)
        Activate(std::move(_replacement), LoadMode::Single);
    if (!_loads.empty())
        AdvanceLoad();
    // Takes what the hooks of the activation have condemned.
    DestroyCondemned();
    _isInFrame = false;
}

void SceneList::CloseAll()
{
    // With the flag set, a Single open from a hook is parked and dropped below instead of
    // activated.
    _isInFrame = true;
    CloseScenes();
    _lasting->DestroyNow();
    _lasting->_children.clear();
    _scenes.clear();
    _replacement.reset();
    _loads.clear();
}

std::unique_ptr<SceneObject> SceneList::NewRoot(std::string name)
{
    std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
    root->_isSceneRoot = true;
    return root;
}

std::unique_ptr<SceneObject> SceneList::NewActiveRoot()
{
    std::unique_ptr<SceneObject> root = NewRoot("");
    root->RefreshActivity();
    return root;
}

void SceneList::Activate(std::unique_ptr<SceneObject> scene, LoadMode mode)
{
    const bool wasInFrame = std::exchange(_isInFrame, true);  // Hooks run from here on.
    if (mode == LoadMode::Single)
        CloseScenes();
    _scenes.emplace_back(std::move(scene))->RefreshActivity();
    _isInFrame = wasInFrame;
}

/// One frame builds the scene, and a later one activates it.
void SceneList::AdvanceLoad()
{
    // A deque keeps this reference valid while hooks append further loads.
    PendingLoad& load = _loads.front();
    try {
        if (!load.scene) {
            load.scene = Build(load.name, nullptr);
            load.status->progress = SceneLoad::ReadyProgress;
            return;
        }
        // A load held back here stays in front and keeps later ones from being built.
        if (!load.status->allowActivation)
            return;
        Activate(std::move(load.scene), load.mode);
        load.status->progress = 1;
        load.done.Complete();
    } catch (const std::exception&) {
        load.done.Fail(std::current_exception());
    }
    _loads.pop_front();
}

void SceneList::CloseScenes()
{
    for (std::size_t i = 0; i < _scenes.size(); ++i)  // A hook may add one.
        _scenes[i]->DestroyNow();
    // The list is already empty when the old roots are freed at the end of this scope.
    const auto closed = std::exchange(_scenes, {});
}

void SceneList::DestroyCondemned()
{
    while (!_condemned.empty()) {
        // What a hook condemns meanwhile lands in the emptied list and is taken by the next round
        // of the outer loop.
        for (const Ref<SceneObject>& object : std::exchange(_condemned, {})) {
            if (!object)
                continue;
            object->DestroyNow();
            if (object->_isSceneRoot)
                std::erase_if(_scenes, [&](const auto& scene) { return scene.get() == object.Get(); });
            else
                object->Detach();
        }
    }
}

}  // namespace Corvane::Engine
