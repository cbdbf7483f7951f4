/*
 * Switches between the normal overlay and that of the screenshot mode, keeps the camera target's
 * position and the fov on display, and takes pictures. Start offers the object as the
 * ScreenshotScreen service and begins with the normal overlay. Capture runs as a routine over
 * several frames: it turns the screen white, renders one large picture, and writes that and then a
 * halved copy, both named after the same moment.
 */
#include "ui/developer/ScreenshotUI.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/NumberText.h"
#include "engine/host/Host.h"
#include "engine/render/objects/SceneCamera.h"
#include "engine/render/resources/Image.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/text/Label.h"
#include "framework/files/CorvSaveSystem.h"
#include "framework/values/Values.h"
#include "gameplay/LevelManager.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/states/StateScreenshotMode.h"

namespace Corvane::Tumbra2 {

namespace {

constexpr ScreenSize FullSize{3840, 2160};

// The closing slash matters, because Write puts the file name straight behind it.
std::string Folder()
{
    return Host::Current().storage.Folder().string() + "/Screenshots/";
}

void Write(const Image& picture, const DateTime& time)
{
    // The size in the name keeps the two pictures of one capture apart, as they share the time.
    const std::string path =
        fmt::format("{}[{}x{}]{:04}{:02}{:02}{:02}{:02}{:02}.png", Folder(), picture.Width(), picture.Height(),
                    time.year, time.month, time.day, time.hour, time.minute, time.second);
    Guard("the screenshot", [&] {
        CorvSaveSystem::CreateFolderByFile(path);
        Host::Current().storage.WriteAtomically(path, picture.EncodePng());
    });
}

Image Halved(const Image& picture)
{
    // Whole-number division: 3840 by 2160 gives 1920 by 1080, and an odd last row or column is
    // left out.
    Image half(picture.Width() / 2, picture.Height() / 2);
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            const Vector2 amidFour{(2 * x + 0.5f) / picture.Width(), (2 * y + 0.5f) / picture.Height()};
            half.SetPixel(x, y, picture.Sample(amidFour));
        }
    }
    return half;
}

}  // namespace

void ScreenshotUI::Start()
{
    Service<ScreenshotScreen>::Provide(this);
    HideScreenshotUI();
    savePathText->text = Folder();
}

void ScreenshotUI::Update()
{
    // Null in any other state, and then FirstFov is shown.
    const auto* mode = dynamic_cast<const StateScreenshotMode*>(&LevelManager::Instance()->GetCurrentState());
    const Vector3 position = Camera::CameraController::Instance()->cameraTarget->GetTransform().Position();
    infoText->text = fmt::format("Pos ({}, {}, {})    Fov ({})", NumberText::Fixed(position.x, 2),
                                 NumberText::Fixed(position.y, 2), NumberText::Fixed(position.z, 2),
                                 NumberText::General(mode ? mode->fov : StateScreenshotMode::FirstFov));
}

void ScreenshotUI::Show(bool isInScreenshotMode) const
{
    // Also ends a flash that is still on when the mode changes.
    whiteScreen->SetActive(false);
    screenshotModeCanvas->alpha = isInScreenshotMode ? 1 : 0;
    normalGameCanvas->alpha = isInScreenshotMode ? 0 : 1;
}

Task<> ScreenshotUI::Capture()
{
    whiteScreen->SetActive(true);
    // Stopping first makes the sound start again if that of the last shot is still playing.
    audioSource->Stop();
    audioSource->Play();
    // Gives the white screen a frame to appear before the slow work starts. The later waits keep
    // the two encodings from falling into one frame.
    co_await Wait::NextFrame();

    const Image picture = Camera::CameraController::Instance()->cam->Capture(FullSize);
    const DateTime now(std::chrono::system_clock::now());
    Write(picture, now);
    co_await Wait::NextFrame();

    Write(Halved(picture), now);
    co_await Wait::NextFrame();
    whiteScreen->SetActive(false);
}

void ScreenshotUI::Describe(Contract<ScreenshotUI>& contract)
{
    contract.Member("normalGameCanvas", &ScreenshotUI::normalGameCanvas)
        .Member("screenshotModeCanvas", &ScreenshotUI::screenshotModeCanvas)
        .Member("whiteScreen", &ScreenshotUI::whiteScreen)
        .Member("infoText", &ScreenshotUI::infoText)
        .Member("savePathText", &ScreenshotUI::savePathText)
        .Member("audioSource", &ScreenshotUI::audioSource);
}

}  // namespace Corvane::Tumbra2
