/*
 * Builds objects from JSON in passes, because fields may point at objects that come later in the
 * document. Each tree is first created whole, then its names, own fields and empty behaviours are
 * added. `Finish` then fills the behaviours, checks them and places the objects that follow
 * others. The nodes tie each object to its JSON by plain pointers, so the JSON must outlive the
 * build. Work on a field goes through `Explained`, which adds the place to errors and sets the
 * object from which names are resolved.
 */
#include "engine/scene/documents/ObjectBuilder.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// Whether the document names the object itself: the object is its own, or the top of a copy that it makes, or a
/// part that it renames. The names that a template gives its parts are the template's, and so is an id that it gives
/// its top, by which its parts find it.
bool IsNamedHere(const Json& object, std::string_view key, const std::string& name)
{
    const Json* copies = object.Find(Template::CopiesKey);
    if (!copies || copies->AsArray().empty())
        return true;
    // Copies are listed from the innermost outwards, so the last one is the template that the
    // document itself copies.
    const Json& outermost = copies->AsArray().back();
    const Json* given = outermost.Find(key);
    // A name on the top of a copy counts as the document's own even if it equals the template's.
    // Elsewhere a value counts if the template gives none or a different one: a part that the
    // template calls "Lamp" is named here once it is called "RedLamp".
    return (key == "name" && outermost.At("up").AsInteger() == 0) || !given || given->AsString() != name;
}

/// An object of no size, or turned inside out, has nothing that the physics or the picture can use.
Vector3 ReadScale(const Json& value)
{
    const Vector3 scale = FromJson<Vector3>(value);
    for (const float each : {scale.x, scale.y, scale.z})
        if (const std::optional<std::string> refusal = AboveZero.Refusal(each, fmt::format("{}", each)))
            throw DataError("{}", *refusal);
    return scale;
}

}  // namespace

void ObjectBuilder::BuildScene(const Json& document, SceneObject& root)
{
    // Filled completely before the first `AddObject`, since the nodes point into these elements
    // and a growing vector would move them.
    Json::Array objects;
    // Covers just the expansion; errors in the fields read later get the file name from
    // `Explained`.
    try {
        for (const auto& [key, value] : document.AsObject())
            if (key != "objects")
                throw DataError("field '{}': there is no such field", key);
        const Json::Array& authored = document.At("objects").AsArray();
        const std::vector<std::string> places = Template::Places(authored);
        for (std::size_t i = 0; i < authored.size(); ++i)
            objects.push_back(Template::Expand(authored[i], places[i]));
    } catch (const Error& error) {
        throw DataError("{}: {}", _file, error.what());
    }
    for (const Json& object : objects)
        AddObject(object, root);
    Finish();
}

SceneObject& ObjectBuilder::BuildCopy(const Json& object, SceneObject* parent, const Pose* worldPose)
{
    // The copy grows under a root of its own. If a mistake throws, the half-built objects go with
    // the workbench and the holder has not been touched.
    SceneObject workbench("");
    workbench._isSceneRoot = true;
    AddObject(object, workbench);
    Finish();

    SceneObject& holder = parent ? *parent : Stage::Current().SceneTree().MainScene();
    SceneObject& copy = holder.Adopt(workbench.Child(0).Detach());
    // `SetPose` is in world space, so it has to follow the adoption: the local pose that it leads
    // to depends on the new parent.
    if (worldPose)
        copy.transform.SetPose(*worldPose);
    // Repeated after the move, or the copy could be drawn gliding in from its pose on the
    // workbench.
    copy.transform.SkipBlend();
    copy.RefreshActivity();
    return copy;
}

/// All the objects of the tree first, so that a mistake in any of them can tell it from its siblings.
void ObjectBuilder::AddObject(const Json& json, SceneObject& parent)
{
    // Trees added earlier have been read already, so reading starts at the first node of this one.
    const std::size_t first = _nodes.size();
    CreateObject(json, parent);
    for (std::size_t i = first; i < _nodes.size(); ++i)
        ReadObject(_nodes[i]);
}

