#pragma once

#include "engine/core/Task.h"
#include "engine/render/Texture.h"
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

/// Lets a frame pass first, so that a screen that needs several does not stall on all of them at once.
Task<std::shared_ptr<Texture>> GetLevelTextureAsync(std::shared_ptr<const LevelData> levelData, std::string typeString);

}  // namespace Corvane::Tumbra2::GetLevelResources
