#include "engine/scene/Template.h"

#include "engine/scene/documents/ObjectBuilder.h"

#include <algorithm>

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

/// A mistake met while templates are written out, on its way out to the document that holds it. It names the object
/// by its steps from the document's top, and the templates whose files it passes through.
class Misplaced : public DataError {
public:
    Misplaced(std::string what, const Json& object)
        : DataError(what), _what(std::move(what)), _copyOf(TemplateOf(object))
    {
    }

    /// The object lies at `step` in the one around it.
    void Under(const std::string& step)
    {
        if (!IsQuiet())
            _steps.insert(_steps.begin(), step);
    }

    /// The object, as it is so far, lies in the file of `pattern`, whose top is a copy of `object`. The file's top is
    /// not named: it is the file's one object.
    void In(const std::string& pattern, const Json& object)
    {
        if (_quietTemplates > 0 && --_quietTemplates > 0)
            return;
        _what = fmt::format("{}.json: {}", pattern, Text());
        _steps.clear();
        _copyOf = TemplateOf(object);
    }

    /// Frames deeper than `templates` copies of templates within it add nothing, so a template that holds itself is
    /// told once, at the outermost copy of it.
    void QuietFor(int templates) { _quietTemplates = templates; }

    /// "object 'Course/Road#3' (a copy of Templates/Roads/Road): what".
    std::string Text() const
    {
        if (_steps.empty())
            return _what;
        std::string path;
        for (const std::string& step : _steps)
            path += (path.empty() ? "" : "/") + step;
        return fmt::format("object '{}'{}: {}", path, _copyOf.empty() ? "" : fmt::format(" (a copy of {})", _copyOf),
                           _what);
    }

private:
    bool IsQuiet() const { return _quietTemplates > 0; }

    static std::string TemplateOf(const Json& object)
    {
        const Json* path = object.Find("template");
        return path && path->IsString() ? path->AsString() : "";
    }

    std::string _what;
    std::vector<std::string> _steps;
    std::string _copyOf;
    int _quietTemplates = 0;
};

