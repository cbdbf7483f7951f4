/*
 * Loads the requested level beside the loading screen and then gives way to it. Start takes the
 * request from CrossSceneDataContainer and sets off StartLoading, which presents the level, loads
 * its managers, its scene and its items, checks it, applies the settings and hands over. The order
 * matters, because later steps use managers and scene objects that earlier ones brought in.
 * Meanwhile the steps set a target for the progress, and LateUpdate moves the bar towards it. An
 * exception from a step ends in ShowFailure, after which ReturnToLevelSelect is the way out.
 */
#include "ui/startup/LoadingUI.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/PictureParticles.h"
#include "engine/widgets/motion/Animator.h"
#include "engine/widgets/text/Label.h"
#include "framework/DebugText.h"
#include "framework/scenes/GCManager.h"
#include "framework/settings/SettingsManager.h"
#include "gameplay/LevelInfoOverride.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Services.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/effects/TransitionManager.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/mechanisms/stations/Transporter.h"
#include "gameplay/sound/BgmManager.h"
#include "level/items/ItemDictionaryManager.h"
#include "level/loader/TMSXLoader.h"
#include "physics/PhysicsManager.h"
#include "ui/GetLevelResources.h"
#include "ui/LevelPresentation.h"
#include "ui/framework/controls/UITag.h"
#include "ui/startup/LevelCheck.h"

