#include "LevelPlay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCamera.h"
#include "gameplay/camera/CameraController.h"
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
    EXPECT_TRUE(Near(Rig().GetMoveDirection(), {1, 0, -1}));
    EXPECT_LT(Eye().z, -2);

    Do("release Up\nrelease Right\nframes 300");
    EXPECT_TRUE(Near(Eye(), {-3.25f, 4.5f, 0}, 0.2f));
    Do("key E\nframes 5\nkey E\nframes 300");
    EXPECT_TRUE(Near(Eye(), {3.25f, 4.5f, 0}, 0.2f));
}

TEST_F(CameraPlay, TheOverlookLastsUntilTheNextPressOrTheNextLife)
{
    Do("tap Overlook\nframes 200");
    EXPECT_NEAR(Eye().y, 11.5f, 0.1f);
    Do("tap Overlook\nframes 200");
    EXPECT_NEAR(Eye().y, 4.5f, 0.1f);

    Do("tap Overlook\ntap Clockwise\nframes 200");
    Running().CallDeath();
    Do("until state EnableTimer\nframes 300");
    EXPECT_TRUE(Near(Eye(), {0, 4.5f, -3.25f}, 0.2f));
}

TEST_F(CameraPlay, TheModesHandOnTheirDirectionAndTheFirstPersonSeesNoBall)
{
    const auto ballShadows = [] { return Ball().Object().Get<MeshRenderer>().shadows; };
    Do("tap AntiClockwise\nframes 5");
    Rig().SwitchCameraMode(Camera::CameraMode::FirstPerson, 1);
    Steps(5);
    EXPECT_GT(Eye().y, 3);
    Steps(100);
    EXPECT_TRUE(Near(Eye(), {0, 0.425f, 0}, 0.01f));
    EXPECT_TRUE(Near(Rig().cam->GetTransform().Rotation() * Axis::Forward, Axis::Right, 0.01f));
    EXPECT_EQ(ballShadows(), ShadowCasting::ShadowsOnly);

    Rig().SwitchCameraMode(Camera::CameraMode::FreeLook, 0);
    Steps(1);
    EXPECT_LT(Eye().x, -3);
    EXPECT_EQ(ballShadows(), ShadowCasting::On);

    Rig().SwitchCameraMode(Camera::CameraMode::FourDirectional, 0);
    Steps(1);
    EXPECT_TRUE(Near(Eye(), {-3.25f, 4.5f, 0}, 0.1f));
}

}  // namespace
}  // namespace Corvane::Tumbra2
