/*
 * Each apply first makes sure that the light object exists and then writes the record over it, so
 * applying again changes the same light instead of adding a second.
 */
#include "level/components/Light.h"

#include "engine/render/objects/LightSource.h"
#include "level/maps/CustomMapAssetManager.h"

namespace Corvane::Tumbra2 {
namespace {

/// By `LightType`.
constexpr LightShape Shapes[] = {LightShape::Point, LightShape::Spot, LightShape::Rectangle, LightShape::Disc};
/// By `ShadowQuality`, from `Low` on.
constexpr ShadowResolution Resolutions[] = {ShadowResolution::Low, ShadowResolution::Medium, ShadowResolution::High};

}  // namespace

void Light::GetNeededComponents()
{
    if (!lightGo)
        lightGo = Require(CustomMapAssetManager::Instance()->lightTemplate).Instantiate(&Object());
    light = lightGo->FindOrAdd<LightSource>();
}

void Light::ApplyData()
{
    GetNeededComponents();
    RefreshLight();
}

// Needs `GetNeededComponents` to have run, since it uses `lightGo` and `light` without a check.
void Light::RefreshLight()
{
    lightGo->SetActive(true);
    data.transformOffset.ApplyToTransform(lightGo->transform, true);

    const LightBase& chosen = data.Chosen();
    light->temperature = chosen.temperature;
    light->color = chosen.filter;
    light->intensity = chosen.intensity;
    light->range = chosen.range;

    light->shadows = chosen.shadowQuality == ShadowQuality::Off ? LightShadows::None : LightShadows::Soft;
    if (light->shadows == LightShadows::Soft) {
        light->shadowNearPlane = chosen.shadowNearClip;
        // The table has no entry for `Off`, hence the 1 taken away: `Low` reads entry 0 and `High`
        // entry 2. `Off` would give -1, but the test above keeps it out.
        light->shadowResolution = At(Resolutions, static_cast<int>(chosen.shadowQuality) - 1, "shadowQuality");
    }

    light->shape = At(Shapes, data.lightType, "lightType");
    if (data.lightType == LightType::CircleArea)
        light->areaSize = {data.circleAreaLight.radius, 1};
}

}  // namespace Corvane::Tumbra2
