#pragma once

#include "gameplay/scenery/CullingGroupManager.h"

namespace Corvane::Tumbra2 {

// Marks that a level may carry. None of them does anything.

class AppendPlatform final : public Behaviour {};
class CustomRenderCamera final : public Behaviour {};
class DistanceAffectSnow final : public Behaviour {};
class LavaMeshColoringSource final : public Behaviour {};
class DisableSnowTrack final : public Behaviour {};
class CullingSnowTrackDistanceCheck final : public Behaviour {};

class CullingSnowTrack final : public CullingItem {
    void AddToGroup() override {}
};

}  // namespace Corvane::Tumbra2
