#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2::Camera {

/// The point that the camera follows. Its object stands where the ball is; two smoothed points trail it.
class CameraTarget final : public Behaviour {
public:
    float targetSpeed = 0;  ///< Metres a second.
    float targetSpeedClamped = 0;
    Vector3 realPos;
    Quaternion realRot;
    Vector3 smoothPositionTarget;  ///< Where the rig stands.
    Vector3 smoothRotationTarget;  ///< What the eye looks at. It trails half as far.
    float smoothT = 0.03f;         ///< The share of the way that the rig closes in a step.

    /// Once a step.
    void UpdateRealTrans(const Pose& pose);
    /// Without any trailing.
    void ForceUpdateTrans(const Pose& pose, bool initializeSpeed);
    /// Shifts everything, so that a teleport changes neither the speed nor the trailing.
    void Transfer(Vector3 delta);
    void CalculateSmooth();

private:
    void SetRealPose(const Pose& pose);
    void CalculateSpeed();

    Vector3 _oldRealPos;
};

}  // namespace Corvane::Tumbra2::Camera
