#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/graphics/Sprite.h"
#include "framework/Namespaces.h"

namespace Corvane::Utility {

namespace Convert {

constexpr Color ColorWithAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

/// The whole texture.
inline std::shared_ptr<Sprite> Texture2DToSprite(std::shared_ptr<Texture> texture)
{
    return Sprite::FromTexture(std::move(texture));
}

}  // namespace Convert

namespace StringExtension {

/// Keeps the text inside each ruby element, and drops its reading.
std::string RemoveRubyTags(std::string_view text);

}  // namespace StringExtension

namespace LoadResourcesUtil {

/// Whether the content has a file of that path, with any extension.
bool Exists(const std::string& path);

/// Null when there is none.
template <Resource T>
std::shared_ptr<T> LoadResources(const std::string& path)
{
    return Exists(path) ? Resources::Load<T>(path) : nullptr;
}

/// Everything before the last occurrence of `suffix`; all of `text` when there is none.
inline std::string RemoveSuffix(std::string_view text, std::string_view suffix)
{
    return std::string(text.substr(0, text.rfind(suffix)));
}

inline SceneObject& InstantiatePrefab(const Template& objectTemplate, SceneObject& parent)
{
    return objectTemplate.Instantiate(&parent);
}

}  // namespace LoadResourcesUtil

namespace DictionaryUtility {

template <class Map, class K, class V>
void AddOrUpdate(Map& dictionary, const K& key, V&& value)
{
    dictionary[key] = std::forward<V>(value);
}

}  // namespace DictionaryUtility

namespace Find {

/// The behaviours on active objects that implement `T`.
template <class T>
std::vector<T*> FindAllInterface()
{
    return Scenes::FindAll<T>();
}

}  // namespace Find
}  // namespace Corvane::Utility
