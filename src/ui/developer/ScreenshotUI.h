#pragma once

#include "framework/Singleton.h"
#include "gameplay/Services.h"

namespace Corvane::Engine {
class AlphaGroup;
class AudioSource;
class Label;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// The overlay of the screenshot mode, and its camera: each picture is written at full and at half size.
class ScreenshotUI final : public Singleton<ScreenshotUI>, public ScreenshotScreen {
public:
    Ref<AlphaGroup> normalGameCanvas, screenshotModeCanvas;
    Ref<SceneObject> whiteScreen;
    Ref<Label> infoText, savePathText;
    Ref<AudioSource> audioSource;

    void ShowScreenshotUI() override { Show(true); }
    void HideScreenshotUI() override { Show(false); }
    void TakeOnce() override { StartRoutine(Capture()); }

    static void Describe(Contract<ScreenshotUI>& contract);

private:
    void Start() override;
    void Update() override;
    void Show(bool isInScreenshotMode) const;
    Task<> Capture();
};

}  // namespace Corvane::Tumbra2
