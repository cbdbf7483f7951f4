#pragma once

#include "gameplay/camera/VirtualCameraBase.h"

namespace Corvane::Tumbra2::Camera {

/// What the two modes that may face any way share. No input reaches them: their angles come from the mode before and
/// from the level, and they do not steer the ball.
class FreeCamera : public VirtualCameraBase {
public:
    float horizontalAngle = 0;
    float verticalValue = 0.5f;  ///< 0 is the lowest view, 1 the highest.
    float zoomValue = 0.5f;
    float zoomValueSmooth = 0.5f;  ///< 0 is the nearest view, 1 the farthest.
    // Scales of the turning input, divided by the mode's own divisors when it starts. Kept for a level to set,
    // though no input reaches these modes.
    float horizontalSensitivity = 1;
    float verticalSensitivity = 1;
    float zoomSensitivity = 1;

    void GetInput() override { ControlFreeLookCam(); }
    Vector3 GetMoveDirection() const override { return {}; }
    void OnSwitchToCamera(CameraMode lastMode) override;
    void ForceSetCameraDirection(CameraDirection direction) override;
    void ControlFreeLookCam();

protected:
    FreeCamera(float followPerStep, Vector3 sensitivityDivisors)
        : _followPerStep(followPerStep), _sensitivityDivisors(sensitivityDivisors)
    {
    }

    void Start() override;
    void PlaceRoot();

private:
    float _followPerStep;
    Vector3 _sensitivityDivisors;  ///< Horizontal, vertical, zoom.
    float _smoothAngle = 0;
    bool _horizontalLock = false;
};

/// Orbits the ball, between four authored offsets.
class FreeLookCamera final : public FreeCamera {
public:
    // The test options panel's choice of push.
    static inline float fvGForce = 1.207f;
    static inline bool fvDForce = false;

    bool freeLookCameraHorizontalInvert = false;
    bool freeLookCameraVerticalInvert = false;
    bool freeLookCameraZoomInvert = false;
    Vector3 freeLookCameraLowOffset, freeLookCameraHighOffset;
    Vector3 freeLookCameraFarLowOffset, freeLookCameraFarHighOffset;

    FreeLookCamera() : FreeCamera(0.05f, {5, 1000, 100}) {}

    void SyncCamera() override;
    void UpdateOnScreenshotMode(float newFov);

    static CameraDirection GetDirection(float originAngle);
    /// The nearest multiple of 45 degrees; halfway between two, the lower one.
    static float GetLockedAngle(float originAngle);
    /// Doubles with every ten percent, and is 1 at fifty.
    static float GetPowerSensitiveByPercent(float percent);
    /// Where a ray from the centre at that angle leaves the square from (-1, -1) to (1, 1).
    static Vector2 GetIntersectionPoint(float theta);

    static void Describe(Contract<FreeLookCamera>& contract);
};

/// Looks out from just above the ball's centre.
class FirstPersonCamera final : public FreeCamera {
public:
    float firstPersonCameraHeight = 0.425f;

    FirstPersonCamera() : FreeCamera(0.2f, {5, 2000, 250}) {}

    void SyncCamera() override;
    void FovChange() override;

    static void Describe(Contract<FirstPersonCamera>& contract);
};

}  // namespace Corvane::Tumbra2::Camera
