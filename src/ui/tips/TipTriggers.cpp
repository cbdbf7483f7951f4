/*
 * Zones that show or hide a tip, known by its id, when something enters them. At its start a
 * ShowTip has TipsManager make the widget; on entry it shows that widget if IsMeantFor and
 * CurrentText, which the subclasses override, allow it. _disableTrigger holds back repeats until a
 * life starts.
 */
#include "ui/tips/TipTriggers.h"

#include "gameplay/LevelManager.h"
#include "gameplay/ball/PlayerBall.h"
#include "gameplay/camera/CameraController.h"
#include "ui/tips/TipsManager.h"

namespace Corvane::Tumbra2 {

void ShowTip::Start()
{
    LevelManager::Instance()->onLifeStart.Add(this, &ShowTip::OnLifeStart);
    if (const LocalizedString* text = CurrentText())
        TipsManager::Instance()->PreloadTip(id, *text);
}

void ShowTip::OnLifeStart(bool isFullRestart)
{
    // A life that is no full restart rearms OnEveryStartLevel alone; a full restart rearms
    // OnlyRestart as well.
    if (isFullRestart || resetType == ResetType::OnEveryStartLevel)
        _disableTrigger = false;
}

void ShowTip::ExecuteOnTriggerEnter(const TriggerEvent& event)
{
    if (_disableTrigger || !IsMeantFor(event))
        return;
    // EveryEnter leaves the zone armed; the other two types spend it on this entry, even if there
    // is no text to show.
    _disableTrigger = resetType != ResetType::EveryEnter;
    if (CurrentText())
        TipsManager::Instance()->ShowTip(id);
}

void ShowTip::Describe(Contract<ShowTip>& contract)
{
    contract.Member("id", &ShowTip::id).Member("resetType", &ShowTip::resetType).Member("content", &ShowTip::content);
}

bool ShowTipByBallType::IsMeantFor(const TriggerEvent& event) const
{
    const PlayerBall* ball = TriggerItemIsPlayer(event);
    // The pointer is null when the item is not the player. A custom ball is turned away before its
    // built-in type is compared.
    return ball && !ball->isCustomBall && ball->builtInBallType == ballType;
}

void ShowTipByBallType::Describe(Contract<ShowTipByBallType>& contract)
{
    contract.Base<ShowTip>().Member("ballType", &ShowTipByBallType::ballType);
}

const LocalizedString* ShowTipByCameraMode::CurrentText() const
{
    if (Camera::CameraController::Instance()->cameraMode == Camera::CameraMode::FourDirectional)
        return disableFourDirectional ? nullptr : &content;
    return disableFreelook ? nullptr : &fvContent;
}

void ShowTipByCameraMode::Describe(Contract<ShowTipByCameraMode>& contract)
{
    contract.Base<ShowTip>()
        .Member("fvContent", &ShowTipByCameraMode::fvContent)
        .Member("disableFourDirectional", &ShowTipByCameraMode::disableFourDirectional)
        .Member("disableFreelook", &ShowTipByCameraMode::disableFreelook);
}

void HideTip::ExecuteOnTriggerEnter(const TriggerEvent&)
{
    TipsManager::Instance()->HideTip(id);
}

}  // namespace Corvane::Tumbra2
