/*
 * Puts the build label into the scene's texts, and passes the actions of its controls on to the
 * store's manager.
 */
#include "ui/store/SetMobileAlphaVersion.h"

#include "engine/host/Host.h"
#include "framework/scenes/CrossSceneDataContainer.h"
#include "ui/store/GameSDKManager.h"

namespace Corvane::Tumbra2 {

void SetMobileAlphaVersion::Describe(Contract<SetMobileAlphaVersion>& contract)
{
    contract.Member("buildLabelText", &SetMobileAlphaVersion::buildLabelText)
        .Member("modalWindow", &SetMobileAlphaVersion::modalWindow)
        .Action("UpdateTime", &SetMobileAlphaVersion::UpdateTime)
        .Action("LogOut", &SetMobileAlphaVersion::LogOut);
}

void SetMobileAlphaVersion::OnCreate()
{
    // The base goes first, since IsInstance is asked right after it: a copy that is not the
    // instance must not take over the DebugText service.
    Singleton::OnCreate();
    if (IsInstance())
        Service<DebugText>::Provide(this);
}

void SetMobileAlphaVersion::Start()
{
    // Appended below, so whatever text the two labels already hold stays in front of it.
    const std::string& buildLabel = CrossSceneDataContainer::mobileAlphaVersion;
    if (buildLabelText)
        buildLabelText->text += buildLabel;
    if (modalWindow)
        modalWindow->windowDescription->text += buildLabel;
}

Task<> SetMobileAlphaVersion::UpdateTime()
{
    // The number is dropped here because GetCanContinueGameTime logs it; before a check has passed
    // it logs nothing.
    co_await GameSDKManager::Instance().GetCanContinueGameTime();
}

void SetMobileAlphaVersion::LogOut()
{
    Host::Current().store->ExitCompliance();
    GameSDKManager::Instance().LogOut();
}

}  // namespace Corvane::Tumbra2
