#pragma once

// The records of the components that build little or nothing.

#include "engine/scene/SceneObject.h"
#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

struct ItemSettingsData : ItemComponentData {
    bool asTemplate = false;
    std::string templateName;
    bool showCube = false;  ///< The map editor's marker.
    Float3 cubePosition;
    Float3 cubeRotation;
    Float3 cubeScale{1, 1, 1};
    ColorRGBA cubeColor = ColorRGBA::White;
    std::vector<std::string> tags;

    static void Describe(Contract<ItemSettingsData>& contract);
};

struct AudioPlayerData : ItemComponentData {
    Trans transformOffset = Trans::Identity();
    std::string audioShortPath;
    bool loop = false;
    float volume = 1;
    bool spatializeAudio = false;
    float minDistance = 5;   ///< Full volume within it.
    float maxDistance = 20;  ///< Silent beyond it.

    static void Describe(Contract<AudioPlayerData>& contract);
};

struct DecalData : ItemComponentData {
    Trans transformOffset = Trans::Identity();
    std::string materialShortPath;
    float drawDistance = 50;
    float startFade = 0.8f;
    float opacity = 1;
    float rotationSpeed = 0;  ///< Degrees per second, about z.

    static void Describe(Contract<DecalData>& contract);
};

struct CameraData : ItemComponentData {
    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical.
    float orthographicSize = 5;  ///< Half the height of the view.
    Float2 clippingPlane{0.3f, 1000};

    static void Describe(Contract<CameraData>& contract);
};

/// Names a template. It belongs to no kind of component.
struct TempPrefabData : ItemComponentData {
    std::string prefab;

    void GetData(const SceneObject& object) { prefab = object.name; }
    static void Describe(Contract<TempPrefabData>& contract);
};

/// Which of a ball's gauges are shown.
struct ShowStatus {
    bool temperature = false;
    bool wetness = false;
    bool power = false;
    bool scale = false;
    ExtensionData extensionData;

    static void Describe(Contract<ShowStatus>& contract);
};

}  // namespace Corvane::Tumbra2
