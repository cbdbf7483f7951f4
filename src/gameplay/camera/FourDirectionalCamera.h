#pragma once

#include "gameplay/camera/VirtualCameraBase.h"

namespace Corvane::Tumbra2::Camera {

/// The usual view: from behind and above, along one of four directions. The touch buttons steer relative to it.
class FourDirectionalCamera final : public VirtualCameraBase {
public:
    CameraDirection cameraDirection = CameraDirection::North;
    Vector3 setOffset{0, 3.5f, -4.25f};  ///< Where the eye drifts to, in the rig's frame.
    Vector3 maxCameraUpOffset{0, 7, 0};  ///< How far the overlook raises the rig.
    float offsetLerpValue = 0.993f;      ///< The share of the eye's old offset that a step keeps.

    void SyncCamera() override;
    void GetInput() override;
    Vector3 GetMoveDirection() const override;
    void FovChange() override;
    void OnSwitchToCamera(CameraMode lastMode) override;
    void ForceSetCameraDirection(CameraDirection direction) override { SetCameraRotation(direction); }

    /// At once.
    void SetCameraRotation(CameraDirection direction);
    /// The steering turns at once, the picture over the next steps.
    void SetCameraRotationNotForce(CameraDirection direction);
    void SetCameraRotateTarget(bool isClockWise);
    void OnRotateCameraLeft() { SetCameraRotateTarget(true); }
    void OnRotateCameraRight() { SetCameraRotateTarget(false); }
    void StartCameraOffsetAnimation(Vector3 targetOffset) { setOffset = targetOffset; }
    /// Leaves the overlook at once.
    void SetCameraDown();

    static void Describe(Contract<FourDirectionalCamera>& contract);

private:
    void Start() override;

    Vector3 _lerpOffset = setOffset;
    Vector3 _offsetByVelocity;
    Vector3 _offset;  ///< The overlook's raise so far.
    bool _upOffset = false;

    // A press waits for the next step.
    void OnClockwiseButtonDown() { _clockwiseDown = true; }
    void OnAntiClockwiseButtonDown() { _antiClockwiseDown = true; }
    void OnOverlookButtonDown() { _overlookDown = true; }

    bool _overlookDown = false;
    bool _clockwiseDown = false;
    bool _antiClockwiseDown = false;
};

}  // namespace Corvane::Tumbra2::Camera
