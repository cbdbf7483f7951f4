#pragma once

#include "engine/serial/JsonForm.h"

#include <filesystem>
#include <functional>
#include <typeindex>

/// Content by path, such as "Materials/Stone": below the content folders, with slashes, without the file's extension.
///
/// A resource type has a `static std::shared_ptr<T> LoadResource(const std::string& path)`. A described member that
/// is a `std::shared_ptr` of it is authored as its path; or in place, if the type also has a
/// `static std::shared_ptr<T> FromDocument(const Json&)`.
namespace Corvane::Engine::Resources {

void SetFolders(std::vector<std::filesystem::path> folders);

/// The file in the first folder that has it. `extension` has its dot. A path that would leave the folders throws.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
/// The paths of the resources in `folder` and below, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// These throw `DataError`, naming the file, when it is missing or damaged.
std::string ReadFile(std::string_view path, std::string_view extension);
Json ReadJson(std::string_view path);
void ReadRecord(std::string_view path, ValueView record);

/// The `LoadResource` of a type that is a described record in a JSON file.
template <class T>
std::shared_ptr<T> LoadRecord(const std::string& path)
{
    auto record = std::make_shared<T>();
    ReadRecord(path, ViewOf(*record));
    return record;
}

std::shared_ptr<void> LoadOnce(std::type_index type, const std::string& path,
                               std::shared_ptr<void> (*load)(const std::string&));

/// Loads at the first call; later ones share that resource.
template <Resource T>
std::shared_ptr<T> Load(const std::string& path)
{
    const auto load = [](const std::string& name) -> std::shared_ptr<void> { return T::LoadResource(name); };
    return std::static_pointer_cast<T>(LoadOnce(typeid(T), path, load));
}

/// Names who reads a document, for as long as it lives, so that a resource that fails to load for it says who asked:
/// "Scenes/4_Level01.json: object 'Settings': LevelInfoOverride". The asker before comes back after it. The name is
/// made only when a message needs it.
class Asking {
public:
    explicit Asking(std::function<std::string()> asker);
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
    ~Asking();

private:
    std::function<std::string()> _before;
};

/// "ASKER: " while a document is read, to lead a message about a resource; else empty.
std::string AskerText();

/// Releases the resources that nothing refers to.
void UnloadUnused();
void Clear();

}  // namespace Corvane::Engine::Resources

namespace Corvane::Engine {

template <Resource T>
struct ShapeFor<std::shared_ptr<T>> : LinkShapeFor<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& resource, const Json& json, DocumentLinks*)
    {
        if constexpr (requires { T::FromDocument(json); }) {
            if (json.IsObject() || json.IsArray()) {
                // Every copy of a template brings the same text, and gets the same resource.
                const auto make = [](const std::string& text) -> std::shared_ptr<void> {
                    return T::FromDocument(Json::Parse(text));
                };
                resource = std::static_pointer_cast<T>(Resources::LoadOnce(typeid(T), json.Text(), make));
                return;
            }
        }
        resource = json.IsNull() ? nullptr : Resources::Load<T>(json.AsString());
    }
};

}  // namespace Corvane::Engine
