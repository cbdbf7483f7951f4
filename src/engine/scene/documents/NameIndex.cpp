/*
 * Finds the object that a name stands for by looking outwards from the object that uses it. Adding
 * an object lists it under each of its ancestors, so a lookup only climbs from the asking object
 * until a scope has an entry for the name. Parts of template copies are kept in tables of their
 * own, which are asked before the table of the whole document. Objects must already hang in their
 * final tree when they are added, because the ancestors are walked at that moment.
 */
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

void NameIndex::AddNamedHere(const std::string& name, const SceneObject& object)
{
    _namedHere[name].push_back(&object);
}

const SceneObject* NameIndex::Namesake(const std::string& name, const SceneObject& found) const
{
    const auto bearers = _namedHere.find(name);
    // `found` may bear the name only through a template, and then there is no namesake to report.
    if (bearers == _namedHere.end() || std::ranges::count(bearers->second, &found) == 0)
        return nullptr;
    for (const SceneObject* other : bearers->second)
        if (other != &found)
            return other;
    return nullptr;
}

void NameIndex::AddPart(const SceneObject& top, const std::string& pattern, std::span<const std::string> names,
                        SceneObject& object)
{
    Bearers& parts = _partsOfCopies[{&top, pattern}];
    // Elements of a `std::map` stay where they are as others are added, so the pointer holds. The
    // order of the calls for one object becomes the order of search.
    _copiesHolding[&object].push_back(&parts);
    // Ends after `top` itself, so a copy's names are not listed under anything above it.
    for (const std::string& name : names)
        for (const SceneObject* scope = &object; scope != top.Parent(); scope = scope->Parent())
            parts[name][scope].push_back(&object);
}

SceneObject& NameIndex::Resolve(std::string_view reference, SceneObject& from) const
{
    // "Gate/Lamp" gives the head "Gate" and then its child "Lamp"; without a slash the head is the
    // whole reference.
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
    if (const auto copies = _copiesHolding.find(&from); copies != _copiesHolding.end())
        for (const Bearers* parts : copies->second)
            if (SceneObject* part = FindNearest(*parts, name, from))
                return part;
    return FindNearest(_bearers, name, from);
}

/// Looks in ever larger subtrees around `from`, and within the first that has a bearer takes the topmost one.
SceneObject* NameIndex::FindNearest(const Bearers& bearers, const std::string& name, const SceneObject& from)
{
    const auto scopes = bearers.find(name);
    if (scopes == bearers.end())
        return nullptr;
    const SceneObject* scope = &from;
    auto inScope = scopes->second.find(scope);
    // The last scope tried is null, which holds the whole document in `_bearers` but has no entry
    // in the table of a copy.
    while (inScope == scopes->second.end() && scope) {
        scope = scope->Parent();
        inScope = scopes->second.find(scope);
    }
    if (inScope == scopes->second.end())
        return nullptr;

    const std::vector<SceneObject*>& found = inScope->second;
    // Bearers at depths 3 and 4 give the one at 3; two at depth 3 are ambiguous and throw.
    SceneObject* topmost = std::ranges::min(found, {}, Depth);
    if (std::ranges::count(found, Depth(topmost), Depth) > 1)
        throw DataError("several objects are called '{}'; give one an id", name);
    return topmost;
}

}  // namespace Corvane::Engine