/// What an object of a document is called before its templates are written out: its name, or for a copy without one
/// the name that its template gives it.
std::string NameOf(const Json& object)
{
    if (const Json* name = object.Find("name"))
        return name->IsString() ? name->AsString() : name->Text();
    if (const Json* path = object.Find("template"); path && path->IsString())
        return path->AsString().substr(path->AsString().rfind('/') + 1);
    return "";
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

/// How an object is told among its siblings: by its name, and where that is shared or missing, also by its place among
/// them, from 1: "Road#3".
std::string Step(const std::vector<std::string>& names, std::size_t index)
{
    const std::string& name = names[index];
    return name.empty() || std::ranges::count(names, name) > 1 ? fmt::format("{}#{}", name, index + 1) : name;
}

std::string Describe(const std::vector<std::string>& templates, std::size_t from)
{
    std::string text;
    for (std::size_t i = from + 1; i < templates.size() && templates[i] != templates[from]; ++i)
        text += (text.empty() ? ", through " : ", ") + templates[i];
    return text;
}

/// The templates being written out, the outermost first, so that one that holds itself is told by name.
using Nesting = std::vector<std::string>;

Json ExpandObject(const Json& object, int depth, Nesting& templates);

/// Children are added to those that `object` has; everything else is laid over it.
void Apply(Json& object, const Json& patch, int depth, Nesting& templates)
{
    for (const auto& [key, value] : patch.AsObject()) {
        if (key == "children") {
            Json::Array& children = object["children"].EditArray();
            std::vector<std::string> names;
            for (const Json& child : children)
                names.push_back(NameOf(child));
            for (const Json& child : value.AsArray())
                names.push_back(NameOf(child));
            for (const Json& child : value.AsArray()) {
                const std::size_t index = children.size();
                try {
                    children.push_back(ExpandObject(child, depth + 1, templates));
                } catch (Misplaced& mistake) {
                    mistake.Under(Step(names, index));
                    throw;
                }
            }
        } else if (key == "overrides") {
            for (const auto& [path, changes] : value.AsObject()) {
                Json* child = FindChild(object, path);
                if (!child)
                    throw DataError("field 'overrides': there is no child '{}'", path);
                try {
                    Apply(*child, changes, depth + 1, templates);
                } catch (Misplaced& mistake) {
                    mistake.Under(path);
                    throw;
                }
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

/// The object that `pattern` holds, written out for a copy with these arguments.
Json ExpandTemplate(const std::string& pattern, const Json* arguments, int depth, Nesting& templates)
{
    const std::shared_ptr<Template> loaded = Resources::Load<Template>(pattern);
    templates.push_back(pattern);
    try {
        Json expanded = ExpandObject(loaded->Fill(arguments), depth + 1, templates);
        templates.pop_back();
        return expanded;
    } catch (...) {
        templates.pop_back();
        throw;
    }
}

Json ExpandObject(const Json& object, int depth, Nesting& templates)
{
    const Json* path = object.Find("template");
    try {
        if (depth > DeepestNesting) {
            const auto first = std::ranges::find_if(
                templates, [&](const std::string& pattern) { return std::ranges::count(templates, pattern) > 1; });
            if (first == templates.end())
                throw DataError("it nests more than {} deep", DeepestNesting);
            Misplaced selfHolding(
                fmt::format("it holds a copy of itself{}", Describe(templates, first - templates.begin())), object);
            selfHolding.QuietFor(static_cast<int>(templates.end() - first));
            throw selfHolding;
        }
        if (!path && object.Find("with"))
            throw DataError("field 'with': only a template takes it");
        Json expanded = Json::Object();
        if (path) {
            const std::string& pattern = path->AsString();
            try {
                expanded = ExpandTemplate(pattern, object.Find("with"), depth, templates);
            } catch (Misplaced& mistake) {
                mistake.In(pattern, object);
                throw;
            }
            MarkParts(expanded, pattern);
        }
        Apply(expanded, object, depth, templates);
        if (path)
            expanded["template"] = *path;  // Kept for the messages about mistakes.
        return expanded;
    } catch (const Misplaced&) {
        throw;
    } catch (const Error& error) {
        throw Misplaced(error.what(), object);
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

std::vector<std::string> Template::Places(const Json::Array& objects)
{
    std::vector<std::string> names;
    for (const Json& object : objects)
        names.push_back(NameOf(object));
    std::vector<std::string> places;
    for (std::size_t i = 0; i < objects.size(); ++i)
        places.push_back(Step(names, i));
    return places;
}

Json Template::Expand(const Json& object, const std::string& place)
{
    Nesting templates;
    try {
        return ExpandObject(object, 0, templates);
    } catch (Misplaced& mistake) {
        mistake.Under(place);
        throw DataError(mistake.Text());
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
    // One parameter may stand for another, and that for a third; a ring of them has no value.
    const auto standsFor = [&](const Json& value) -> const Json* {
        if (!value.IsString() || !value.AsString().starts_with('$'))
            return nullptr;
        return parameters.Find(value.AsString().substr(1));
    };
    Json resolved = parameters;
    for (auto& [name, value] : resolved.EditObject()) {
        std::vector<std::string> ring{name};
        for (const Json* next = standsFor(value); next; next = standsFor(value)) {
            const std::string nextName = value.AsString().substr(1);
            if (std::ranges::count(ring, nextName) > 0) {
                std::string names;
                for (const std::string& each : ring)
                    names += fmt::format("{}'{}'", names.empty() ? "" : ", ", each);
                const bool isGiven = arguments && std::ranges::any_of(ring, [&](const std::string& each) {
                                         return arguments->Find(each) != nullptr;
                                     });
                throw DataError("{}{}: the parameters {} stand for one another in a ring, so none of them has a value",
                                isGiven ? "field 'with': " : "", _file, names);
            }
            ring.push_back(nextName);
            value = *next;
        }
    }
    parameters = std::move(resolved);
    Json object = _object;
    Substitute(object, parameters);
    return object;
}

const Json& Template::Expanded() const
{
    if (_expanded.IsNull()) {
        const Json filled = Fill(nullptr);
        _expanded = Expand(filled, Places({filled}).front());
        MarkParts(_expanded, _file);
    }
    return _expanded;
}

}  // namespace Corvane::Engine
