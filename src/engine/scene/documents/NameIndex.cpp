#include "engine/scene/documents/NameIndex.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

int Depth(const SceneObject* object)
{
    return object ? 1 + Depth(object->Parent()) : 0;
}

}  // namespace

void NameIndex::Add(const std::string& name, SceneObject& object)
{
    auto& scopes = _bearers[name];
    for (const SceneObject* scope = &object; scope; scope = scope->Parent())
        scopes[scope].push_back(&object);
    scopes[nullptr].push_back(&object);
}

SceneObject& NameIndex::Resolve(std::string_view reference, SceneObject& from) const
{
    const std::size_t slash = reference.find('/');
    const std::string head(reference.substr(0, slash));
    SceneObject* found = head == "." ? &from : head == ".." ? from.Parent() : FindNearest(head, from);
    if (found && slash != std::string_view::npos)
        found = found->FindChild(reference.substr(slash + 1));
    if (!found)
        throw DataError("there is no object '{}'", reference);
    return *found;
}

SceneObject* NameIndex::FindNearest(const std::string& name, const SceneObject& from) const
{
    const auto scopes = _bearers.find(name);
    if (scopes == _bearers.end())
        return nullptr;
    const SceneObject* scope = &from;
    while (!scopes->second.contains(scope))
        scope = scope->Parent();

    const std::vector<SceneObject*>& bearers = scopes->second.at(scope);
    SceneObject* topmost = std::ranges::min(bearers, {}, Depth);
    if (std::ranges::count(bearers, Depth(topmost), Depth) > 1)
        throw DataError("several objects are called '{}'; give one an id", name);
    return topmost;
}

}  // namespace Corvane::Engine
