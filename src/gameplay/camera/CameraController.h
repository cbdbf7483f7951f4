#pragma once

#include "framework/Singleton.h"
#include "gameplay/camera/VirtualCameraBase.h"
#include "level/Services.h"
#include "physics/Services.h"

namespace Corvane::Engine {
class SceneCamera;
}

namespace Corvane::Tumbra2 {
class CustomCamera;
class Item;
}  // namespace Corvane::Tumbra2

namespace Corvane::Tumbra2::Camera {

class FourDirectionalCamera;

/// The camera rig. Once a step it lets the current mode follow the ball, and blends the modes into the picture.
class CameraController final : public Singleton<CameraController>, public CameraRig, public CameraPosition {
public:
    Ref<SceneCamera> cam;
    Ref<SceneObject> trans;              ///< The rig's root.
    Ref<SceneObject> virtualCamControl;  ///< The eye, a child of the root.
    Ref<CameraTarget> cameraTarget;
    std::vector<Ref<VirtualCameraBase>> virtualCameras;  ///< In the order of `CameraMode`.
    Curve fadeCurve = Curve::Linear(0, 0, 1, 1);
    int mask1 = ~0;  ///< The layers that are drawn.
    int mask2 = ~0;  ///< Those in the first-person mode.

    CameraMode cameraMode = CameraMode::FourDirectional;
    bool isPaused = false;
    bool enableFollow = true;
    bool dontSyncUntilNextPhysicsFrame = false;
    bool isCanCameraRotate = false;
    bool isCameraIsFollowPlayer = true;
    Ref<Item> notPlayerItem;
    std::string notPlayerItemDisplayName;

    /// In a player's map, an item may take over the picture.
    bool useCustomCamera = false;
    Ref<CustomCamera> customCamera;

    CallbackList<CameraMode> onCameraModeChanged;

    /// Blends over `duration` seconds of unscaled time.
    void SwitchCameraMode(CameraMode targetMode, float duration = 5);
    VirtualCameraBase& GetCurrentCamera() const { return *_currentVirtualCam; }
    VirtualCameraBase& GetCamera(CameraMode mode) const { return *At(virtualCameras, mode, "cameraMode"); }
    /// Null in the other modes.
    FourDirectionalCamera* CurrentFourDirectional() const;
    Vector3 GetMoveDirection() const override { return _currentVirtualCam->GetMoveDirection(); }

    /// Follows that item, or with null the ball again.
    void SetCameraTarget(Item* target, const std::string& displayName);
    void TransferCamera(Vector3 delta) const { cameraTarget->Transfer(delta); }

    Vector3 TargetPosition() const override { return cameraTarget->smoothPositionTarget; }
    Vector3 VirtualCameraPosition() const override { return virtualCamControl->transform.Position(); }
    const SceneCamera& ViewCamera() const override { return *cam; }

    void OnPhysicsUpdate() override;
    void UpdateCameraStatus();
    void UpdateOnScreenshotMode(float fov);
    void SetCameraViewDistance(float distance);
    float GetCameraViewDistance() const;

    /// Locks and hides the cursor, unless the mode is the four-directional one.
    void CaptureCursorIfFree() const;
    static void ReleaseCursor();

    static void Describe(Contract<CameraController>& contract);

private:
    void Start() override;
    void Follow();
    void ShowCustomCamera();
    void Show(const Pose& pose, float fov);
    Task<> FadeCamera(CameraMode targetMode, float duration);
    void ShiftWeights(float share);

    Ref<VirtualCameraBase> _currentVirtualCam;
};

}  // namespace Corvane::Tumbra2::Camera
