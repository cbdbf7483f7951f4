#pragma once

#include "engine/core/Ref.h"
#include "framework/values/Values.h"
#include "physics/records/ItemComponentData.h"

namespace Corvane::Tumbra2 {

class Item;

enum class MoveType { Speed, Duration };
void Describe(EnumContract<MoveType>& contract);

/// How the segment that begins at a way point is travelled.
struct WayPointData : ItemComponentData {
    Trans transformOffset = Trans::Identity();
    MoveType moveType = MoveType::Speed;
    float moveSpeed = 5;     ///< Metres per second.
    float moveDuration = 1;  ///< Seconds.
    float stayTime = 0;      ///< Seconds of waiting here first.

    static void Describe(Contract<WayPointData>& contract);
};

/// A path and the items that it moves. A scene names them by object, a player map by GUID.
struct WayPathData : ItemComponentData {
    std::vector<std::string> wayPoints;
    bool forceSetWayPoints = false;  ///< Set by authoring `wayPointsItem`.
    bool useLocalTransform = false;  ///< The points are `localTransforms`. Such a path shapes a road and moves nothing.
    std::vector<Ref<Item>> wayPointsItem;
    bool autoCollect = false;
    bool useCurve = false;
    bool closedPath = false;
    bool loop = false;
    bool relativePosition = false;  ///< Bodies keep their offset from the path.
    bool relativeRotation = false;
    bool alignTangent = false;
    bool autoStart = false;
    std::vector<std::string> targetsID;
    std::vector<Trans> localTransforms;
    bool forceSetTargets = false;  ///< Set by authoring `targets`.
    std::vector<Ref<Item>> targets;

    static void Describe(Contract<WayPathData>& contract);

private:
    void UseWhatIsGiven();
};

}  // namespace Corvane::Tumbra2
