#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Corvane::Engine {

/// The objects of one document by name and id. A name stands for the nearest object that bears it, so each copy of
/// a template finds its own parts.
class NameIndex {
public:
    void Add(const std::string& name, SceneObject& object);

    /// `reference` is "." or "..", or a name or id; after either, "/Child" leads down.
    SceneObject& Resolve(std::string_view reference, SceneObject& from) const;

private:
    SceneObject* FindNearest(const std::string& name, const SceneObject& from) const;

    /// For each name and each object, the bearers in that object's subtree. Those of the whole document are under null.
    std::unordered_map<std::string, std::unordered_map<const SceneObject*, std::vector<SceneObject*>>> _bearers;
};

}  // namespace Corvane::Engine
