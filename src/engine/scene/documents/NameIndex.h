#pragma once

#include "engine/scene/SceneObject.h"

#include <map>
#include <span>
#include <unordered_map>

namespace Corvane::Engine {

/// The objects of one document by name and id. A name stands for the nearest object that bears it. Inside a copy of
/// a template it stands first for the copy's own part of that name, as the template calls its parts, so that what a
/// level calls its copies, or what it adds to them, cannot hide the parts from the template.
class NameIndex {
public:
    void Add(const std::string& name, SceneObject& object);
    /// The document gives `object` this name or id itself, and not a template that it copies.
    void AddNamedHere(const std::string& name, const SceneObject& object);
    /// `object` is a part that `pattern` wrote in the copy whose top is `top`; `names` are what `pattern` calls it.
    /// A template that is a copy of another shares its top with that copy, and the pattern tells the two apart.
    void AddPart(const SceneObject& top, const std::string& pattern, std::span<const std::string> names,
                 SceneObject& object);

    /// `reference` is "." or "..", or a name or id; after either, "/Child" leads down.
    SceneObject& Resolve(std::string_view reference, SceneObject& from) const;
    /// Another object that the document itself gives the name that `found` bears; null where there is none.
    const SceneObject* Namesake(const std::string& name, const SceneObject& found) const;

private:
    /// For each name and each object, the bearers in that object's subtree.
    using Bearers = std::unordered_map<std::string, std::unordered_map<const SceneObject*, std::vector<SceneObject*>>>;

    SceneObject* FindNearest(const std::string& name, const SceneObject& from) const;
    static SceneObject* FindNearest(const Bearers& bearers, const std::string& name, const SceneObject& from);

    Bearers _bearers;  ///< Those of the whole document are also under null.
    std::unordered_map<std::string, std::vector<const SceneObject*>> _namedHere;
    std::map<std::pair<const SceneObject*, std::string>, Bearers> _partsOfCopies;  ///< By top and pattern.
    /// For each part of a copy, the parts of the copies that hold it, the innermost first.
    std::unordered_map<const SceneObject*, std::vector<const Bearers*>> _copiesHolding;
};

}  // namespace Corvane::Engine
