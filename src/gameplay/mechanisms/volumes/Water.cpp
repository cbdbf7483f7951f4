/*
 * Represents water with two triggers: a thin slab tagged as the surface, and the full box carrying
 * density, kill and damage. They are created and condemned together.
 */
#include "gameplay/mechanisms/volumes/Water.h"

#include "engine/entities/DefaultWorld.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2 {

constexpr float SurfaceThickness = 0.1f;

void Water::ConvertToEntity()
{
    // The slab is placed by its centre, so moving it down by half its thickness puts its top at
    // the origin: it spans -0.1 to 0.
    surfaceTrigger = CreateTrigger({0, -SurfaceThickness / 2, 0}, {ScaledSize().x, SurfaceThickness, ScaledSize().z});
    DefaultWorld::Entities().Set(surfaceTrigger, WaterSurfaceTag{});
    volumeTrigger = CreateTrigger();
    DefaultWorld::Entities().Set(volumeTrigger, WaterData{waterDensity, kill, damage});
}

void Water::DestroyEntity()
{
    Condemn(surfaceTrigger);
    Condemn(volumeTrigger);
}

void Water::Describe(Contract<Water>& contract)
{
    contract.Base<BoxVolume>()
        .Member("waterDensity", &Water::waterDensity)
        .Member("kill", &Water::kill)
        .Member("damage", &Water::damage);
}

}  // namespace Corvane::Tumbra2