void ObjectBuilder::CreateObject(const Json& json, SceneObject& parent)
{
    // Taken before the object is adopted; afterwards the last child would be the object itself,
    // and `ExitBefore` would circle on it for ever.
    SceneObject* elder = parent.ChildCount() > 0 ? &parent.Child(parent.ChildCount() - 1) : nullptr;
    SceneObject& object = parent.Adopt(std::unique_ptr<SceneObject>(new SceneObject("")));
    _elderSiblings[&object] = elder;
    // The reference is good only until the recursion below, which adds nodes and may move the
    // vector.
    const Node& node = _nodes.emplace_back(Node{&object, &json, {}});
    if (const Json* name = json.Find("name"))
        Explained(node, "name", [&] { object.name = name->AsString(); });
    // Just checks that the field is an array. The recursion stays outside `Explained`, or a
    // mistake in a child would be reported again under each of its ancestors.
    if (const Json* children = json.Find("children"))
        Explained(node, "children", [&] { children->AsArray(); });
    if (const Json* children = json.Find("children"))
        for (const Json& child : children->AsArray())
            CreateObject(child, object);
}

// Registers the object's names and reads what needs no other object. Behaviours are created here
// but not filled, so that by the time of `Finish` a link can find the behaviours of any object in
// the document.
void ObjectBuilder::ReadObject(Node& node)
{
    SceneObject& object = *node.object;
    const Json& json = *node.json;
    if (json.Find("name"))
        _names.Add(object.name, object);
    for (const auto& [key, value] : json.AsObject())
        Explained(node, key, [&] { ReadOwnField(object, key, value); });
    for (const std::string_view key : {"name", "id"})
        if (const Json* name = json.Find(key); name && name->IsString() && IsNamedHere(json, key, name->AsString()))
            _names.AddNamedHere(name->AsString(), object);
    // Goes from the innermost copy outwards, and `NameIndex` searches them in the order of these
    // calls.
    if (const Json* copies = json.Find(Template::CopiesKey))
        for (const Json& copy : copies->AsArray())
            AddPart(object, copy);
    if (const Json* behaviours = json.Find("behaviours"))
        for (const auto& entry : behaviours->AsObject())
            Explained(node, entry.first, [&] { AddBehaviour(node, entry); });
}

/// `copy` tells which copy of a template wrote `object` and what the template calls it.
void ObjectBuilder::AddPart(SceneObject& object, const Json& copy)
{
    // With "up" 0 the object is itself the top of the copy; with 2 the top is its grandparent.
    SceneObject* top = &object;
    for (std::int64_t up = copy.At("up").AsInteger(); up > 0; --up)
        top = top->Parent();
    std::vector<std::string> names;
    for (const std::string_view key : {"name", "id"})
        if (const Json* name = copy.Find(key))
            names.push_back(name->AsString());
    _names.AddPart(*top, copy.At("of").AsString(), names, object);
}

SceneObject& ObjectBuilder::Resolve(std::string_view name)
{
    // Names are seen from `_reading`, so this may be called only from work that runs inside
    // `Explained`.
    SceneObject& found = _names.Resolve(name, *_reading);
    WarnOfNamesake(name, found);
    return found;
}

/// Once for each name in a document: the nearer object is taken, but the level maker may have meant the other.
void ObjectBuilder::WarnOfNamesake(std::string_view reference, const SceneObject& found)
{
    const std::string head(reference.substr(0, reference.find('/')));
    const SceneObject* named = &found;
    // Climbs one parent for each slash, back to the object that the head stands for: from the lamp
    // in "Tower/Gate/Lamp" it takes two steps to the tower.
    for (std::size_t depth = std::ranges::count(reference, '/'); depth > 0 && named; --depth)
        named = named->Parent();
    if (!named || head == "." || head == ".." || _namesWarnedOf.contains(head))
        return;
    if (const SceneObject* other = _names.Namesake(head, *named)) {
        _namesWarnedOf.insert(head);
        Log::Warning("{}: object '{}': '{}' stands for '{}', and '{}' has that name too", _file, _reading->Place(),
                     head, named->Path(), other->Path());
    }
}

