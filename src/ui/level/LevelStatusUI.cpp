/*
 * Fills the level's status display with score, time, speed, names and the ball's bars. Score and
 * time are written in every Update, while speed and bars wait for a short countdown. Names change
 * on events instead: a new life, another ball type, another camera target or another language. The
 * bars are read from the ball only when needUpdatedStatus has been raised.
 */
#include "ui/level/LevelStatusUI.h"

#include "engine/core/NumberText.h"
#include "engine/widgets/text/Label.h"
#include "framework/userdata/UserDataMobile.h"
#include "framework/utility/Helpers.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerSpawner.h"
#include "gameplay/camera/CameraController.h"
#include "ui/LevelPresentation.h"
#include "ui/framework/controls/MobileButton.h"

namespace Corvane::Tumbra2 {

constexpr float RefreshSeconds = 0.05f;
constexpr float TopShownSpeed = 99.99f;

void LevelStatusUI::OnCreate()
{
    Singleton::OnCreate();
    Service<StatusDisplay>::Provide(this);
    _updateCd = RefreshSeconds;

    LevelManager& level = *LevelManager::Instance();
    level.onLifeStart.Add(this, [this](bool) { OnLifeStart(); });
    level.onChangeBallType.Add(this, [this](const PlayerBall& ball) { OnChangeBallType(ball.ballType); });
    menuButton->onClickEvent.Add(&level, &LevelManager::Pause);
    // The labels hold finished strings, so a change of language has to build them again.
    Localization::OnLocaleChanged().Add(this, [this](const Locale&) {
        UpdateBallName();
        UpdateLevelName();
        UpdateMapTestName();
    });
    UpdateMapTestName();
}

void LevelStatusUI::Update()
{
    const LevelManager& level = *LevelManager::Instance();
    scoreText->text = scoreTextShadow->text = std::to_string(level.LevelScoreFloorInt());
    timeText->text = timeTextShadow->text = UserDataMobile::CsToTimeString(level.levelTimeCs);

    // Speed is summed in each Update and averaged at the next refresh, which steadies the number
    // shown.
    _sumVel += Camera::CameraController::Instance()->cameraTarget->targetSpeed;
    ++_velCount;
    // Runs on unscaled time, so the refresh does not depend on the game's speed. At 0.02 s a frame
    // it comes on every third one.
    _updateCd -= Time::UnscaledDeltaTime();
    if (_updateCd <= 0)
        UpdateUI();
}

void LevelStatusUI::UpdateUI()
{
    _updateCd = RefreshSeconds;
    UpdateVelocity();
    UpdateStatus();
}

void LevelStatusUI::OnLifeStart()
{
    // Cleared before the ball type is set, because that call writes the name and would still
    // prefer the custom one.
    _customDisplayName.reset();
    OnChangeBallType(LevelManager::Instance()->rebirthBallType);
    Log::Info("Set UI Ball Type: {}", _currentType);
    // The bars show their defaults until UpdateStatus next reads the ball.
    for (const auto& bar : {durabilitySlider, wetnessSlider, temperatureSlider, powerSlider, scaleSlider})
        bar->SetToDefaultValue();
    UpdateLevelName();
}

void LevelStatusUI::OnChangeBallType(const std::string& ballType)
{
    const auto data = PlayerSpawner::Instance()->GetPlayerDataByType(ballType);
    // Require checks the data once for all the lines after it. The durability bar is not switched
    // here, as it does not depend on the ball type.
    wetnessSlider->Object().SetActive(Require(data).wetnessBar);
    temperatureSlider->Object().SetActive(data->temperatureBar);
    powerSlider->Object().SetActive(data->powerBar);
    scaleSlider->Object().SetActive(data->scaleBar);

    durabilitySlider->SetMark(false);
    powerSlider->SetMark(false);
    // Temperature is marked for every ball, wetness and scale only for the one type named below.
    temperatureSlider->SetMark(true);
    wetnessSlider->SetMark(ballType == EnumName(BallType::SpongeBall));
    scaleSlider->SetMark(ballType == EnumName(BallType::IceBall));

    // Stored first, since UpdateBallName looks the ball up by it.
    _currentType = ballType;
    UpdateBallName();
}

void LevelStatusUI::OnChangeCameraTarget(bool isItem, const std::string& displayName)
{
    // A target that is no item drops the custom name, and the ball's own name returns.
    _customDisplayName = isItem ? std::optional(displayName) : std::nullopt;
    UpdateBallName();
}

void LevelStatusUI::UpdateBallName()
{
    const auto data = PlayerSpawner::Instance()->GetPlayerDataByType(_currentType);
    // A custom name wins even when it is empty. Without one, an unknown ball type leaves the label
    // blank.
    ballNameText->text = _customDisplayName.value_or(data ? data->LocalizedName() : "");
}

void LevelStatusUI::UpdateLevelName()
{
    // Without a loading request or level data, the label keeps its last text.
    const auto& request = LevelManager::Instance()->lockedLoadingScene;
    if (request && request->levelData)
        levelNameText->text = LevelHeading(request->levelData->level,
                                           StringExtension::RemoveRubyTags(request->levelData->levelName.Text()));
}

/// The line that would name a map under test. No map is tested in play, so it stays empty.
void LevelStatusUI::UpdateMapTestName()
{
    if (mapTestingText)
        mapTestingText->text.clear();
}

std::string LevelStatusUI::SpeedText(float metresPerSecond)
{
    // Anything above the limit gets a fixed text, so the number never grows to a sixth character.
    if (metresPerSecond > TopShownSpeed)
        return " 99.99+ m/s";
    // Padded with zeros to five characters: 5.3 becomes "5.30" and then "05.30".
    return fmt::format(" {:0>5} m/s", NumberText::Fixed(metresPerSecond, 2));
}

void LevelStatusUI::UpdateVelocity()
{
    // With no samples the divisor is 1, and the speed reads 0 instead of failing.
    velocityText->text = SpeedText(_sumVel / std::max(_velCount, 1.0f));
    _sumVel = _velCount = 0;
}

void LevelStatusUI::UpdateStatus()
{
    const Ref<PlayerBall> ball = PlayerSpawner::Instance()->currentPlayerBall;
    // The ball is tested first, so a request made while there is none stays raised until one
    // exists.
    if (!ball || !std::exchange(needUpdatedStatus, false))
        return;
    durabilitySlider->SetValue(ball->Durability());
    wetnessSlider->SetValue(ball->Wetness());
    temperatureSlider->SetValue(ball->Temperature());
    scaleSlider->SetValue(ball->Scale());
    powerSlider->SetValue(ball->Power());
}

void LevelStatusUI::Describe(Contract<LevelStatusUI>& contract)
{
    contract.Member("scoreText", &LevelStatusUI::scoreText)
        .Member("scoreTextShadow", &LevelStatusUI::scoreTextShadow)
        .Member("timeText", &LevelStatusUI::timeText)
        .Member("timeTextShadow", &LevelStatusUI::timeTextShadow)
        .Member("velocityText", &LevelStatusUI::velocityText)
        .Member("ballNameText", &LevelStatusUI::ballNameText)
        .Member("mapTestingText", &LevelStatusUI::mapTestingText)
        .Member("levelNameText", &LevelStatusUI::levelNameText)
        .Member("durabilitySlider", &LevelStatusUI::durabilitySlider)
        .Member("wetnessSlider", &LevelStatusUI::wetnessSlider)
        .Member("temperatureSlider", &LevelStatusUI::temperatureSlider)
        .Member("powerSlider", &LevelStatusUI::powerSlider)
        .Member("scaleSlider", &LevelStatusUI::scaleSlider)
        .Member("menuButton", &LevelStatusUI::menuButton);
}

}  // namespace Corvane::Tumbra2
