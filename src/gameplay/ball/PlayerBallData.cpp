/*
 * Loads the authored record of a built-in ball, can overlay tuning from a JSON file, and converts
 * the result to the form shared with custom balls. Tuning has to be applied before
 * ToUniversalPlayerBallData, which returns a separate copy.
 */
#include "gameplay/ball/PlayerBallData.h"

#include "gameplay/ball/BallParameters.h"

#include <fstream>
#include <iterator>

namespace Corvane::Tumbra2 {

UniversalPlayerBallData PlayerBallData::ToUniversalPlayerBallData() const
{
    // Only the BallTraits part is copied. The descriptions are dropped, and isCustomBall stays
    // false.
    UniversalPlayerBallData data{*this};
    data.body.colliderType = ColliderType::Sphere;
    data.body.sphereColliderParameters.radius = Radius;
    return data;
}

void PlayerBallData::LoadDataByJson(const std::filesystem::path& path, BallType ballType)
{
    std::ifstream file(path);
    // Thrown before the record is touched, so an unreadable file leaves the old tuning in place.
    if (!file)
        throw DataError("Cannot read {}", path.string());
    const Json json = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    // The parsed file is a temporary that lasts to the end of this statement, so the reference
    // into it must be used within the chain. Only the six tuned values change.
    FromJson<BallParametersJson>(json, JsonStyle::Fields).GetParametersByBallType(ballType).ApplyParameters(*this);
}

std::shared_ptr<PlayerBallData> PlayerBallData::LoadResource(const std::string& path)
{
    return Resources::LoadRecord<PlayerBallData>(path);
}

void PlayerBallData::Describe(Contract<PlayerBallData>& contract)
{
    // Inherited members are listed here too, since the contract covers the whole authored record.
    contract.Member("ballName", &PlayerBallData::ballName)
        .Member("description", &PlayerBallData::description)
        .Member("ballNameLocalized", &PlayerBallData::ballNameLocalized)
        .Member("ballDescriptionLocalized", &PlayerBallData::ballDescriptionLocalized)
        .Member("renderMesh", &PlayerBallData::renderMesh)
        .Member("materials", &PlayerBallData::materials)
        .Member("ghostMaterials", &PlayerBallData::ghostMaterials)
        .Member("rigidBodyParameters", &PlayerBallData::rigidBodyParameters)
        .Member("physicsMaterialType", &PlayerBallData::physicsMaterialType)
        .Member("interactiveParameters", &PlayerBallData::interactiveParameters)
        .Member("rollOnWood", &PlayerBallData::rollOnWood)
        .Member("rollOnStone", &PlayerBallData::rollOnStone)
        .Member("rollOnSteel", &PlayerBallData::rollOnSteel)
        .Member("wetnessBar", &PlayerBallData::wetnessBar)
        .Member("temperatureBar", &PlayerBallData::temperatureBar)
        .Member("scaleBar", &PlayerBallData::scaleBar)
        .Member("powerBar", &PlayerBallData::powerBar);
}

}  // namespace Corvane::Tumbra2
