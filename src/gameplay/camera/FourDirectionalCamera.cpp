/*
 * Views the ball from one of four fixed directions and turns between them by quarters. GetInput
 * uses up the button presses and picks the direction, and SyncCamera then eases the rig towards it
 * step by step. The direction also decides which way the movement buttons push. An overlook offset
 * raises the view for as long as rotation is allowed.
 */
#include "gameplay/camera/FourDirectionalCamera.h"

#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FreeCameras.h"
#include "gameplay/input/MobileInput.h"

namespace Corvane::Tumbra2::Camera {
namespace {

using Input::MobileInput;
using Button = MobileInput::ButtonType;

constexpr float FollowPerStep = 0.05f;
constexpr float OverlookPerStep = 0.04f;
constexpr float TurnPerSecond = 5;
// Ten degrees above the resting field of view move the eye 1 up and 0.3 forward.
constexpr Vector3 OffsetPerDegreeOfFov{0, 0.1f, 0.03f};

float HeldAxis(Button positive, Button negative)
{
    const MobileInput& buttons = *MobileInput::Instance();
    // Holding both buttons cancels out to 0.
    return static_cast<float>(buttons.GetButtonHold(positive) - buttons.GetButtonHold(negative));
}

}  // namespace

void FourDirectionalCamera::Start()
{
    MobileInput& buttons = *MobileInput::Instance();
    buttons.RegisterButtonDown(Button::Clockwise, this, [this] { OnClockwiseButtonDown(); });
    buttons.RegisterButtonDown(Button::AntiClockwise, this, [this] { OnAntiClockwiseButtonDown(); });
    buttons.RegisterButtonDown(Button::Overlook, this, [this] { OnOverlookButtonDown(); });
}

void FourDirectionalCamera::SyncCamera()
{
    Root().SetPosition(Target().smoothPositionTarget + _offset);
    // offsetLerpValue is the share of the old offset that is kept: at 0.9, a tenth of the way to
    // setOffset is closed each step.
    _lerpOffset = LerpUnclamped(setOffset, _lerpOffset, offsetLerpValue);
    // The part that depends on speed is added afterwards and not stored in _lerpOffset, so it
    // cannot pile up.
    Eye().SetLocalPosition(_lerpOffset + _offsetByVelocity);
    // The root has been placed already, so this takes effect in the next step.
    _offset = Lerp(_offset, _upOffset ? maxCameraUpOffset : Vector3(0), OverlookPerStep);
    // At 0.01 s a step, this closes 5 * 0.01 = 0.05 of the remaining turn.
    Root().SetRotation(Slerp(Root().Rotation(), targetAngel, TurnPerSecond * Time::FixedDeltaTime));
    // The eye is aimed once root and offsets are final, and its pose is taken last, for the
    // controller to blend.
    LookAtPlayer();
    TakeEyePose();
}

void FourDirectionalCamera::GetInput()
{
    const bool canRotate = CameraController::Instance()->isCanCameraRotate;
    // The exchange stands first so that a press made while rotation is barred is dropped. The
    // other way round it would turn the camera later.
    if (std::exchange(_clockwiseDown, false) && canRotate)
        OnRotateCameraLeft();
    if (std::exchange(_antiClockwiseDown, false) && canRotate)
        OnRotateCameraRight();
    if (std::exchange(_overlookDown, false))
        _upOffset = !_upOffset;
    // Losing the right to rotate also ends the overlook.
    _upOffset = _upOffset && canRotate;
}

Vector3 FourDirectionalCamera::GetMoveDirection() const
{
    // The order must match CameraDirection, which is the index.
    constexpr Vector3 Ahead[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    const Vector3 forward = At(Ahead, cameraDirection);
    // Facing North, forward is +z and right is +x. Two directions at once give a length of about
    // 1.41, as nothing is normalised here.
    return forward * HeldAxis(Button::Up, Button::Down) +
           glm::cross(Axis::Up, forward) * HeldAxis(Button::Right, Button::Left);
}

void FourDirectionalCamera::FovChange()
{
    VirtualCameraBase::FovChange();
    // Read after the base class has updated the field of view.
    _offsetByVelocity = OffsetPerDegreeOfFov * (fov - RestingFov);
}

void FourDirectionalCamera::OnSwitchToCamera(CameraMode lastMode)
{
    CameraController::ReleaseCursor();
    const auto* free = dynamic_cast<FreeCamera*>(&CameraController::Instance()->GetCamera(lastMode));
    // Coming from a free camera, the view snaps to the direction nearest to where the player was
    // looking. Otherwise the last direction is kept.
    SetCameraRotation(free ? FreeLookCamera::GetDirection(free->horizontalAngle) : cameraDirection);
    Target().smoothT = FollowPerStep;
}

void FourDirectionalCamera::SetCameraRotation(CameraDirection direction)
{
    // Also turns the root at once, where the gentler variant leaves the turn to SyncCamera.
    SetCameraRotationNotForce(direction);
    Root().SetRotation(targetAngel);
}

void FourDirectionalCamera::SetCameraRotationNotForce(CameraDirection direction)
{
    cameraDirection = direction;
    targetAngel = Yaw(GetCameraAngleWithDirection(direction));
}

void FourDirectionalCamera::SetCameraRotateTarget(bool isClockWise)
{
    // Adding 3 is one step back modulo 4, without going below zero. From North, clockwise gives 3,
    // East, and the other way gives 1, West.
    const int quarters = static_cast<int>(cameraDirection) + (isClockWise ? 3 : 1);
    SetCameraRotationNotForce(static_cast<CameraDirection>(quarters % 4));
}

void FourDirectionalCamera::SetCameraDown()
{
    _upOffset = false;
    // Clearing the offset drops the view at once instead of easing it down over many steps.
    _offset = {};
}

void FourDirectionalCamera::Describe(Contract<FourDirectionalCamera>& contract)
{
    contract.Member("setOffset", &FourDirectionalCamera::setOffset)
        .Member("maxCameraUpOffset", &FourDirectionalCamera::maxCameraUpOffset)
        .Member("offsetLerpValue", &FourDirectionalCamera::offsetLerpValue)
        .Action("OnRotateCameraLeft", &FourDirectionalCamera::OnRotateCameraLeft)
        .Action("OnRotateCameraRight", &FourDirectionalCamera::OnRotateCameraRight);
}

}  // namespace Corvane::Tumbra2::Camera
