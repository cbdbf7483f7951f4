#pragma once

#include "level/items/ItemComponent.h"
#include "level/records/WayPathData.h"

#include <span>

namespace Corvane::Tumbra2 {

class PhysicsObject;

/// Marks its item as a point of a path.
class WayPoint final : public ItemComponentOf<SceneObjectComponentType::WayPoint, WayPointData> {};

/// Places along a path, one for each parameter, in the space of the way points' parent.
struct PathSamples {
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    std::vector<float> scales;
    std::vector<float> evaluatedValues;  ///< The parameters, clamped.
    float length = 0;                    ///< 0 unless the parameters run from 0 to 1.
};

/// Drives its targets along way points while the level is played, and gives roads their course.
class WayPath final : public ItemComponentOf<SceneObjectComponentType::WayPath, WayPathData> {
public:
    struct Place {
        Vector3 position;
        Vector3 tangent;  ///< Of no particular length.
        Quaternion rotation;
    };

    std::vector<Ref<WayPoint>> wayPoints;

    void Init(Item& baseItem) override;
    void ResetApply(bool) override { Stop(); }

    /// Takes the way points as they now stand, and puts the targets on the first.
    void Initialize();
    /// From the first way point. Refused until the last movement has ended or was stopped.
    void StartMove();
    /// Bodies keep the velocity of the last step.
    void Pause() { _isStartMove = false; }
    void Resume() { _isStartMove = true; }
    /// Puts the targets back, ready to start.
    void Stop();

    /// Whether it can be sampled.
    bool Available();
    /// Samples it at these fractions of the whole path. Throws when it has fewer than two points.
    PathSamples Evaluate(std::span<const float> t);
    /// Logs eleven samples.
    void EvaluateTest();

    /// In the world, on the path as it was last initialised: at a fraction of one segment, or of the whole.
    Place GetVectorBySepPercent(int pathIndex, float percent) const;
    Place GetVectorByPercent(float percent) const;
    /// From point to point, also where the path is curved.
    float GetPathLengthByIndex(int pathIndex) const;

private:
    struct Segment {
        float stayTime;
        float duration;
    };

    void GetWayPoints();
    void GetTargets();
    void ClearVelocity();
    void SetEntitiesInitialize(const Pose& start);
    void CalculateWayPointsDuration();

    void OnPhysicsUpdate();
    bool BeginNextSegment();
    void DriveTargetsTo(const Pose& target);

    std::vector<Trans> PointsToSample();
    int SegmentCount(std::size_t pointCount) const;
    Vector3 PointAt(std::span<const Vector3> points, int index, float t) const;
    float ScaleAt(std::span<const float> scales, int index, float t) const;

    bool _isStartMove = false;
    bool _isMoveEnd = false;
    bool _needInitPath = false;  ///< The next step begins the next segment.
    int _currentPathIndex = 0;
    float _currentPathTimePass = 0;  ///< Seconds on this segment, its stay included.
    Pose _previousPose;

    std::vector<Ref<PhysicsObject>> _physicsObjects;
    std::vector<Ref<Item>> _otherItems;
    std::vector<Vector3> _points;
    std::vector<Quaternion> _pointsRotation;
    std::vector<Segment> _segments;
};

}  // namespace Corvane::Tumbra2
