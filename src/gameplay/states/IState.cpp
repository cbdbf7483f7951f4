/*
 * Holds the steps that several states share: restoring time, feeding and resetting the camera, and
 * the spawn effect. They store nothing in the state itself, but work on the level manager and on
 * the single camera rig and spawner, which must exist by then.
 */
#include "gameplay/states/IState.h"

#include "gameplay/LevelManager.h"
#include "gameplay/LevelSettings.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FourDirectionalCamera.h"
#include "gameplay/effects/Feedback.h"
#include "level/items/Item.h"

namespace Corvane::Tumbra2 {

using Camera::CameraController;

void IState::RestoreTimeScale() const
{
    // The engine's scale and the manager's own value are set together, so that they agree.
    Time::SetScale(1);
    _manager.customTimeScale = 1;
}

void IState::FeedCameraTarget()
{
    Guard("the camera's feed", [] {
        CameraController& rig = *CameraController::Instance();
        // The ball comes first, then the item. If the camera follows neither, the target gets no
        // new pose.
        if (rig.isCameraIsFollowPlayer)
            rig.cameraTarget->UpdateRealTrans(PlayerSpawner::Instance()->currentPlayerBall->GetTransform().WorldPose());
        else if (rig.notPlayerItem)
            rig.cameraTarget->UpdateRealTrans(rig.notPlayerItem->GetTransform().WorldPose());
    });
}

void IState::FeedCameraTargetIfPresent()
{
    const CameraController& rig = *CameraController::Instance();
    // A missing ball matters only while the camera follows the ball: an item is still fed when
    // there is none.
    if (rig.enableFollow && (!rig.isCameraIsFollowPlayer || PlayerSpawner::Instance()->currentPlayerBall))
        FeedCameraTarget();
}

void IState::ResetCamera() const
{
    CameraController& rig = *CameraController::Instance();
    rig.CaptureCursorIfFree();
    // Only the four-directional camera takes this offset; when the current camera is of another
    // kind, the pointer is null and the step is skipped.
    if (Camera::FourDirectionalCamera* camera = rig.CurrentFourDirectional())
        camera->setOffset = LevelSettings::CameraOffset();
    rig.isCanCameraRotate = true;
    rig.cameraTarget->ForceUpdateTrans(_manager.RebirthPose(), true);
    rig.GetCamera(rig.cameraMode).ForceSetCameraDirection(_manager.rebirthDirection);
    rig.GetCamera(rig.cameraMode).OnLevelStart();
}

void IState::PlaySpawnEffect(const Pose& pose) const
{
    Feedback::ShowEffect(VFXType::SpawnPlayerParticle, pose);
    Feedback::PlayFlat(_manager.spawnPlayerClip);
}

}  // namespace Corvane::Tumbra2
