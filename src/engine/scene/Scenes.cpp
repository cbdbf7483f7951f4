/*
 * Passes load requests to the current stage's scene tree and answers questions about what is in
 * it. Nothing is kept here: each query starts afresh from the tree's roots, whose children are the
 * topmost objects, and both name searches go down from those. The tree is reached through the
 * current stage, so a stage has to be running.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace Corvane::Engine::Scenes {
namespace {

SceneList& Tree()
{
    return Stage::Current().SceneTree();
}

// Depth first: if A holds a B and another B stands after A, the one inside A is found.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name)
{
    for (SceneObject* object : objects)
        if (SceneObject* found = object->name == name ? object : FindAmong(object->Children(), name))
            return found;
    return nullptr;
}

void FindAllAmong(const std::vector<SceneObject*>& objects, std::string_view name, std::vector<SceneObject*>& found)
{
    for (SceneObject* object : objects) {
        if (object->name == name)
            found.push_back(object);
        FindAllAmong(object->Children(), name, found);
    }
}

}  // namespace

void Load(const std::string& name, LoadMode mode)
{
    // Build finishes before Open is entered, so a document that makes it throw never reaches the
    // tree.
    Tree().Open(SceneList::Build(name, nullptr), mode);
}

void Load(const std::string& name, const Json& document, LoadMode mode)
{
    Tree().Open(SceneList::Build(name, &document), mode);
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadMode mode)
{
    return Tree().LoadAsync(name, mode);
}

std::vector<std::string> Loaded()
{
    std::vector<std::string> names;
    // A root without a name is not reported, so IsLoaded is false for an empty name.
    for (const SceneObject* scene : Tree().Roots())
        if (!scene->name.empty())
            names.push_back(scene->name);
    return names;
}

bool IsLoaded(std::string_view name)
{
    return std::ranges::count(Loaded(), name) > 0;
}

std::vector<SceneObject*> TopObjects()
{
    std::vector<SceneObject*> all;
    for (const SceneObject* scene : Tree().Roots())
        std::ranges::copy(scene->Children(), std::back_inserter(all));
    return all;
}

SceneObject* FindObject(std::string_view name)
{
    return FindAmong(TopObjects(), name);
}

std::vector<SceneObject*> FindObjects(std::string_view name)
{
    std::vector<SceneObject*> found;
    FindAllAmong(TopObjects(), name, found);
    return found;
}

}  // namespace Corvane::Engine::Scenes
