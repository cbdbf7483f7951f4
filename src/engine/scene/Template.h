#pragma once

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"

namespace Corvane::Engine {

/// An authored object, with its children, of which documents and code make copies.
class Template {
public:
    static std::shared_ptr<Template> LoadResource(const std::string& path);
    static std::shared_ptr<Template> FromDocument(const Json& object);

    /// A copy under `parent`, or else in the scene that was last loaded singly. Its hooks have run on return.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, at a pose in the world.
    SceneObject& Instantiate(const Pose& pose, SceneObject* parent = nullptr) const;

    /// `object` with the templates that it and its children name written out, and its overrides applied. A mistake
    /// names the object from `place`, what it is called among its siblings, on down.
    static Json Expand(const Json& object, const std::string& place);
    /// What each of these siblings is called in a message: its name, and its place from 1 where the name is shared or
    /// missing, as "Road#3". A copy without a name goes by its template's.
    static std::vector<std::string> Places(const Json::Array& objects);

    /// Where an expanded object lists the copies of templates that wrote it, the innermost first: for each, how many
    /// levels up its top is, which template it is, and what that calls the object: {"up": 1, "of": path, "name": ...}.
    static constexpr std::string_view CopiesKey = "$copies";

    /// The template's object, its parameters given by `arguments` or left at their defaults.
    Json Fill(const Json* arguments) const;

private:
    const Json& Expanded() const;

    std::string _file;
    Json _parameters = Json::Object();
    Json _object;
    mutable Json _expanded;
};

}  // namespace Corvane::Engine
