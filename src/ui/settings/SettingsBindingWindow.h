#pragma once

#include "engine/host/input/Controls.h"
#include "ui/framework/navigation/ModalWindowManager.h"

namespace Corvane::Tumbra2::Settings {

/// Waits for a key. Enter answers with no key, and Escape does not answer.
class SettingsBindingWindow final : public Behaviour {
public:
    Ref<ModalWindowManager> modalWindowManager;

    static void Describe(Contract<SettingsBindingWindow>& contract);

    void OpenBindingWindow(Ref<NavigationPage> page, std::function<void(KeyCode)> onEndBinding);
    void CloseBindingWindow();

private:
    void Update() override;
    void ScanKeyboard();

    std::function<void(KeyCode)> _onEndBindingAction;
    bool _isOpened = false;
    float _cd = 0;  ///< Seconds until keys count.
};

}  // namespace Corvane::Tumbra2::Settings
