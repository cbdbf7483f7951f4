#include "engine/scene/Template.h"

#include "engine/scene/documents/ObjectBuilder.h"

namespace Corvane::Engine {
namespace {

constexpr int DeepestNesting = 64;

/// Puts each parameter's value where the text "$name" stands. A member whose value is then null is left out.
void Substitute(Json& json, const Json& parameters)
{
    if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = parameters.Find(json.AsString().substr(1)))
            json = Json(*value);
    } else if (json.IsArray()) {
        for (Json& element : json.EditArray())
            Substitute(element, parameters);
    } else if (json.IsObject()) {
        Json::Object kept;
        for (auto& [key, value] : json.EditObject()) {
            const bool wasNull = value.IsNull();
            Substitute(value, parameters);
            if (wasNull || !value.IsNull())
                kept[key] = std::move(value);
        }
        json = std::move(kept);
    }
}

Json* FindChild(Json& object, std::string_view path)
{
    const std::size_t slash = path.find('/');
    for (Json& child : object["children"].EditArray())
        if (const Json* name = child.Find("name"); name && name->AsString() == path.substr(0, slash))
            return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
    return nullptr;
}

/// How a mistake names an object of a document: as the level maker wrote it.
std::string Called(const Json& object)
{
    const auto text = [](const Json& value) { return value.IsString() ? value.AsString() : value.Text(); };
    if (const Json* name = object.Find("name"))
        return fmt::format("'{}'", text(*name));
    if (const Json* path = object.Find("template"))
        return fmt::format("(a copy of {})", text(*path));
    return "without a name";
}

/// Marks every object of `tree`, `pattern` written out, as a part of the copy at its top, under the name and id that
/// `pattern` gives it there.
void MarkParts(Json& tree, const std::string& pattern, int up = 0)
{
    Json part = Json::Object();
    part["up"] = up;
    part["of"] = pattern;
    for (const std::string_view key : {"name", "id"})
        if (const Json* name = tree.Find(key); name && name->IsString())
            part[key] = *name;
    tree[Template::CopiesKey].EditArray().push_back(std::move(part));
    if (Json* children = tree.EditObject().Find("children"); children && children->IsArray())
        for (Json& child : children->EditArray())
            MarkParts(child, pattern, up + 1);
}

/// Children are added to those that `object` has; everything else is laid over it.
void Apply(Json& object, const Json& patch, int depth)
{
    for (const auto& [key, value] : patch.AsObject()) {
        if (key == "children") {
            for (const Json& child : value.AsArray())
                object["children"].EditArray().push_back(Template::Expand(child, depth + 1));
        } else if (key == "overrides") {
            for (const auto& [path, changes] : value.AsObject()) {
                Json* child = FindChild(object, path);
                if (!child)
                    throw DataError("field 'overrides': there is no child '{}'", path);
                Apply(*child, changes, depth + 1);
            }
        } else if (key == Template::CopiesKey) {
            throw DataError("field '{}': there is no such field", key);
        } else if (value.IsNull()) {
            object.EditObject().Remove(key);
        } else if (key != "template" && key != "with") {
            object[key].Merge(value);
        }
    }
}

}  // namespace

std::shared_ptr<Template> Template::LoadResource(const std::string& path)
{
    std::shared_ptr<Template> loaded = FromDocument(Resources::ReadJson(path));
    loaded->_file = path + ".json";
    if (!loaded->_object.Find("name"))
        loaded->_object["name"] = path.substr(path.rfind('/') + 1);
    return loaded;
}

std::shared_ptr<Template> Template::FromDocument(const Json& object)
{
    auto made = std::make_shared<Template>();
    made->_file = "a template written in place";
    made->_object = object;
    if (const Json* parameters = object.Find("parameters"))
        made->_parameters = *parameters;
    made->_object.EditObject().Remove("parameters");
    return made;
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    return ObjectBuilder(_file).BuildCopy(Expanded(), parent, nullptr);
}

SceneObject& Template::Instantiate(const Pose& pose, SceneObject* parent) const
{
    return ObjectBuilder(_file).BuildCopy(Expanded(), parent, &pose);
}

Json Template::Expand(const Json& object, int depth)
{
    const Json* path = object.Find("template");
    try {
        if (depth > DeepestNesting)
            throw DataError("a template holds itself");
        if (!path && object.Find("with"))
            throw DataError("field 'with': only a template takes it");
        Json expanded = Json::Object();
        if (path) {
            expanded = Expand(Resources::Load<Template>(path->AsString())->Fill(object.Find("with")), depth + 1);
            MarkParts(expanded, path->AsString());
        }
        Apply(expanded, object, depth);
        if (path)
            expanded["template"] = *path;  // Kept for the messages about mistakes.
        return expanded;
    } catch (const Error& error) {
        throw DataError("object {}: {}", Called(object), error.what());
    }
}

Json Template::Fill(const Json* arguments) const
{
    Json parameters = _parameters;
    if (arguments) {
        for (const auto& [name, value] : arguments->AsObject()) {
            if (!parameters.Find(name))
                throw DataError("field 'with': {} has no parameter '{}'", _file, name);
            parameters[name] = value;
        }
    }
    for (auto& [name, value] : parameters.EditObject())
        if (value.IsString())
            Substitute(value, parameters);  // One parameter may default to another.
    Json object = _object;
    Substitute(object, parameters);
    return object;
}

const Json& Template::Expanded() const
{
    if (_expanded.IsNull()) {
        _expanded = Expand(Fill(nullptr));
        MarkParts(_expanded, _file);
    }
    return _expanded;
}

}  // namespace Corvane::Engine
