/*
 * Draws pillars solid, partly transparent or not at all, by their distance from the camera. Each
 * pillar registers itself when it starts; the manager then walks its list every frame, sorts the
 * distance into a band and changes the renderer to suit. The status kept on the pillar tells
 * whether its band is already set up, so a pillar that stays solid or hidden costs only the
 * distance check.
 */
#include "gameplay/scenery/PillarFadeIn.h"

#include "engine/render/objects/SceneCamera.h"
#include "gameplay/camera/CameraController.h"

namespace Corvane::Tumbra2 {

namespace {

using enum PillarFadeIn::StatusEnum;

void SetOpacity(MeshRenderer& renderer, float opacity)
{
    // Slots 0 and 2 are a little darker than slot 1, and all three share one alpha, so a fading
    // pillar needs three material slots.
    for (int slot = 0; const float shade : {0.85f, 1.0f, 0.85f})
        renderer.OwnMaterial(slot++).SetColor("_AlbedoColor", {shade, shade, shade, opacity});
}

}  // namespace

void PillarFadeIn::Start()
{
    PillarFadeInManager::Instance()->RegisterPillar(*this);
}

void PillarFadeInManager::Update()
{
    const Vector3 camera = Camera::CameraController::Instance()->cam->GetTransform().Position();
    for (const Ref<PillarFadeIn>& pillar : _pillars) {
        const auto [status, t] = CheckStatus(pillar->GetTransform().Position(), camera);
        // A pillar begins as Show, so one that is near from the start keeps its own materials
        // until it has left that band and come back.
        if (status == FadeIn)
            SetPillarFadeIn(*pillar, t);
        else if (status == Show && pillar->status != Show)
            SetPillarShow(*pillar);
        else if (status == Off && pillar->status != Off)
            SetPillarOff(*pillar);
    }
}

PillarFadeInManager::Check PillarFadeInManager::CheckStatus(Vector3 pillarPosition, Vector3 cameraPosition) const
{
    const float away = glm::distance(pillarPosition, cameraPosition);
    // The near bound is tested first. If both bounds are equal, there is no fading band and the
    // division by their difference is not reached.
    if (away <= distance.x)
        return {Show, 0};
    if (away >= distance.y)
        return {Off, 0};
    // The far bound goes first so that the result rises as the camera comes nearer: with 35 and
    // 55, a pillar 50 away gets (50 - 55) / (35 - 55) = 0.25.
    return {FadeIn, InverseLerp(distance.y, distance.x, away)};
}

void PillarFadeInManager::SetPillarFadeIn(PillarFadeIn& pillar, float t) const
{
    auto& renderer = pillar.Object().Get<MeshRenderer>();
    if (std::exchange(pillar.status, FadeIn) != FadeIn) {
        renderer.SetEnabled(true);
        renderer.materials = pillarFadeInMats;
    }
    SetOpacity(renderer, t);
}

void PillarFadeInManager::SetPillarShow(PillarFadeIn& pillar) const
{
    auto& renderer = pillar.Object().Get<MeshRenderer>();
    // A camera that jumps past the fading band brings a pillar here straight from Off, with its
    // renderer still disabled.
    renderer.SetEnabled(true);
    renderer.materials = pillarMats;
    pillar.status = Show;
}

void PillarFadeInManager::SetPillarOff(PillarFadeIn& pillar)
{
    pillar.Object().Get<MeshRenderer>().SetEnabled(false);
    pillar.status = Off;
}

void PillarFadeInManager::Describe(Contract<PillarFadeInManager>& contract)
{
    contract.Member("distance", &PillarFadeInManager::distance)
        .Member("pillarMats", &PillarFadeInManager::pillarMats)
        .Member("pillarFadeInMats", &PillarFadeInManager::pillarFadeInMats);
}

}  // namespace Corvane::Tumbra2
