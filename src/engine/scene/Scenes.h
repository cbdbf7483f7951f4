#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Corvane::Engine {

class Json;

enum class LoadMode { Single, Additive };

/// A scene that is loading over frames. The load goes on whether or not anybody keeps this.
struct SceneLoad {
    static constexpr float ReadyProgress = 0.9f;

    bool allowActivation = true;  ///< While false, the load waits at `ReadyProgress`, and so do later ones.
    float progress = 0;
    Task<> done;  ///< Fails with the mistake in the document, if there is one.
};

/// The running stage's scenes. The scene "Name" is the document "Scenes/Name.json".
namespace Scenes {

/// A mistake in the document throws `DataError` and changes nothing. A single load that is asked for during a frame
/// replaces the other scenes at the end of that frame.
void Load(const std::string& name, LoadMode mode = LoadMode::Single);
void Load(const std::string& name, const Json& document, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);

std::vector<std::string> Loaded();
bool IsLoaded(std::string_view name);

/// The topmost objects of all scenes, those that survive scene loads first.
std::vector<SceneObject*> TopObjects();
/// The first object of that name in document order, active or not; null when there is none.
SceneObject* FindObject(std::string_view name);
/// Every object of that name, active or not, in document order.
std::vector<SceneObject*> FindObjects(std::string_view name);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> all;
    for (const SceneObject* top : TopObjects())
        for (T* found : top->FindAllBelow<T>(inactive))
            all.push_back(found);
    return all;
}

}  // namespace Scenes
}  // namespace Corvane::Engine
