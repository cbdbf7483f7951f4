#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/documents/NameIndex.h"

#include <set>
#include <unordered_map>

namespace Corvane::Engine {

/// Turns one document into objects: first all of them, then their fields, then their places along a course.
/// No hook runs meanwhile, and a mistake throws `DataError` with the file, the object and the field.
class ObjectBuilder final : DocumentLinks {
public:
    explicit ObjectBuilder(std::string file) : _file(std::move(file)) {}

    void BuildScene(const Json& document, SceneObject& root);
    /// Builds an expanded template, then puts it under `parent` and lets its hooks run.
    SceneObject& BuildCopy(const Json& object, SceneObject* parent, const Pose* worldPose);

private:
    struct Node {
        SceneObject* object;
        const Json* json;
        std::vector<std::pair<ValueView, const Json::Object::Entry*>> behaviours;
    };

    SceneObject& Resolve(std::string_view name) override;

    void AddObject(const Json& json, SceneObject& parent);
    void CreateObject(const Json& json, SceneObject& parent);
    void ReadObject(Node& node);
    void AddPart(SceneObject& object, const Json& copy);
    void WarnOfNamesake(std::string_view reference, const SceneObject& found);
    void ReadOwnField(SceneObject& object, const std::string& key, const Json& value);
    void AddBehaviour(Node& node, const Json::Object::Entry& entry);
    void Finish();
    void ReadFields(const Node& node);
    void CheckParts(const Node& node);
    void Place(const Node& node);
    static void CheckExit(const SceneObject& object, const Json& exit);
    std::optional<Pose> ExitOf(SceneObject& object);
    std::optional<Pose> ExitBefore(SceneObject& object);
    static std::string CopyNote(const Node& node);
    void Explained(const Node& node, std::string_view field, const std::function<void()>& work);

    std::string _file;
    std::vector<Node> _nodes;
    NameIndex _names;
    std::unordered_map<const SceneObject*, const Json*> _authoredExits;
    std::unordered_map<const SceneObject*, SceneObject*> _elderSiblings;
    SceneObject* _reading = nullptr;
    std::set<std::string> _namesWarnedOf;
};

}  // namespace Corvane::Engine
