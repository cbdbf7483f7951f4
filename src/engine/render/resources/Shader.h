#pragma once

#include "engine/render/resources/Properties.h"

namespace Corvane::Engine {

/// A program for the graphics card, and the defaults of its properties: a file in content/Shaders.
struct Shader {
    std::string name;
    std::string source;                ///< The GLSL file beside it.
    std::vector<PropertyId> keywords;  ///< Those that its source asks about.
    Properties defaults;

    /// By its name, such as "Shader Graphs/CorvaneUnlit"; the last word is enough.
    /// One that is missing or damaged is logged, and draws in magenta.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> LoadResource(const std::string& path);
};

}  // namespace Corvane::Engine
