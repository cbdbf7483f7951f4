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

    /// `object` with the templates that it and its children name written out, and its overrides applied.
    static Json Expand(const Json& object, int depth = 0);

    /// Where an expanded object lists the copies of templates that wrote it, the innermost first: for each, how many
    /// levels up its top is, which template it is, and what that calls the object: {"up": 1, "of": path, "name": ...}.
    static constexpr std::string_view CopiesKey = "$copies";

private:
    Json Fill(const Json* arguments) const;
    const Json& Expanded() const;

    std::string _file;
    Json _parameters = Json::Object();
    Json _object;
    mutable Json _expanded;
};

}  // namespace Corvane::Engine
