/*
 * Describes the stored form of way points and of the paths that join them, with limits on the
 * numbers that drive the motion. A path can name its points and targets by text or by direct
 * references to items. After a path has been read, a hook raises the flags that tell that
 * references were given.
 */
#include "level/records/WayPathData.h"

#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<MoveType>& contract)
{
    // The names stand in the order of the enumerators, so a new kind has to be added at the same
    // place in both.
    contract.Name("MoveType").Values({"Speed", "Duration"});
}

void WayPointData::Describe(Contract<WayPointData>& contract)
{
    // A duration or a stay of 0 is within its limit, unlike a speed of 0.
    contract.Name("WayPoint")
        .Base<ItemComponentData>()
        .Member("transformOffset", &WayPointData::transformOffset, Key{"TransformOffset"})
        .Member("moveType", &WayPointData::moveType, Key{"MoveType"})
        .Member("moveSpeed", &WayPointData::moveSpeed, Key{"MoveSpeed"}, AboveZero)  // At 0 it never moves.
        .Member("moveDuration", &WayPointData::moveDuration, Key{"MoveDuration"}, NotBelowZero)
        .Member("stayTime", &WayPointData::stayTime, Key{"StayTime"}, NotBelowZero);
}

void WayPathData::Describe(Contract<WayPathData>& contract)
{
    // Two members are close in name: targetsID has the key "Targets", while targets holds the item
    // references and has no Key, like wayPointsItem and the force flags.
    contract.Name("WayPath")
        .Base<ItemComponentData>()
        .Member("wayPoints", &WayPathData::wayPoints, Key{"WayPoints"})
        .Member("forceSetWayPoints", &WayPathData::forceSetWayPoints)
        .Member("useLocalTransform", &WayPathData::useLocalTransform)
        .Member("wayPointsItem", &WayPathData::wayPointsItem)
        .Member("autoCollect", &WayPathData::autoCollect, Key{"AutoCollect"})
        .Member("useCurve", &WayPathData::useCurve, Key{"UseCurve"})
        .Member("closedPath", &WayPathData::closedPath, Key{"ClosedPath"})
        .Member("loop", &WayPathData::loop, Key{"Loop"})
        .Member("relativePosition", &WayPathData::relativePosition, Key{"RelativePosition"})
        .Member("relativeRotation", &WayPathData::relativeRotation, Key{"RelativeRotation"})
        .Member("alignTangent", &WayPathData::alignTangent, Key{"AlignTangent"})
        .Member("autoStart", &WayPathData::autoStart, Key{"AutoStart"})
        .Member("targetsID", &WayPathData::targetsID, Key{"Targets"})
        .Member("localTransforms", &WayPathData::localTransforms, Key{"LocalTransforms"})
        .Member("forceSetTargets", &WayPathData::forceSetTargets)
        .Member("targets", &WayPathData::targets)
        .AfterRead(&WayPathData::UseWhatIsGiven);
}

// Needs the lists already filled, hence its place in AfterRead. It only raises flags: two entries
// in wayPointsItem turn a false forceSetWayPoints into true, but an empty list leaves a true one
// as it was.
void WayPathData::UseWhatIsGiven()
{
    forceSetWayPoints |= !wayPointsItem.empty();
    forceSetTargets |= !targets.empty();
}

}  // namespace Corvane::Tumbra2
