#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

#include <compare>

namespace Corvane::Tumbra2 {

struct LevelData;

/// The view that a level begins with.
enum class CameraMode { FourDirectional, FreeLook };
void Describe(EnumContract<CameraMode>& contract);

/// What travels from one scene to the next.
namespace CrossSceneDataContainer {

enum class LevelType { BuiltInLevel, CustomLevel, TestLevel };
enum class RecordPlayerMode { None, Ghost, Replay };
/// The ghost of the high score, or of the speed record.
enum class GhostMode { Hs, Sr };

/// Which level to load next, and how.
struct NextLoadingScene {
    LevelType levelType = LevelType::BuiltInLevel;
    std::shared_ptr<LevelData> levelData;
    CameraMode cameraMode = CameraMode::FourDirectional;
    RecordPlayerMode recordPlayerMode = RecordPlayerMode::None;
    GhostMode ghostMode = GhostMode::Hs;
    std::string filePath;
    std::string workshopId;
    std::vector<std::string> replayPaths;
    bool disableTips = false;
    bool useCustomGhost = false;

    std::shared_ptr<NextLoadingScene> CreateCopy() const { return std::make_shared<NextLoadingScene>(*this); }
};

inline std::string gameVersion;
inline std::string mobileAlphaVersion;
inline bool developMode = false;
inline std::shared_ptr<NextLoadingScene> nextLoadingScene;

struct Version {
    int major = 0, minor = 0, patch = 0;

    auto operator<=>(const Version&) const = default;
};

/// Throws `DataError` unless the text begins with three numbers between dots.
Version ConvertVersion(std::string_view version);
bool CheckVersionIsSmallerThanGameVersion(std::string_view editorVersion, std::string_view targetGameVersion,
                                          bool equalIsTrue);

}  // namespace CrossSceneDataContainer
}  // namespace Corvane::Tumbra2