// Poses are stored as authored, and `Place` later adds what "follows" asks for. An exit is kept as
// JSON until its child can be looked up. "active" is written straight to the flag, without a call
// to `SetActive`. The keys in the last condition are handled elsewhere and are listed so that they
// do not count as unknown.
void ObjectBuilder::ReadOwnField(SceneObject& object, const std::string& key, const Json& value)
{
    if (key == "id")
        _names.Add(value.AsString(), object);
    else if (key == "tag")
        object.tag = value.AsString();
    else if (key == "layer")
        object.layer = FromJson<int>(value);
    else if (key == "active")
        object._isActiveSelf = value.AsBool();
    else if (key == "position")
        object.transform.SetLocalPosition(FromJson<Vector3>(value));
    else if (key == "rotation")
        object.transform.SetLocalRotation(FromJson<Quaternion>(value));
    else if (key == "scale")
        object.transform.SetLocalScale(ReadScale(value));
    else if (key == "exit")
        _authoredExits[&object] = &value;
    else if (key == "behaviours")
        value.AsObject();
    else if (key != "name" && key != "children" && key != "follows" && key != "template" && key != Template::CopiesKey)
        throw DataError("there is no such field");
}

// Adds to the object and to the node in the same order, because `ReadFields` and `CheckParts`
// match the two lists by index.
void ObjectBuilder::AddBehaviour(Node& node, const Json::Object::Entry& entry)
{
    auto [behaviour, fields] = Stage::Current().Types().Make(entry.first);
    node.object->Add(std::move(behaviour));
    node.behaviours.emplace_back(fields, &entry);
}

// Each pass covers all nodes before the next begins. Fields come first, since the checks and the
// exits that behaviours give may depend on them. Places are set in document order, parents before
// children and elder siblings before younger, so the sibling that an object follows already stands
// where it belongs.
void ObjectBuilder::Finish()
{
    for (const Node& node : _nodes)
        ReadFields(node);
    for (const Node& node : _nodes)
        CheckParts(node);
    for (const Node& node : _nodes)
        if (const auto authored = _authoredExits.find(node.object); authored != _authoredExits.end())
            Explained(node, "exit", [&] { CheckExit(*node.object, *authored->second); });
    for (const Node& node : _nodes)
        Explained(node, "follows", [&] { Place(node); });
    for (const Node& node : _nodes)
        node.object->transform.SkipBlend();
}

void ObjectBuilder::ReadFields(const Node& node)
{
    for (std::size_t i = 0; i < node.behaviours.size(); ++i) {
        const auto& [fields, entry] = node.behaviours[i];
        Explained(node, entry->first, [&] {
            const Json* enabled = entry->second.Find("enabled");
            if (!enabled)
                return ReadJson(fields, entry->second, JsonStyle::Authored, this);
            // "enabled" is a flag of the behaviour's base and not one of the fields read below, so
            // it is taken out first. That is done on a copy, as the document is const; entries
            // without the flag are read without copying.
            node.object->Behaviours()[i]->_isEnabled = enabled->AsBool();
            Json rest = entry->second;
            rest.EditObject().Remove("enabled");
            ReadJson(fields, rest, JsonStyle::Authored, this);
        });
    }
}

void ObjectBuilder::CheckParts(const Node& node)
{
    for (std::size_t i = 0; i < node.behaviours.size(); ++i)
        Explained(node, node.behaviours[i].second->first, [&] { node.object->Behaviours()[i]->CheckParts(); });
}

/// An object that follows another has its authored pose taken from that one's exit.
void ObjectBuilder::Place(const Node& node)
{
    // No "follows", or false, leaves the pose as authored. True takes the nearest exit among the
    // elder siblings, and a name takes that object's exit or, if it has none, its own pose.
    const Json* follows = node.json->Find("follows");
    if (!follows || (follows->IsBool() && !follows->AsBool()))
        return;
    std::optional<Pose> start;
    if (follows->IsBool()) {
        start = ExitBefore(*node.object);
    } else {
        SceneObject& leader = Resolve(follows->AsString());
        start = ExitOf(leader).value_or(leader.transform.WorldPose());
    }
    Transform& transform = node.object->transform;
    // The authored pose becomes an offset from the exit: an unturned exit at (0, 0, 10) and an
    // authored position of (1, 0, 0) give (1, 0, 10) in the world. When no elder has an exit the
    // authored pose stays.
    if (start)
        transform.SetPose(*start * Pose{transform.LocalPosition(), transform.LocalRotation()});
}

