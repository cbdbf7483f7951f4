/*
 * Applies the settings of an item link to a jump box or to a custom ball station. The box takes
 * its value at once, while the station waits until the map's custom balls are collected and is
 * then given its name, materials and light.
 */
#include "gameplay/mechanisms/LinkedMechanisms.h"

#include "engine/render/objects/LightSource.h"
#include "engine/render/objects/MeshRenderer.h"
#include "gameplay/mechanisms/machines/Jumpers.h"
#include "gameplay/mechanisms/stations/Switcher.h"
#include "level/maps/CustomMapAssetManager.h"
#include "level/maps/settings/CustomMapSceneSettings.h"

namespace Corvane::Tumbra2 {

// Material slots of a station.
constexpr int GlowSlot = 1;
// Slots count from zero, so this is the model's third material and the glow its second.
constexpr int BallSlot = 2;

void ItemLinkJumpBox::ApplySettings(const LinkSettings& settings)
{
    // Without a float under "Value" the box keeps the value it has.
    if (const float* value = Find<float>(settings, "Value"))
        Object().Get<JumpBox>().value = *value;
}

void ItemLinkCustomSwitcher::ApplySettings(const LinkSettings& settings)
{
    // The name is copied into the callback, which runs later and cannot count on `settings` still
    // being there.
    if (const auto* name = Find<std::string>(settings, "CustomBallName"))
        CustomMapSceneSettings::Instance()->onCollectCustomBalls.Add(this,
                                                                     [this, name = *name] { DressStation(name); });
}

void ItemLinkCustomSwitcher::DressStation(const std::string& ballName)
{
    const CustomBallDetail* ball = CustomMapSceneSettings::Instance()->customBalls.Find(ballName);
    if (!ball)
        return;
    // The station heard of the balls first, when it had no name yet, and has hidden itself.
    CustomBallSwitcher& station = Require(Object().FindBelow<CustomBallSwitcher>(Inactive::Include));
    MeshRenderer& model = Require(Object().FindBelow<MeshRenderer>(Inactive::Include));
    LightSource& light = Require(Object().FindBelow<LightSource>(Inactive::Include));

    station.ballName = ballName;
    model.OwnMaterial(GlowSlot).SetColor("_TintColor",
                                         ColorRGBA::Multiply(ball->switcherGlowColor, ball->switcherGlowIntensity));
    At(model.materials, BallSlot, "slot") = CustomMapAssetManager::Instance()->GetMaterial(ball->switcherMaterial);
    light.color = ball->switcherLightColor;
    light.intensity = ball->switcherLightIntensity;
    // Shown last, when its name and look are already in place.
    station.Object().SetActive(true);
}

}  // namespace Corvane::Tumbra2
