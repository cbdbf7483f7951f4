#pragma once

#include "engine/render/objects/MeshRenderer.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2 {

/// A pillar under the road, which shows only near the camera.
class PillarFadeIn final : public Behaviour {
public:
    enum class StatusEnum { Off, FadeIn, Show };

    StatusEnum status = StatusEnum::Show;

private:
    void Start() override;
};

/// Shows, fades and hides the pillars by their distance.
class PillarFadeInManager final : public Singleton<PillarFadeInManager> {
public:
    Vector2 distance{35, 55};  ///< Solid up to the first, gone from the second.
    MaterialList pillarMats;
    MaterialList pillarFadeInMats;

    void RegisterPillar(PillarFadeIn& pillar) { _pillars.emplace_back(pillar); }
    void SetFadeInRange(Vector2 pillarFadeRange) { distance = pillarFadeRange; }

    static void Describe(Contract<PillarFadeInManager>& contract);

private:
    struct Check {
        PillarFadeIn::StatusEnum status;
        float t;  ///< How solid a fading pillar is, from 0 at the far distance to 1 at the near one.
    };

    void Update() override;
    Check CheckStatus(Vector3 pillarPosition, Vector3 cameraPosition) const;
    // Materials change only with the status; a fading pillar takes its alpha every frame.
    void SetPillarFadeIn(PillarFadeIn& pillar, float t) const;
    void SetPillarShow(PillarFadeIn& pillar) const;
    static void SetPillarOff(PillarFadeIn& pillar);

    std::vector<Ref<PillarFadeIn>> _pillars;
};

}  // namespace Corvane::Tumbra2
