/*
 * Applies the records of the small components: settings, sound, decal, camera viewpoint and
 * script. The sound player and the decal each work on a child object that must exist before the
 * record is applied, so they ensure it first. The decal also joins the loader's update list to
 * keep turning, and leaves it when the item is destroyed. The camera and the script build no
 * object; one answers with its current state and the other keeps text.
 */
#include "level/components/SmallComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/resources/Material.h"
#include "framework/utility/Helpers.h"
#include "level/loader/TMSXLoader.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {
namespace {

constexpr const char* FallbackDecalMaterial = "Ref/CorvaneDecal 15";
constexpr std::string_view ScriptExtension = ".js";

}  // namespace

bool ItemSettings::LinkData(const SceneObjectComponent* record)
{
    const ItemSettingsData defaults;
    // A null record is replaced by a default one before the base class sees it, so an item without
    // settings is linked like any other.
    return ItemComponentOf::LinkData(record ? record : &defaults);
}

void AudioPlayer::GetNeededComponents()
{
    audioSource = EnsureChild(audioPlayerGo, "AudioSource").FindOrAdd<AudioSource>();
    // The child must not start by itself when it is enabled. Together with the stop below, this
    // means that applying the record again silences a sound that is playing.
    audioSource->playOnEnable = false;
    Stop();
}

void AudioPlayer::ApplyData()
{
    GetNeededComponents();
    data.transformOffset.ApplyToTransform(audioPlayerGo->transform, true);
    audioSource->loop = data.loop;
    audioSource->volume = data.volume;
    audioSource->pitch = 1;
    audioSource->isPositional = data.spatializeAudio;
    audioSource->minDistance = data.minDistance;
    audioSource->maxDistance = data.maxDistance;
    audioSource->clip = CustomMapAssetManager::Instance()->GetAudio(data.audioShortPath);
}

void AudioPlayer::Play()
{
    audioSource->Play();
}

void AudioPlayer::Pause()
{
    audioSource->Pause();
}

void AudioPlayer::Stop()
{
    audioSource->Stop();
}

void Decal::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    TMSXLoader::Instance()->updateActions.Add(this, &Decal::OnUpdate);
    time = 0;
}

void Decal::OnItemDestroy(bool)
{
    TMSXLoader::Instance()->updateActions.Remove(this);
}

void Decal::ApplyToDecal()
{
    GetNeededComponents();
    decalGo->SetActive(true);
    data.transformOffset.ApplyToTransform(decalGo->transform, true);
    // Has to follow the line above, which sets the record's rotation without the degrees turned so
    // far; otherwise a new apply would throw the decal back to its starting angle.
    Turn();
    // An empty path keeps the material already held; the fallback is loaded if there is none, or
    // if the path gave null.
    if (!data.materialShortPath.empty())
        material = CustomMapAssetManager::Instance()->GetMaterial(data.materialShortPath);
    if (!material)
        material = LoadResourcesUtil::LoadResources<Material>(FallbackDecalMaterial);
}

void Decal::OnUpdate()
{
    // Frames pass between the item's initialisation and the making of the object.
    if (data.rotationSpeed == 0 || !decalGo)
        return;
    time += Time::DeltaTime() * data.rotationSpeed;
    // Keeps the angle small while it grows: at 90 degrees per second a frame of 0.02 s adds 1.8,
    // so 359.5 becomes 361.3 and then 1.3, the same heading.
    if (time > 360)
        time -= 360;
    Turn();
}

void Decal::Turn()
{
    decalGo->transform.SetLocalRotation(FromEuler(Vector3(data.transformOffset.rot) + Vector3(0, 0, time)));
}

CustomCameraStatus CustomCamera::GetCustomCameraStatus() const
{
    return {GetTransform().Position(), GetTransform().Rotation(), data.orthographic,
            data.fieldOfView,          data.orthographicSize,     data.clippingPlane};
}

void Executor::ApplyData()
{
    const std::string& path = data.scriptShortPath;
    Log::Info("{} Apply script: {}", Object().name, path);

    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name. "scripts/door.js" gives "door.js", and the loop below leaves "door".
    scriptName = path.substr(path.rfind('/') + 1);
    for (std::size_t at = 0; (at = scriptName.find(ScriptExtension, at)) != std::string::npos;)
        scriptName.erase(at, ScriptExtension.size());

    // If this fails with an `Error`, it is logged and the item goes on; `scriptName` is already
    // new, while `scriptPreview` keeps its former text.
    try {
        const TME::TmsAsset& asset = CustomMapAssetManager::Instance()->assets.At(path);
        scriptPreview = Require(asset.DataAs<TME::AssetScriptData>()).code;
    } catch (const Error& error) {
        Log::Info("{}", ErrorText(error));
    }
}

}  // namespace Corvane::Tumbra2
