/*
 * Turns a yaw, a height and a zoom into the eye's pose for the modes that can face any way. On a
 * switch the yaw comes from the mode before, and from another free mode the height and zoom too.
 * Each sync then places the root, sets the eye in the root's frame and copies the eye's pose to
 * the mode's own object, in that order, because the eye's world pose depends on the root.
 */
#include "gameplay/camera/FreeCameras.h"

#include "engine/core/NumberText.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FourDirectionalCamera.h"

#include <cmath>
#include <map>

namespace Corvane::Tumbra2::Camera {

// Times the fixed step, this is the share of the remaining turn made in one step: with a step of
// 0.02 s it is 0.2, so a gap of 90 degrees shrinks to 72.
constexpr float TurnPerSecond = 10;
constexpr float SteepestPitch = 89;
constexpr float ZoomFovRange = 50;

void FreeCamera::OnSwitchToCamera(CameraMode lastMode)
{
    const VirtualCameraBase* last = &CameraController::Instance()->GetCamera(lastMode);
    // Stays 0 when the last mode is of neither kind below; the height and zoom then keep what this
    // mode had.
    horizontalAngle = 0;
    if (const auto* fixed = dynamic_cast<const FourDirectionalCamera*>(last)) {
        horizontalAngle = GetCameraAngleWithDirection(fixed->cameraDirection);
    } else if (const auto* other = dynamic_cast<const FreeCamera*>(last)) {
        horizontalAngle = other->horizontalAngle;
        verticalValue = other->verticalValue;
        zoomValue = other->zoomValue;
    }
    // The shown yaw starts at its goal, so the view does not swing round after the switch.
    _smoothAngle = horizontalAngle;
    Target().smoothT = _followPerStep;
}

void FreeCamera::ForceSetCameraDirection(CameraDirection direction)
{
    // Setting both angles leaves PlaceRoot nothing to smooth, so the turn is immediate.
    horizontalAngle = _smoothAngle = GetCameraAngleWithDirection(direction);
}

void FreeCamera::Start()
{
    // Divides in place, so a second run would shrink the values again. A free look scale of 1
    // becomes 0.2 here.
    horizontalSensitivity /= _sensitivityDivisors.x;
    verticalSensitivity /= _sensitivityDivisors.y;
    zoomSensitivity /= _sensitivityDivisors.z;
}

void FreeCamera::ControlFreeLookCam()
{
    if (!CameraController::Instance()->isCanCameraRotate)
        return;
    _horizontalLock = false;
    targetAngel = Yaw(horizontalAngle);
}

void FreeCamera::PlaceRoot()
{
    _smoothAngle = Lerp(_smoothAngle, horizontalAngle, TurnPerSecond * Time::FixedDeltaTime);
    Root().SetPose({Target().smoothPositionTarget, Yaw(_smoothAngle)});
}

void FreeLookCamera::SyncCamera()
{
    PlaceRoot();
    // Blends by height first and by zoom after. With both at 0.5 the eye sits at the average of
    // the four offsets.
    const Vector3 near = Lerp(freeLookCameraLowOffset, freeLookCameraHighOffset, verticalValue);
    const Vector3 far = Lerp(freeLookCameraFarLowOffset, freeLookCameraFarHighOffset, verticalValue);
    Eye().SetLocalPosition(Lerp(near, far, zoomValueSmooth));
    // Needs the eye's new position, since the rotation is taken from there towards the target.
    LookAtPlayer();
    TakeEyePose();
}

void FreeLookCamera::UpdateOnScreenshotMode(float newFov)
{
    ControlFreeLookCam();
    // Set directly, past the slow easing of FovChange.
    fov = newFov;
    SyncCamera();
}

CameraDirection FreeLookCamera::GetDirection(float originAngle)
{
    return CalculateDirection(Repeat(originAngle, 360));
}

float FreeLookCamera::GetLockedAngle(float originAngle)
{
    // 22.5 gives ceil(0), so 0, while 23 gives ceil(0.011), so 45. Rounding up after taking off a
    // half is what sends ties down.
    return std::ceil(originAngle / 45 - 0.5f) * 45;
}

float FreeLookCamera::GetPowerSensitiveByPercent(float percent)
{
    static std::map<float, float> sensitiveCache;
    // 60 percent gives 2 and 30 gives 0.25. The key is the exact float, and each new one is logged
    // once and stays in the map.
    const auto [entry, isNew] = sensitiveCache.try_emplace(percent, std::exp2((percent - 50) / 10));
    if (isNew)
        Log::Info("Create Power Cached: {}->{}", NumberText::General(percent), NumberText::General(entry->second));
    return entry->second;
}

Vector2 FreeLookCamera::GetIntersectionPoint(float theta)
{
    const Vector2 ray(std::cos(theta * DegreesToRadians), std::sin(theta * DegreesToRadians));
    // Dividing by the larger coordinate brings that one to 1 or -1: 30 degrees turns (0.866, 0.5)
    // into (1, 0.577). Sine and cosine are never both 0, so the divisor is not either.
    return ray / std::max(std::abs(ray.x), std::abs(ray.y));
}

void FreeLookCamera::Describe(Contract<FreeLookCamera>& contract)
{
    contract.Member("freeLookCameraHorizontalAngle", &FreeLookCamera::horizontalAngle)
        .Member("freeLookCameraVerticalValue", &FreeLookCamera::verticalValue)
        .Member("freeLookCameraZoomValue", &FreeLookCamera::zoomValue)
        .Member("freeLookCameraZoomValueSmooth", &FreeLookCamera::zoomValueSmooth)
        .Member("freeLookCameraHorizontalSensitivity", &FreeLookCamera::horizontalSensitivity)
        .Member("freeLookCameraVerticalSensitivity", &FreeLookCamera::verticalSensitivity)
        .Member("freeLookCameraZoomSensitivity", &FreeLookCamera::zoomSensitivity)
        .Member("freeLookCameraHorizontalInvert", &FreeLookCamera::freeLookCameraHorizontalInvert)
        .Member("freeLookCameraVerticalInvert", &FreeLookCamera::freeLookCameraVerticalInvert)
        .Member("freeLookCameraZoomInvert", &FreeLookCamera::freeLookCameraZoomInvert)
        .Member("freeLookCameraLowOffset", &FreeLookCamera::freeLookCameraLowOffset)
        .Member("freeLookCameraHighOffset", &FreeLookCamera::freeLookCameraHighOffset)
        .Member("freeLookCameraFarLowOffset", &FreeLookCamera::freeLookCameraFarLowOffset)
        .Member("freeLookCameraFarHighOffset", &FreeLookCamera::freeLookCameraFarHighOffset);
}

void FirstPersonCamera::Describe(Contract<FirstPersonCamera>& contract)
{
    contract.Member("firstPersonCameraHorizontalAngle", &FirstPersonCamera::horizontalAngle)
        .Member("firstPersonCameraVerticalValue", &FirstPersonCamera::verticalValue)
        .Member("firstPersonCameraZoomValue", &FirstPersonCamera::zoomValue)
        .Member("firstPersonCameraZoomValueSmooth", &FirstPersonCamera::zoomValueSmooth)
        .Member("firstPersonCameraHorizontalSensitivity", &FirstPersonCamera::horizontalSensitivity)
        .Member("firstPersonCameraVerticalSensitivity", &FirstPersonCamera::verticalSensitivity)
        .Member("firstPersonCameraZoomSensitivity", &FirstPersonCamera::zoomSensitivity)
        .Member("firstPersonCameraHeight", &FirstPersonCamera::firstPersonCameraHeight);
}

void FirstPersonCamera::SyncCamera()
{
    PlaceRoot();
    // 0 gives -89 degrees, 0.5 looks level and 1 gives 89. The blend has no clamp, so
    // verticalValue must stay within 0 and 1 to keep the view off the vertical.
    const float pitch = LerpUnclamped(-SteepestPitch, SteepestPitch, verticalValue);
    Eye().SetLocalPose({Axis::Up * firstPersonCameraHeight, AngleAxis(pitch, Axis::Right)});
    TakeEyePose();
}

void FirstPersonCamera::FovChange()
{
    // Zoom adds between -25 and 25 degrees, and EaseFovTo limits the sum: at speed 10 and zoom 0
    // it is 40, which is raised to 55.
    EaseFovTo(RestingFov + Target().targetSpeedClamped + (zoomValueSmooth - 0.5f) * ZoomFovRange);
}

}  // namespace Corvane::Tumbra2::Camera
