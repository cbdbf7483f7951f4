/*
 * Moves the targets of a path from way point to way point, one physics step at a time. Initialize
 * gathers targets and points and turns them into timed segments; StartMove then lets
 * OnPhysicsUpdate advance the clock, find the pose and drive the targets to it. The flags
 * _isStartMove and _isMoveEnd decide whether a step does anything, and _needInitPath asks for the
 * next segment.
 */
#include "level/paths/WayPath.h"

#include "engine/entities/DefaultWorld.h"
#include "framework/LifeEvents.h"
#include "level/Services.h"
#include "level/components/PhysicsObject.h"
#include "level/items/ItemDictionaryManager.h"
#include "physics/systems/AfterPhysicsUpdateSystem.h"

namespace Corvane::Tumbra2 {
namespace {

/// GUIDs that name nothing are left out.
std::vector<Ref<Item>> FindItemByGuid(const std::vector<std::string>& guids)
{
    std::vector<Ref<Item>> items;
    for (const std::string& guid : guids)
        if (Item* item = ItemDictionaryManager::GetItem(ItemDictionaryManager::GetIntIdFromGuid(guid)))
            items.emplace_back(item);
    return items;
}

bool HasBody(const Ref<PhysicsObject>& target)
{
    // The target lists are rebuilt only by GetTargets, so an entity can disappear between two
    // steps. Each use therefore asks again.
    return target && DefaultWorld::Entities().Exists(target->entity);
}

}  // namespace

void WayPath::Init(Item& baseItem)
{
    ItemComponent::Init(baseItem);
    if (data.useLocalTransform)
        return;
    AfterPhysicsUpdateSystem::RegisterAction(Object().name + "_WayPath", this, &WayPath::OnPhysicsUpdate);
    if (data.autoStart) {
        // A new life calls Stop, which also marks the movement as ended, so the StartMove from the
        // timer is accepted even if the last run was cut short.
        Service<LifeEvents>::Get().onLifeStart.Add(this, [this](bool) { Stop(); }, "OnLifeStart");
        Service<LevelFlow>::Get().onEnableTimer.Add(this, &WayPath::StartMove, "OnEnableTimer");
    }
    // The flag starts as false, and without this the first StartMove would be refused.
    _isMoveEnd = true;
}

void WayPath::Initialize()
{
    // Order matters: ClearVelocity works on the targets just found, and the durations are worked
    // out from the way points just found.
    GetTargets();
    GetWayPoints();
    ClearVelocity();
    CalculateWayPointsDuration();
    _isStartMove = false;
    _isMoveEnd = false;
    if (wayPoints.empty())
        return;
    _previousPose = {_points.front(), _pointsRotation.front()};
    SetEntitiesInitialize(_previousPose);
    Log::Info("Way Path {} Initialized!", item->id);
}

void WayPath::StartMove()
{
    if (!_isMoveEnd)
        return Log::Error("Not move end...");
    Initialize();
    _isStartMove = true;
    Log::Info("Start move: {}", Object().name);
}

void WayPath::Stop()
{
    Initialize();
    // Has to follow Initialize, which clears the flag; otherwise the next StartMove would be
    // refused.
    _isMoveEnd = true;
}

void WayPath::GetWayPoints()
{
    wayPoints.clear();
    for (const Ref<Item>& point : data.forceSetWayPoints ? data.wayPointsItem : FindItemByGuid(data.wayPoints))
        if (point && point->wayPoint)
            wayPoints.emplace_back(*point->wayPoint);
    Log::Info("Way Path Find WayPoint Count: {}", wayPoints.size());
}

void WayPath::GetTargets()
{
    _physicsObjects.clear();
    _otherItems.clear();
    for (const Ref<Item>& target : data.forceSetTargets ? data.targets : FindItemByGuid(data.targetsID)) {
        if (!target)
            continue;
        // An item with a static body goes into neither list and is not moved.
        if (!target->physicsObject)
            _otherItems.push_back(target);
        else if (target->physicsObject->data.physicsBodyType != PhysicsBodyType::Static)
            _physicsObjects.emplace_back(*target->physicsObject);
    }
    Log::Info("Way Path Find Target Item Count: Physics({})  Others({})", _physicsObjects.size(), _otherItems.size());
}

void WayPath::ClearVelocity()
{
    for (const Ref<PhysicsObject>& target : _physicsObjects)
        if (HasBody(target))
            target->ResetVelocity();
}

// Writes the transform of a body directly, so it jumps to the start instead of being driven there.
// Items without a body take the full pose, whatever the relative flags say.
void WayPath::SetEntitiesInitialize(const Pose& start)
{
    // What is relative keeps its offset. With both, nothing would be left to start from, so both are placed.
    const bool keepsPosition = data.relativePosition && !data.relativeRotation;
    const bool keepsRotation = data.relativeRotation && !data.relativePosition;
    for (const Ref<PhysicsObject>& target : _physicsObjects) {
        if (!HasBody(target))
            continue;
        auto& body = DefaultWorld::Entities().Edit<LocalTransform>(target->entity);
        body.position = keepsPosition ? body.position : start.position;
        body.rotation = keepsRotation ? body.rotation : start.rotation;
    }
    for (const Ref<Item>& target : _otherItems)
        target->SetTransformPositionAndRotation(start.position, start.rotation);
}

void WayPath::CalculateWayPointsDuration()
{
    // BeginNextSegment counts up before it reads, so -1 makes the first step begin segment 0.
    _currentPathIndex = -1;
    _needInitPath = true;
    _points.clear();
    _pointsRotation.clear();
    _segments.clear();
    for (const Ref<WayPoint>& point : wayPoints) {
        _points.push_back(point->GetTransform().Position());
        _pointsRotation.push_back(point->GetTransform().Rotation());
    }
    // A segment takes its timing from the way point where it begins. At a speed of 2, points 10
    // apart take 5 seconds. The length is read from _points, which must be filled before this
    // loop.
    for (int i = 0; i < SegmentCount(_points.size()); ++i) {
        const WayPointData& from = wayPoints[i]->data;
        const bool isTimed = from.moveType == MoveType::Duration;
        _segments.push_back({from.stayTime, isTimed ? from.moveDuration : GetPathLengthByIndex(i) / from.moveSpeed});
    }
}

void WayPath::OnPhysicsUpdate()
{
    if (_isMoveEnd || !_isStartMove || !Service<LevelFlow>::Get().IsPlaying())
        return;
    if (_needInitPath && !BeginNextSegment())
        return;

    _currentPathTimePass += Time::FixedDeltaTime;
    const Segment& segment = _segments[_currentPathIndex];
    // Negative during the stay: with a stay of 2 and a duration of 4, 1.5 seconds give -0.125 and
    // 3 seconds give 0.25.
    const float percent = (_currentPathTimePass - segment.stayTime) / segment.duration;
    if (!(percent > 0))  // A segment of no duration gives 0/0 as its stay ends.
        return;
    // The step that passes the end still places the targets exactly on it, through the clamp
    // below. The next step begins the new segment with its clock at 0, so time left over is not
    // carried on.
    _needInitPath = percent > 1;

    const Place place = GetVectorBySepPercent(_currentPathIndex, Clamp01(percent));
    const Quaternion rotation =
        data.alignTangent ? FromToRotation(Axis::Forward, Normalized(place.tangent)) : place.rotation;
    DriveTargetsTo({place.position, rotation});
}

/// False at the end of the path.
bool WayPath::BeginNextSegment()
{
    // Bodies would otherwise coast on through the stay, or past the end of the path.
    ClearVelocity();
    _needInitPath = false;
    _currentPathTimePass = 0;
    if (++_currentPathIndex >= std::ssize(_segments)) {
        _currentPathIndex = 0;
        // A loop without segments must end as well, since the caller goes on to index _segments.
        _isMoveEnd = !data.loop || _segments.empty();
    }
    return !_isMoveEnd;
}

void WayPath::DriveTargetsTo(const Pose& target)
{
    for (const Ref<PhysicsObject>& body : _physicsObjects) {
        if (!HasBody(body))
            continue;
        const auto& now = DefaultWorld::Entities().Get<LocalTransform>(body->entity);
        // A relative target gets only the step of the path. With the path going from 2 to 3 and a
        // body at 7, the span is 2 to 3 and the offset survives; an absolute one gets 7 to 3.
        const Pose from{data.relativePosition ? _previousPose.position : now.position,
                        data.relativeRotation ? _previousPose.rotation : now.rotation};
        body->MoveBetween(from, target);
    }
    for (const Ref<Item>& other : _otherItems)
        if (other)
            other->SetTransformPositionAndRotation(target.position, target.rotation);
    // Updated last, because the relative bodies above still need the pose of the step before.
    _previousPose = target;
}

}  // namespace Corvane::Tumbra2
