#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/BallType.h"
#include "physics/records/PhysicsObjectData.h"

namespace Corvane::Tumbra2 {

struct CustomBallDetail;

/// What every description of a ball holds.
struct BallTraits {
    std::string ballName;
    LocalizedString ballNameLocalized;
    std::shared_ptr<Mesh> renderMesh;
    std::vector<std::shared_ptr<Material>> materials, ghostMaterials;
    RigidBodyParameters rigidBodyParameters;
    PhysicsMaterialType physicsMaterialType{};
    InteractiveParameters interactiveParameters;
    std::shared_ptr<AudioClip> rollOnWood, rollOnStone, rollOnSteel;
    /// Which bars the heads-up display shows beside durability.
    bool wetnessBar = false, temperatureBar = false, scaleBar = false, powerBar = false;
};

/// A kind of ball as the game plays it, whether it is built in or comes with a player's map.
struct UniversalPlayerBallData : BallTraits {
    bool isCustomBall = false;
    std::string ballNameEnglish, ballNameSimplifiedChinese, ballNameTraditionalChinese, ballNameJapanese,
        ballNameSpanish;
    /// Its collider, mass distribution and custom material. The spawner fills in the rest.
    PhysicsObjectData body;

    /// Empty when the ball's item template has no physics record.
    static std::optional<UniversalPlayerBallData> FromCustomBall(const CustomBallDetail& detail);

    std::string LocalizedName() const;
    /// Its place among the map's custom balls, or -1.
    int GetCustomBallIndex() const;
};

/// One of the nine built-in kinds, as it is authored.
struct PlayerBallData : BallTraits {
    static constexpr float Radius = 0.375f;

    std::string description;
    LocalizedString ballDescriptionLocalized;

    UniversalPlayerBallData ToUniversalPlayerBallData() const;
    /// Takes the kind's tuning from a `BallParametersJson` file.
    void LoadDataByJson(const std::filesystem::path& path, BallType ballType);

    static std::shared_ptr<PlayerBallData> LoadResource(const std::string& path);
    static void Describe(Contract<PlayerBallData>& contract);
};

}  // namespace Corvane::Tumbra2
