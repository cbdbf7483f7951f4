#pragma once

#include "framework/DebugText.h"
#include "framework/Singleton.h"
#include "ui/framework/navigation/ModalWindowManager.h"

namespace Corvane::Tumbra2 {

/// Shows the build label, and offers the store's log-out and play-time query to the scene's controls.
class SetMobileAlphaVersion final : public Singleton<SetMobileAlphaVersion>, public DebugText {
public:
    Ref<Label> buildLabelText;            ///< Optional.
    Ref<ModalWindowManager> modalWindow;  ///< Optional.

    static void Describe(Contract<SetMobileAlphaVersion>& contract);

    /// A released build shows no notes, and waits for none.
    Task<> SetDebugTextAndDelay2S(std::string) override { return {}; }
    /// Logs the remaining play time.
    Task<> UpdateTime();
    void LogOut();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace Corvane::Tumbra2
