/*
 * Loads a level's picture by a path made from its number and the kind, or a fixed substitute if
 * that path does not exist. The asynchronous form owns its arguments, since they must outlive the
 * wait.
 */
#include "ui/GetLevelResources.h"

#include "engine/scene/Wait.h"
#include "framework/utility/Helpers.h"

namespace Corvane::Tumbra2::GetLevelResources {

std::shared_ptr<Texture> GetLevelTexture(const LevelData& levelData, std::string_view typeString)
{
    // The number is padded to two digits: level 3 with "BG" gives
    // "LevelResources/Preview/Level03_BG".
    const std::string path = fmt::format("LevelResources/Preview/Level{:02}_{}", levelData.level, typeString);
    return Resources::Load<Texture>(LoadResourcesUtil::Exists(path) ? path : "LevelResources/Preview/Unavailable");
}

Task<std::shared_ptr<Texture>> GetLevelTextureAsync(std::shared_ptr<const LevelData> levelData, std::string typeString)
{
    co_await Wait::NextFrame();
    co_return GetLevelTexture(Require(levelData), typeString);
}

}  // namespace Corvane::Tumbra2::GetLevelResources
