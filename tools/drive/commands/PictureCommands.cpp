/*
 * Writes pictures of the game to PNG files, and switches drawing on and off. A portrait borrows
 * the main camera: it sets a pose worked out from the ball, captures three sizes from there, and
 * puts the old pose back. The plain shot takes the screen as it is, and needs a host with
 * graphics.
 */
#include "drive/commands/Commands.h"
#include "engine/render/Graphics.h"
#include "engine/render/objects/SceneCamera.h"
#include "framework/utility/BlurImage.h"
#include "gameplay/ball/PlayerSpawner.h"

#include <fstream>

namespace Corvane::Tumbra2::Drive {

namespace {

void Write(const Image& picture, const std::string& path)
{
    // The flush comes before the test, so that a failure to write the last buffered bytes is
    // noticed here too.
    if (!(std::ofstream(path, std::ios::binary) << picture.EncodePng() << std::flush))
        throw Error("'{}' cannot be written", path);
}

/// portrait YAW PITCH METRES STEM: a level's three pictures, looking past the ball from that direction and distance.
void Portray(Arguments& arguments, Json&)
{
    constexpr float AboveBall = 0.12f;  // Of the distance, so that the ball stands below the middle.
    constexpr int BlurPixels = 3;

    // Read on its own, because the command names yaw before pitch while the angles take pitch
    // first.
    const float yaw = arguments.Number("The yaw");
    const Quaternion heading = FromEuler({arguments.Number("The pitch"), yaw, 0});
    const float distance = arguments.Number("The distance");
    const std::string stem = arguments.Rest("The files' stem");

    const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
    if (!spawner || !SceneCamera::Main())
        throw Error("No level is shown, so there is nothing to portray");
    if (!spawner->currentPlayerBall)
        throw Error("The level has no ball yet to look past; 'until state EnableTimer' waits for it");
    const SceneCamera& camera = *SceneCamera::Main();
    const Vector3 ball = spawner->currentPlayerBall->GetTransform().Position();
    const Pose before = camera.GetTransform().WorldPose();
    // The offset is turned with the view, so the ball stays straight ahead in the picture. At a
    // distance of 5 the camera stands 5 back and 0.6 up, in its own directions.
    camera.GetTransform().SetPose({ball + heading * Vector3(0, AboveBall, -1) * distance, heading});
    Write(camera.Capture({960, 540}), stem + "_BG.png");
    Write(camera.Capture({512, 288}), stem + "_Preview.png");
    // All three sizes are 16:9 and so show the same view. This one is captured small and then
    // blurred.
    Write(BlurImage::GaussianBlur(Texture(camera.Capture({192, 108})), BlurPixels)->Pixels(), stem + "_Blur.png");
    camera.GetTransform().SetPose(before);
}

}  // namespace

void AddPictureCommands(Driver& driver)
{
    driver.AddCommand("portrait", Portray);
    driver.AddCommand("shot", [](Arguments& arguments, Json& answer) {
        const std::string path = arguments.Rest("The file");
        if (!Host::Current().HasGraphics())
            throw Error("There is no picture with --no-draw");
        Write(Graphics::Current().CaptureScreen(), path);
        answer["triangles"] = Graphics::Current().DrawnTriangles();
    });

    // With "draw off" frames pass at full speed, and "shot" still works.
    driver.AddCommand("draw", [](Arguments& arguments, Json&) {
        const std::string word = arguments.Word("'on' or 'off'");
        // Any other word is refused, as it would otherwise count as "off".
        if (word != "on" && word != "off")
            throw Error("Expected 'on' or 'off', not '{}'", word);
        Graphics::Current().isDrawing = word == "on";
    });
}

}  // namespace Corvane::Tumbra2::Drive
