/*
 * Checks where the camera stands and looks while the level is played, in its three modes and
 * through turns, overlook and rebirth. Positions are measured from the ball, so a small drift of
 * the ball does not matter. Input goes in as scripted commands, and the tests look both shortly
 * after it, when the picture is still on its way, and after enough frames for it to settle. The
 * last test writes its own rig before the level is entered and checks the views and sensitivities
 * that come from it.
 */
#include "LevelPlay.h"
#include "engine/render/objects/MeshRenderer.h"
#include "engine/render/objects/SceneCamera.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/camera/FreeCameras.h"
#include "support/Near.h"

namespace Corvane::Tumbra2 {
namespace {

using Camera::CameraController;
using Testing::Near;

/// The camera has settled over a ball at rest on the first level's start.
class CameraPlay : public LevelPlay {
protected:
    void SetUp() override
    {
        Enter(1);
        Steps(600);
    }

    static CameraController& Rig() { return *CameraController::Instance(); }
    /// Seen from the ball.
    static Vector3 Eye() { return Rig().cam->GetTransform().Position() - Position(); }
};

TEST_F(CameraPlay, AQuarterTurnTurnsTheSteeringAtOnceAndThePictureAfterIt)
{
    EXPECT_TRUE(Near(Eye(), {0, 4.5f, -3.25f}, 0.1f));
    Do("tap AntiClockwise\npress Up\npress Right\nframes 1");
    // After the turn the camera looks along +X, so Up means +X and Right means -Z, and both
    // together give {1, 0, -1}. The steering has turned within one frame, while the eye is still
    // behind the ball on the Z axis.
    EXPECT_TRUE(Near(Rig().GetMoveDirection(), {1, 0, -1}));
    EXPECT_LT(Eye().z, -2);

    Do("release Up\nrelease Right\nframes 300");
    EXPECT_TRUE(Near(Eye(), {-3.25f, 4.5f, 0}, 0.2f));
    // The second press comes while the first turn is still running and must not be lost. Two
    // quarter turns take the eye from -3.25 to 3.25 on X.
    Do("key E\nframes 5\nkey E\nframes 300");
    EXPECT_TRUE(Near(Eye(), {3.25f, 4.5f, 0}, 0.2f));
}

TEST_F(CameraPlay, TheOverlookLastsUntilTheNextPressOrTheNextLife)
{
    Do("tap Overlook\nframes 200");
    EXPECT_NEAR(Eye().y, 11.5f, 0.1f);
    Do("tap Overlook\nframes 200");
    EXPECT_NEAR(Eye().y, 4.5f, 0.1f);

    // Leaves both an overlook and a turned view behind, so that the death has two things to undo:
    // the height and the direction.
    Do("tap Overlook\ntap Clockwise\nframes 200");
    Running().CallDeath();
    Do("until state EnableTimer\nframes 300");
    EXPECT_TRUE(Near(Eye(), {0, 4.5f, -3.25f}, 0.2f));
}

TEST_F(CameraPlay, TheModesHandOnTheirDirectionAndTheFirstPersonSeesNoBall)
{
    const auto ballShadows = [] { return Ball().Object().Get<MeshRenderer>().shadows; };
    Do("tap AntiClockwise\nframes 5");
    // The second argument is the time of the passage. With 1 the eye is still above 3 after five
    // steps and arrives within the next hundred; with 0, as used below, it is there after one
    // step.
    Rig().SwitchCameraMode(Camera::CameraMode::FirstPerson, 1);
    Steps(5);
    EXPECT_GT(Eye().y, 3);
    Steps(100);
    EXPECT_TRUE(Near(Eye(), {0, 0.425f, 0}, 0.01f));
    EXPECT_TRUE(Near(Rig().cam->GetTransform().Rotation() * Axis::Forward, Axis::Right, 0.01f));
    // The ball must not block the view from inside it, but its shadow stays. Leaving the mode has
    // to bring the ball back.
    EXPECT_EQ(ballShadows(), ShadowCasting::ShadowsOnly);

    Rig().SwitchCameraMode(Camera::CameraMode::FreeLook, 0);
    Steps(1);
    // The eye is behind the ball on X, so the free look has taken over the direction in which the
    // first person looked.
    EXPECT_LT(Eye().x, -3);
    EXPECT_EQ(ballShadows(), ShadowCasting::On);

    Rig().SwitchCameraMode(Camera::CameraMode::FourDirectional, 0);
    Steps(1);
    // The quarter turn made at the start is still in force after passing through both other modes.
    EXPECT_TRUE(Near(Eye(), {-3.25f, 4.5f, 0}, 0.1f));
}

/// The rig of the level managers, with the starting views of the two free modes authored.
constexpr std::string_view AuthoredRig = R"({ "behaviours": { "CameraController": {
    "cam": "Camera", "trans": "Root", "virtualCamControl": "Eye", "cameraTarget": "Target",
    "virtualCameras": ["FourDirectional", "FreeLook", "FirstPerson"] } },
  "children": [
    { "name": "Camera", "behaviours": { "SceneCamera": {} } },
    { "name": "Root", "children": [ { "name": "Eye" } ] },
    { "name": "Target", "behaviours": { "CameraTarget": {} } },
    { "name": "FourDirectional", "behaviours": { "FourDirectionalCamera": {} } },
    { "name": "FreeLook", "behaviours": { "FreeLookCamera": {
      "freeLookCameraZoomValueSmooth": 0, "freeLookCameraHorizontalSensitivity": 10, "freeLookCameraZoomInvert": true,
      "freeLookCameraLowOffset": [0, 0.6, -3.5], "freeLookCameraHighOffset": [0, 3.5, -3],
      "freeLookCameraFarLowOffset": [0, 1.5, -9], "freeLookCameraFarHighOffset": [0, 9, -7] } } },
    { "name": "FirstPerson", "behaviours": { "FirstPersonCamera": {
      "firstPersonCameraVerticalValue": 1, "firstPersonCameraHeight": 1,
      "firstPersonCameraVerticalSensitivity": 4000 } } } ] })";

