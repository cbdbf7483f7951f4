#pragma once

// The components that carry a record and build little or nothing.

#include "level/items/ItemComponent.h"
#include "level/records/ExecutorData.h"
#include "level/records/SmallRecords.h"

namespace Corvane::Engine {
class AudioSource;
class Material;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// Every initialised item has one.
class ItemSettings final : public ItemComponentOf<SceneObjectComponentType::Settings, ItemSettingsData> {
public:
    /// No record stands for a default one.
    bool LinkData(const SceneObjectComponent* record) override;
};

/// A sound source under the item. It is silent until it is played.
class AudioPlayer final : public ItemComponentOf<SceneObjectComponentType::AudioPlayer, AudioPlayerData> {
public:
    Ref<SceneObject> audioPlayerGo;
    Ref<AudioSource> audioSource;

    void GetNeededComponents() override;
    void ApplyData() override;

    void Play();
    void Pause();
    void Stop();
};

/// An object under the item that turns about its z axis, and the material that belongs on it.
class Decal final : public ItemComponentOf<SceneObjectComponentType::Decal, DecalData> {
public:
    Ref<SceneObject> decalGo;
    std::shared_ptr<Material> material;
    float time = 0;  ///< Degrees turned so far.

    void Init(Item& baseItem) override;
    void GetNeededComponents() override { EnsureChild(decalGo, "Decal"); }
    void ApplyData() override { ApplyToDecal(); }
    void OnItemDestroy(bool isRuntimeInstance) override;
    void ApplyToDecal();

private:
    void OnUpdate();
    void Turn();
};

struct CustomCameraStatus {
    Vector3 position;
    Quaternion rotation;
    bool orthographic = false;
    float fieldOfView = 0;
    float orthographicSize = 0;
    Float2 clippingPlane;  ///< Near and far.
};

/// A viewpoint that the camera rig can take.
class CustomCamera final : public ItemComponentOf<SceneObjectComponentType::Camera, CameraData> {
public:
    CustomCameraStatus GetCustomCameraStatus() const;
};

/// Keeps the name and the text of a level script. It does not run it.
class Executor final : public ItemComponentOf<SceneObjectComponentType::Executor, ExecutorData> {
public:
    std::string scriptPreview;
    std::string scriptName;

    void ApplyData() override;
};

}  // namespace Corvane::Tumbra2
