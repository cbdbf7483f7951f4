#include "gameplay/scenery/PillarFadeIn.h"

#include "engine/render/SceneCamera.h"
#include "gameplay/camera/CameraController.h"

namespace Corvane::Tumbra2 {

namespace {

using enum PillarFadeIn::StatusEnum;

void SetOpacity(MeshRenderer& renderer, float opacity)
{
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
        const float away = glm::distance(pillar->GetTransform().Position(), camera);
        SetStatus(*pillar, away <= distance.x ? Show : away >= distance.y ? Off : FadeIn);
        if (pillar->status == FadeIn)
            SetOpacity(pillar->Object().Get<MeshRenderer>(), InverseLerp(distance.y, distance.x, away));
    }
}

void PillarFadeInManager::SetStatus(PillarFadeIn& pillar, PillarFadeIn::StatusEnum status) const
{
    if (status == std::exchange(pillar.status, status))
        return;
    auto& renderer = pillar.Object().Get<MeshRenderer>();
    renderer.SetEnabled(status != Off);
    if (status != Off)
        renderer.materials = status == Show ? pillarMats : pillarFadeInMats;
}

void PillarFadeInManager::Describe(Contract<PillarFadeInManager>& contract)
{
    contract.Member("distance", &PillarFadeInManager::distance)
        .Member("pillarMats", &PillarFadeInManager::pillarMats)
        .Member("pillarFadeInMats", &PillarFadeInManager::pillarFadeInMats);
}

}  // namespace Corvane::Tumbra2