namespace Corvane::Tumbra2 {

constexpr float Complete = 100;
constexpr float ProgressPerSecond = 40;
constexpr float RevealSeconds = 2.5f;
constexpr float HandOverSeconds = 3;
constexpr float LeaveSeconds = 1;

namespace {

// Two digits at least: level 7 is "4_Level07" and level 12 is "4_Level12".
std::string SceneOf(int level)
{
    return fmt::format("4_Level{:02}", level);
}

/// Throws for a manager that the level's load or its states cannot go on without. The others are put away first, as
/// if their scene had failed: without it, they would fail in every frame.
void CheckLevelManagers()
{
    // The instances are looked up at this moment, so the managers' scene must have finished
    // loading before the call.
    const std::pair<bool, const char*> managers[] = {
        {static_cast<bool>(LevelManager::Instance()), "LevelManager"},
        {static_cast<bool>(PhysicsManager::Instance()), "PhysicsManager"},
        {static_cast<bool>(TMSXLoader::Instance()), "TMSXLoader"},
        {static_cast<bool>(PlayerSpawner::Instance()), "PlayerSpawner"},
        {static_cast<bool>(Camera::CameraController::Instance()), "CameraController"},
    };
    for (const auto& [isThere, manager] : managers) {
        if (isThere)
            continue;
        // Only objects of the managers' own scene go; the loading screen stays to show the
        // failure.
        for (SceneObject* object : Scenes::TopObjects())
            if (object->SceneName() == "2_LevelManagers")
                object->Destroy();
        throw DataError("Scenes/2_LevelManagers.json: it has no {}", manager);
    }
}

}  // namespace

void LoadingUI::Start()
{
    // Provided ahead of the load, so that code knowing only LoadingScreen can set the text and the
    // progress while it runs.
    Service<LoadingScreen>::Provide(this);
    LevelInfoOverride::SetDistanceFade(0.19f, 0.45f, 0.85f);
    const auto request = CrossSceneDataContainer::nextLoadingScene;
    // Without a request the screen stays idle: nothing is loaded, and no failure is shown.
    if (!request)
        return;
    ItemDictionaryManager::ClearDictionary();
    if (request->levelType != CrossSceneDataContainer::LevelType::BuiltInLevel)
        throw Error("Cannot load Custom Map...");
    StartLoading(request->levelData);
}

void LoadingUI::Update()
{
    // The failure's one button answers the keys, and the system's Back, which comes as Escape.
    using Input::InputManager;
    if (_hasFailed && (InputManager::GetKeyDown(KeyCode::Escape) || InputManager::GetKeyDown(KeyCode::Enter) ||
                       InputManager::GetKeyDown(KeyCode::NumpadEnter)))
        ReturnToLevelSelect();
}

void LoadingUI::LateUpdate()
{
    // In unscaled time, so the bar moves even if the game's time stands still. At 40 a second, a
    // target that jumps from 40 to 100 is reached after 1.5 seconds.
    _shownProgress = MoveTowards(_shownProgress, _targetProgress, ProgressPerSecond * Time::UnscaledDeltaTime());
    progressBar->SetValue(_shownProgress);
}

Task<> LoadingUI::StartLoading(std::shared_ptr<const LevelData> levelData)
{
    if (!Require(levelData).IsPlayable()) {  // Its entry was refused, with its line, when the catalogue was read.
        ShowFailure();
        co_return;
    }
    // What an awaited step throws comes out at its co_await, so this one block covers the whole
    // chain, however many frames it takes.
    try {
        co_await Present(levelData);
        co_await LoadScenes(levelData->level);
        co_await TMSXLoader::Instance()->StartLoad();
        // Comes after the items are made, since it searches the scene for them. A level without a
        // start or a goal throws here and ends in the failure panel; lesser findings are only
        // logged.
        CheckLevel(SceneOf(levelData->level));
        _targetProgress = Complete;
        co_await ApplyEnvironmentAndSettings();
        co_await DebugText::Show("Start: ReadyFade()");
        HandOver();
    } catch (const std::exception& error) {
        ReportFailure(levelData ? levelData->level : 0, error);
    }
}

void LoadingUI::ReportFailure(int level, const std::exception& error)
{
    Log::Error("Level {} cannot be loaded: {}", level, AuthorErrorText(error));
    ShowFailure();
}

void LoadingUI::ShowFailure()
{
    // This also opens the way for the keys in Update and for ReturnToLevelSelect, which does
    // nothing before a failure.
    _hasFailed = true;
    footer->SetActive(false);
    loadFailedPanel->SetActive(true);
}

void LoadingUI::ReturnToLevelSelect()
{
    // The exchange runs only after a failure, so an early call leaves _isLeaving untouched. The
    // first call after one finds false and goes on; a second, say a key pressed together with the
    // button, finds true and starts no second transition.
    if (!_hasFailed || std::exchange(_isLeaving, true))
        return;
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    // LoadScenes silenced this channel, and the load may have failed before
    // ApplyEnvironmentAndSettings could raise it again.
    settings->SetAudioMixer("3DSFX", settings->settingsJson.Audios.SFX);
    // Called on the class, not an instance, as a failed load may have left no camera controller.
    Camera::CameraController::ReleaseCursor();
    Service<FrontEnd>::Get().ReturnToLevelSelect(true);
    TransitionManager::Instance()->StartTransition(Color::Black, LeaveSeconds,
                                                   [] { LevelManager::LeaveFor("0_MainMenu"); });
}

Task<> LoadingUI::Present(std::shared_ptr<const LevelData> levelData)
{
    SetLoadingText("");
    // Sets the shown value as well as the target; with the target alone, the bar would sink to 0
    // at its usual speed.
    ForceSetLoadingProgress(0);
    UpdateDifficultyTags(Require(levelData).difficulty);
    levelNameText->text = LevelHeading(levelData->level, levelData->levelName.Text());
    ShowFitted(*bgImage, co_await GetLevelResources::GetFullTextureAsync(levelData));
    ShowFitted(*blurImage, co_await GetLevelResources::GetBlurTextureAsync(levelData));
    // Set only after both pictures have arrived, so the reveal does not begin without them. The
    // wait below gives it time before the scenes load.
    Object().Get<Animator>().SetBool("LoadingPrepared", true);
    co_await Wait::Seconds(RevealSeconds);
}

Task<> LoadingUI::LoadScenes(int level)
{
    SetLoadingText(loadingScene.Text());
    // The list is static and outlives a level. It is emptied before the new scene loads, so that
    // nothing from an earlier level stays in it.
    Transporter::transporters.clear();
    SettingsManager::Instance()->SetAudioMixer("3DSFX", 0);  // Items make no sound while they are built.
    // The targets here are fixed marks along the way, not measures of the work done.
    _targetProgress = 20;
    // The level's objects start once they are loaded, and need its managers: without them, it goes no further.
    co_await Scenes::LoadAsync("2_LevelManagers", LoadMode::Additive)->done;
    CheckLevelManagers();
    _targetProgress = 30;
    const std::string scene = SceneOf(level);
    co_await Scenes::LoadAsync(scene, LoadMode::Additive)->done;
    // Can be tested only once the level's scene is loaded, and must be before going on:
    // ApplyEnvironmentAndSettings and HandOver use the instance without asking.
    if (!LevelInfoOverride::Instance())  // Its music, sky and gravity.
        throw DataError("Scenes/{}.json: no object has a LevelInfoOverride", scene);
    _targetProgress = 40;
    co_await Wait::Seconds(0.2f);
}

Task<> LoadingUI::ApplyEnvironmentAndSettings()
{
    const Ref<LevelInfoOverride> environment = LevelInfoOverride::Instance();
    environment->SetOverlayScale();
    environment->SetOverlayColor();
    environment->SetRainy();
    co_await DebugText::Show("Start: RefreshLandscaping()");
    environment->RefreshLandscaping();

    co_await DebugText::Show("Start: SetAudioMixer()");
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    // Ends the silence that LoadScenes began, now that the items are built, with the player's own
    // volume.
    settings->SetAudioMixer("3DSFX", settings->settingsJson.Audios.SFX);
    co_await Wait::Seconds(0.3f);
    settings->ApplyAllSettings();
    co_await Wait::Seconds(0.1f);
}

void LoadingUI::HandOver()
{
    // Any mode other than FourDirectional becomes free look. The mode comes from the request,
    // which must therefore still be in place at the end of the load.
    const bool isFree = Require(CrossSceneDataContainer::nextLoadingScene).cameraMode != CameraMode::FourDirectional;
    Camera::CameraController::Instance()->SwitchCameraMode(
        isFree ? Camera::CameraMode::FreeLook : Camera::CameraMode::FourDirectional, 0);

    const LevelInfoOverride& environment = *LevelInfoOverride::Instance();
    BgmManager::Instance()->PlayBGM(environment.bgmClip, environment.bgmVolume);
    BgmSfxManager::Instance()->PlayBGM(environment.sfxClip, environment.sfxVolume);

    // The callback may run after HandOver has returned, so it holds a Ref of its own. The screen
    // is hidden first, and only then does the level enter its first state.
    TransitionManager::Instance()->StartTransition(Color::Black, HandOverSeconds, [self = Ref(this)] {
        self->Object().SetActive(false);
        LevelManager::Instance()->SwitchState(LevelStateType::InitializeLevel);
        GCManager::CollectGC();
    });
}

std::string LoadingUI::StatusText(Status status) const
{
    // Status is the index, so this order must follow that of its values. The text for loading the
    // scene is not among them; LoadScenes sets it directly.
    const std::array texts{&analyzingResources, &loadingItems, &finalProcessing};
    return At(texts, status)->Text();
}

void LoadingUI::SetLoadingText(std::string text)
{
    loadingText->text = std::move(text);
}

void LoadingUI::SetLoadingTargetProgress(float progress)
{
    // Callers may overshoot: 130 is held at 100 and -5 at 0.
    _targetProgress = Clamp(progress, 0, Complete);
}

void LoadingUI::ForceSetLoadingProgress(float progress)
{
    SetLoadingTargetProgress(progress);
    // Copies the target after it was clamped, so the bar cannot be given a value outside its range
    // either.
    _shownProgress = _targetProgress;
}

void LoadingUI::UpdateDifficultyTags(LevelData::LevelDifficulty difficulty)
{
    UITag& shown = *At(difficultyTags, difficulty, "difficulty");
    // Every tag is set, not just the new one, so whichever was shown before goes out.
    for (const Ref<UITag>& tag : difficultyTags)
        tag->Object().SetActive(tag.Get() == &shown);
    // The glow takes the tag's colour but keeps its own transparency, while the name below is made
    // fully opaque.
    difficultyGlow->color = shown.bgColor.WithAlpha(difficultyGlow->color.a);
    levelNameText->color = shown.bgColor.WithAlpha(1);
    difficultyParticleEffect->sprite = At(difficultyParticleSprites, difficulty);
}

void LoadingUI::Describe(Contract<LoadingUI>& contract)
{
    // ReturnToLevelSelect is described as an action beside the members, so that it can be reached
    // by name.
    contract.Member("bgImage", &LoadingUI::bgImage)
        .Member("blurImage", &LoadingUI::blurImage)
        .Member("loadingText", &LoadingUI::loadingText)
        .Member("levelNameText", &LoadingUI::levelNameText)
        .Member("progressBar", &LoadingUI::progressBar)
        .Member("difficultyGlow", &LoadingUI::difficultyGlow)
        .Member("difficultyParticleEffect", &LoadingUI::difficultyParticleEffect)
        .Member("difficultyTags", &LoadingUI::difficultyTags)
        .Member("difficultyParticleSprites", &LoadingUI::difficultyParticleSprites)
        .Member("loadingScene", &LoadingUI::loadingScene)
        .Member("analyzingResources", &LoadingUI::analyzingResources)
        .Member("loadingItems", &LoadingUI::loadingItems)
        .Member("finalProcessing", &LoadingUI::finalProcessing)
        .Member("footer", &LoadingUI::footer)
        .Member("loadFailedPanel", &LoadingUI::loadFailedPanel)
        .Action("ReturnToLevelSelect", &LoadingUI::ReturnToLevelSelect);
}

}  // namespace Corvane::Tumbra2