/// A child that an object leaves by is its own mistake, not that of the piece that follows it.
void ObjectBuilder::CheckExit(const SceneObject& object, const Json& exit)
{
    // An exit authored as a pose or a bool names no child, so there is nothing to look up.
    if (!exit.IsString() || object.FindChild(exit.AsString()))
        return;
    std::string children;
    for (const SceneObject* child : object.Children())
        children += fmt::format("{}{}", children.empty() ? "" : ", ", child->name);
    throw DataError("there is no child {} to leave by; its children are {}", exit.Text(),
                    children.empty() ? "none" : children);
}

/// In the world.
std::optional<Pose> ObjectBuilder::ExitOf(SceneObject& object)
{
    std::optional<Pose> exit;
    if (const auto authored = _authoredExits.find(&object); authored != _authoredExits.end()) {
        const Json& json = *authored->second;
        if (json.IsString()) {
            SceneObject* part = object.FindChild(json.AsString());
            if (!part)
                throw DataError("'{}' has no child {} to leave by", object.name, json.Text());
            return ExitOf(*part).value_or(part->transform.WorldPose());
        }
        if (!json.IsBool())
            exit = FromJson<Pose>(json);
    } else {
        for (const auto& behaviour : object.Behaviours())
            exit = exit ? exit : behaviour->Exit();
    }
    if (!exit)
        return std::nullopt;
    // The position goes through the whole matrix, so scale counts: an unturned object at (0, 0, 5)
    // with scale 2 and a local exit at (0, 0, 3) is left at (0, 0, 11).
    return Pose{object.transform.TransformPoint(exit->position), object.transform.Rotation() * exit->rotation};
}

std::optional<Pose> ObjectBuilder::ExitBefore(SceneObject& object)
{
    // Siblings without an exit are passed over, so a piece can follow the last one that has an
    // exit even with decoration between them. A first child has a null elder, which ends the walk.
    for (SceneObject* elder = _elderSiblings.at(&object); elder; elder = _elderSiblings.at(elder))
        if (const std::optional<Pose> exit = ExitOf(*elder))
            return exit;
    return std::nullopt;
}

/// The top of a copy is told by its template, and a part of one by the file of the template that wrote it.
std::string ObjectBuilder::CopyNote(const Node& node)
{
    if (const Json* source = node.json->Find("template"))
        return fmt::format(" (a copy of {})", source->AsString());
    const Json* copies = node.json->Find(Template::CopiesKey);
    if (!copies || copies->AsArray().empty())
        return "";
    // The front entry is the innermost copy, whose template wrote this part.
    const std::string& pattern = copies->AsArray().front().At("of").AsString();
    // "Gate" is shown as "Gate.json"; a pattern that has the ending already, or contains a space,
    // is shown as it is.
    const bool isFile = pattern.ends_with(".json") || pattern.find(' ') != std::string::npos;
    return fmt::format(" (in {}{})", pattern, isFile ? "" : ".json");
}

void ObjectBuilder::Explained(const Node& node, std::string_view field, const std::function<void()>& work)
{
    // Not restored afterwards, so calls must not be nested: the outer work would go on resolving
    // names from the inner object, and errors would be prefixed twice.
    _reading = node.object;
    // Lives as long as the work runs and describes the same place as the error below. It is given
    // as a function, so no text is formatted here.
    const Resources::Asking asking(
        [&] { return fmt::format("{}: object '{}'{}: {}", _file, node.object->Place(), CopyNote(node), field); });
    try {
        work();
    } catch (const Error& error) {
        throw DataError("{}: object '{}'{}: {}: {}", _file, node.object->Place(), CopyNote(node), field, error.what());
    }
}

}  // namespace Corvane::Engine
