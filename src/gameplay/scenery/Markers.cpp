/*
 * Ties the fields of four snow marks to the names in their contracts. Each function only fills the
 * contract it is given: it reads no instance, and nothing here acts on the snow.
 */
#include "gameplay/scenery/Markers.h"

namespace Corvane::Tumbra2 {

void DistanceAffectSnow::Describe(Contract<DistanceAffectSnow>& contract)
{
    contract.Member("transA", &DistanceAffectSnow::transA)
        .Member("transB", &DistanceAffectSnow::transB)
        .Member("snowOverlayMinMax", &DistanceAffectSnow::snowOverlayMinMax)
        .Member("volumeWeightMinMax", &DistanceAffectSnow::volumeWeightMinMax)
        .Member("snowParticleMinMax", &DistanceAffectSnow::snowParticleMinMax)
        .Member("remap", &DistanceAffectSnow::remap)
        .Member("snowyParticles", &DistanceAffectSnow::snowyParticles)
        .Member("volume", &DistanceAffectSnow::volume);
}

void DisableSnowTrack::Describe(Contract<DisableSnowTrack>& contract)
{
    contract.Member("meshRenderers", &DisableSnowTrack::meshRenderers);
}

void CullingSnowTrackDistanceCheck::Describe(Contract<CullingSnowTrackDistanceCheck>& contract)
{
    using Check = CullingSnowTrackDistanceCheck;
    // The names are plain strings, separate from the member pointers beside them, so renaming a
    // C++ field leaves its name in the contract as it was.
    contract.Member("cd", &Check::cd)
        .Member("closestPoint", &Check::closestPoint)
        .Member("distance", &Check::distance)
        .Member("cullingSnowTrack", &Check::cullingSnowTrack)
        .Member("collider", &Check::collider)
        .Member("enableCheck", &Check::enableCheck)
        .Member("cameraTransform", &Check::cameraTransform);
}

void CullingSnowTrack::Describe(Contract<CullingSnowTrack>& contract)
{
    // The base goes in first, because this mark derives from CullingItem, while the other three
    // derive straight from Behaviour. The members after it are only the ones this class adds.
    contract.Base<CullingItem>()
        .Member("meshRenderers", &CullingSnowTrack::meshRenderers)
        .Member("enableDistanceCheck", &CullingSnowTrack::enableDistanceCheck)
        .Member("distanceCheck", &CullingSnowTrack::distanceCheck);
}

}  // namespace Corvane::Tumbra2