TEST_F(LevelPlay, TheFreeModesStartFromTheViewsThatTheRigIsAuthoredWith)
{
    // The rig has to be written before the level is entered, because entering builds the camera
    // from it. CameraPlay enters in its SetUp, which would be too early, so this test uses
    // LevelPlay itself.
    content.Write("Templates/Managers/CameraRig.json", AuthoredRig);
    Enter(1);
    Steps(600);
    CameraController& rig = *CameraController::Instance();
    const auto eye = [&] { return rig.cam->GetTransform().Position() - Position(); };

    rig.SwitchCameraMode(Camera::CameraMode::FirstPerson, 0);
    Steps(1);
    // The height of 1 comes from the authored firstPersonCameraHeight; without it the test above
    // expects 0.425.
    EXPECT_TRUE(Near(eye(), {0, 1, 0}, 0.05f));
    EXPECT_LT((rig.cam->GetTransform().Rotation() * Axis::Forward).y,
              -0.99f);  // At the top of its range it looks down.

    // The free look takes the vertical value over from the first person, but keeps its own smoothed zoom.
    rig.SwitchCameraMode(Camera::CameraMode::FreeLook, 0);
    // A vertical value of 1 picks the high offsets and a smoothed zoom of 0 the near ones, which
    // leaves freeLookCameraHighOffset, {0, 3.5, -3}. The far pair would put the eye at a height of
    // 9.
    Steps(1);
    EXPECT_TRUE(Near(eye(), {0, 3.5f, -3}, 0.05f));  // The highest view, and the nearest.

    // The scales of their input are divided by each mode's own divisors when it starts.
    const auto& freeLook = dynamic_cast<const Camera::FreeLookCamera&>(rig.GetCamera(Camera::CameraMode::FreeLook));
    // The authored 10 becomes 2. The rig gives no zoom sensitivity, so the line below starts from
    // a default of 1 and expects 0.01.
    EXPECT_FLOAT_EQ(freeLook.horizontalSensitivity, 10.0f / 5);
    EXPECT_FLOAT_EQ(freeLook.zoomSensitivity, 1.0f / 100);
    EXPECT_TRUE(freeLook.freeLookCameraZoomInvert);
    const auto& firstPerson =
        dynamic_cast<const Camera::FirstPersonCamera&>(rig.GetCamera(Camera::CameraMode::FirstPerson));
    // The authored 4000 becomes 2. This can be checked here because the first person mode was
    // started earlier in the test.
    EXPECT_FLOAT_EQ(firstPerson.verticalSensitivity, 4000.0f / 2000);
}

}  // namespace
}  // namespace Corvane::Tumbra2
