/*
 * Maps six small records to the names under which their fields are written and read. Every
 * Describe fills the contract that it is handed with a type name and pairs of a field's own name
 * and its Key. The component records also pull in the members of ItemComponentData through Base,
 * while ShowStatus stands alone. The functions share no state and do not call each other, so their
 * order does not matter.
 */
#include "level/records/SmallRecords.h"

namespace Corvane::Tumbra2 {

void ItemSettingsData::Describe(Contract<ItemSettingsData>& contract)
{
    // The cube's members are listed even while showCube is false, so hiding the marker does not
    // drop its place or colour.
    contract.Name("Settings")
        .Base<ItemComponentData>()
        .Member("asTemplate", &ItemSettingsData::asTemplate, Key{"AsTemplate"})
        .Member("templateName", &ItemSettingsData::templateName, Key{"TemplateName"})
        .Member("showCube", &ItemSettingsData::showCube, Key{"ShowCube"})
        .Member("cubePosition", &ItemSettingsData::cubePosition, Key{"CubePosition"})
        .Member("cubeRotation", &ItemSettingsData::cubeRotation, Key{"CubeRotation"})
        .Member("cubeScale", &ItemSettingsData::cubeScale, Key{"CubeScale"})
        .Member("cubeColor", &ItemSettingsData::cubeColor, Key{"CubeColor"})
        .Member("tags", &ItemSettingsData::tags, Key{"Tags"});
}

void AudioPlayerData::Describe(Contract<AudioPlayerData>& contract)
{
    // The Key here is "AudioPath" although the field is audioShortPath. The two names are
    // separate, so a change to one must not be carried over to the other unthinkingly.
    contract.Name("AudioPlayer")
        .Base<ItemComponentData>()
        .Member("transformOffset", &AudioPlayerData::transformOffset, Key{"TransformOffset"})
        .Member("audioShortPath", &AudioPlayerData::audioShortPath, Key{"AudioPath"})
        .Member("loop", &AudioPlayerData::loop, Key{"Loop"})
        .Member("volume", &AudioPlayerData::volume, Key{"Volume"})
        .Member("spatializeAudio", &AudioPlayerData::spatializeAudio, Key{"SpatializeAudio"})
        .Member("minDistance", &AudioPlayerData::minDistance, Key{"MinDistance"})
        .Member("maxDistance", &AudioPlayerData::maxDistance, Key{"MaxDistance"});
}

void DecalData::Describe(Contract<DecalData>& contract)
{
    // As with the audio path, materialShortPath goes by a shorter Key, "MaterialPath".
    contract.Name("Decal")
        .Base<ItemComponentData>()
        .Member("transformOffset", &DecalData::transformOffset, Key{"TransformOffset"})
        .Member("materialShortPath", &DecalData::materialShortPath, Key{"MaterialPath"})
        .Member("drawDistance", &DecalData::drawDistance, Key{"DrawDistance"})
        .Member("startFade", &DecalData::startFade, Key{"StartFade"})
        .Member("opacity", &DecalData::opacity, Key{"Opacity"})
        .Member("rotationSpeed", &DecalData::rotationSpeed, Key{"RotationSpeed"});
}

void CameraData::Describe(Contract<CameraData>& contract)
{
    // The settings of both projections are listed, whichever one orthographic picks.
    contract.Name("Camera")
        .Base<ItemComponentData>()
        .Member("orthographic", &CameraData::orthographic, Key{"Orthographic"})
        .Member("fieldOfView", &CameraData::fieldOfView, Key{"FieldOfView"})
        .Member("orthographicSize", &CameraData::orthographicSize, Key{"OrthographicSize"})
        .Member("clippingPlane", &CameraData::clippingPlane, Key{"ClippingPlane"});
}

// The one field is filled by GetData, which takes it from the scene object's name.
void TempPrefabData::Describe(Contract<TempPrefabData>& contract)
{
    contract.Name("TempPrefab").Base<ItemComponentData>().Member("prefab", &TempPrefabData::prefab, Key{"Prefab"});
}

void ShowStatus::Describe(Contract<ShowStatus>& contract)
{
    // No Base here, since this is a plain value and not a component. Extension hands the contract
    // extensionData apart from the named members.
    contract.Name("ShowStatus")
        .Member("temperature", &ShowStatus::temperature, Key{"Temperature"})
        .Member("wetness", &ShowStatus::wetness, Key{"Wetness"})
        .Member("power", &ShowStatus::power, Key{"Power"})
        .Member("scale", &ShowStatus::scale, Key{"Scale"})
        .Extension(&ShowStatus::extensionData);
}

}  // namespace Corvane::Tumbra2
