/*
 * Gives the current four-directional camera the zone's offset when the ball enters, and the
 * level's own offset when it leaves.
 */
#include "gameplay/mechanisms/course/CameraOffsetTrigger.h"

#include "gameplay/LevelSettings.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FourDirectionalCamera.h"

namespace Corvane::Tumbra2 {

namespace {

void SetOffset(Vector3 offset)
{
    // With no such camera in use the change is dropped, not kept for later.
    if (Camera::FourDirectionalCamera* camera = Camera::CameraController::Instance()->CurrentFourDirectional())
        camera->setOffset = offset;
}

}  // namespace

void CameraOffsetTrigger::ExecuteOnTriggerEnter(const TriggerEvent&)
{
    SetOffset(targetOffset);
}

void CameraOffsetTrigger::ExecuteOnTriggerExit(const TriggerEvent&)
{
    // Read from the level, so nothing has to be remembered on entry.
    SetOffset(LevelSettings::CameraOffset());
}

void CameraOffsetTrigger::Describe(Contract<CameraOffsetTrigger>& contract)
{
    contract.Member("targetOffset", &CameraOffsetTrigger::targetOffset);
}

}  // namespace Corvane::Tumbra2
