#pragma once

#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "gameplay/scenery/CullingGroupManager.h"

namespace Corvane::Tumbra2 {

// Marks that a level may carry. None of them does anything; those with fields keep what a level wrote in them.

class AppendPlatform final : public Behaviour {};
class CustomRenderCamera final : public Behaviour {};
class LavaMeshColoringSource final : public Behaviour {};

/// Snow that would thicken between two points.
class DistanceAffectSnow final : public Behaviour {
public:
    Ref<SceneObject> transA, transB;
    Vector2 snowOverlayMinMax, volumeWeightMinMax, snowParticleMinMax;
    Curve remap = Curve::Linear(0, 0, 1, 1);
    std::vector<Ref<ParticleSystem>> snowyParticles;
    Ref<SceneObject> volume;  ///< The object of its post-processing volume.

    static void Describe(Contract<DistanceAffectSnow>& contract);
};

/// Models whose snow would keep the ball's track.
class DisableSnowTrack final : public Behaviour {
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;

    static void Describe(Contract<DisableSnowTrack>& contract);
};

class CullingSnowTrack;

/// Would tell a snow track how near the camera comes to its surface.
class CullingSnowTrackDistanceCheck final : public Behaviour {
public:
    float cd = 0.3f;  ///< Seconds between checks.
    Vector3 closestPoint;
    float distance = 0.3f;
    Ref<CullingSnowTrack> cullingSnowTrack;
    Ref<SceneObject> collider;  ///< The object of the surface.
    bool enableCheck = true;
    Ref<SceneObject> cameraTransform;

    static void Describe(Contract<CullingSnowTrackDistanceCheck>& contract);
};

/// A snow track that is never culled.
class CullingSnowTrack final : public CullingItem {
public:
    std::vector<Ref<MeshRenderer>> meshRenderers;
    bool enableDistanceCheck = false;
    Ref<CullingSnowTrackDistanceCheck> distanceCheck;

    static void Describe(Contract<CullingSnowTrack>& contract);

private:
    void AddToGroup() override {}
};

}  // namespace Corvane::Tumbra2
