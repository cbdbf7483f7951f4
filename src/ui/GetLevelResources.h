#pragma once

#include "engine/core/Task.h"
#include "engine/render/resources/Texture.h"
#include "framework/levels/LevelData.h"

namespace Corvane::Tumbra2::GetLevelResources {

/// A level's picture of that kind, or the stand-in where it has none.
std::shared_ptr<Texture> GetLevelTexture(const LevelData& levelData, std::string_view typeString);

inline std::shared_ptr<Texture> GetPreviewTexture(const LevelData& levelData)
{
    return GetLevelTexture(levelData, "Preview");
}

inline std::shared_ptr<Texture> GetFullTexture(const LevelData& levelData)
{
    return GetLevelTexture(levelData, "BG");
}

inline std::shared_ptr<Texture> GetBlurTexture(const LevelData& levelData)
{
    return GetLevelTexture(levelData, "Blur");
}

/// A picture of the level without anybody in it. No level has one yet, so it is the stand-in.
inline std::shared_ptr<Texture> GetRoomTexture(const LevelData& levelData)
{
    return GetLevelTexture(levelData, "Room");
}

/// Lets a frame pass first, so that a screen that needs several does not stall on all of them at once.
Task<std::shared_ptr<Texture>> GetLevelTextureAsync(std::shared_ptr<const LevelData> levelData, std::string typeString);

inline Task<std::shared_ptr<Texture>> GetFullTextureAsync(std::shared_ptr<const LevelData> levelData)
{
    return GetLevelTextureAsync(std::move(levelData), "BG");
}

inline Task<std::shared_ptr<Texture>> GetBlurTextureAsync(std::shared_ptr<const LevelData> levelData)
{
    return GetLevelTextureAsync(std::move(levelData), "Blur");
}

}  // namespace Corvane::Tumbra2::GetLevelResources
