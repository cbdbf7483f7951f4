/*
 * Reads shader files into `Shader` objects, each built from its own source or on top of a base
 * shader.
 */
#include "engine/render/resources/Shader.h"

#include "engine/core/Log.h"

namespace Corvane::Engine {
namespace {

struct ShaderFile {
    std::string name;
    std::shared_ptr<Shader> base;
    std::string source;
    std::vector<std::string> keywords;
    std::vector<std::string> alwaysOn;
    OrderedMap<std::string, Json> properties;

    static void Describe(Contract<ShaderFile>& contract)
    {
        contract.Member("name", &ShaderFile::name)
            .Member("base", &ShaderFile::base)
            .Member("source", &ShaderFile::source)
            .Member("keywords", &ShaderFile::keywords)
            .Member("alwaysOn", &ShaderFile::alwaysOn)
            .Member("properties", &ShaderFile::properties);
    }

    Shader Build() const
    {
        // With a base, its source is kept and the file's own `source` is not used. Keywords are
        // added to those of the base, and properties replace its defaults of the same name.
        Shader shader = base ? *base : Shader{.source = source};
        shader.name = name;
        shader.keywords.insert(shader.keywords.end(), keywords.begin(), keywords.end());
        for (const std::string& keyword : alwaysOn)
            shader.defaults.SetKeyword(keyword, true);
        for (const auto& [property, value] : properties)
            shader.defaults.SetAuthored(property, value);
        return shader;
    }
};

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    // "Shader Graphs/CorvaneUnlit" loads Shaders/CorvaneUnlit; a name without a slash is used
    // whole.
    return Resources::Load<Shader>(fmt::format("Shaders/{}", name.substr(name.rfind('/') + 1)));
}

std::shared_ptr<Shader> Shader::LoadResource(const std::string& path)
{
    // Build is inside the `try` as well, so a `DataError` from a malformed property value is also
    // logged here.
    try {
        return std::make_shared<Shader>(Resources::LoadRecord<ShaderFile>(path)->Build());
    } catch (const DataError& error) {
        Log::Error("The shader '{}' cannot be used: {}", path, error.what());
        // Only the name is set. By the empty source, the reading of a material recognises such a
        // shader and accepts keys it does not know.
        return std::make_shared<Shader>(Shader{.name = path});
    }
}

}  // namespace Corvane::Engine
