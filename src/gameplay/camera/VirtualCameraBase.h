#pragma once

#include "gameplay/camera/CameraTarget.h"
#include "gameplay/camera/CameraTypes.h"

namespace Corvane::Tumbra2::Camera {

/// One camera mode. While it is current it places the rig's root and eye, and keeps the eye's pose on its own object,
/// from where the rig blends it into the picture.
class VirtualCameraBase : public Behaviour {
public:
    static constexpr float RestingFov = 55;

    float weight = 0;
    float fov = RestingFov;  ///< Vertical, in degrees.
    Quaternion targetAngel;  ///< The yaw that the mode aims at.

    virtual void OnLevelStart();
    virtual void SyncCamera() = 0;
    virtual void GetInput() = 0;
    /// Which way the player pushes the ball, in the world.
    virtual Vector3 GetMoveDirection() const = 0;
    /// The view widens with speed.
    virtual void FovChange();
    virtual void OnSwitchToCamera(CameraMode lastMode) = 0;
    virtual void ForceSetCameraDirection(CameraDirection direction) = 0;

protected:
    static CameraTarget& Target();
    static Transform& Root();
    static Transform& Eye();

    static void LookAtPlayer();
    void TakeEyePose() const;
    void EaseFovTo(float degrees);
};

}  // namespace Corvane::Tumbra2::Camera
