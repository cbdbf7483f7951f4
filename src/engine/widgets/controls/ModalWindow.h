#pragma once

#include "engine/widgets/motion/Animator.h"

namespace Corvane::Engine {

/// A window that is active only from its opening to the end of its closing animation. It is authored inactive, with a
/// backdrop that blocks pointers.
class ModalWindow : public Behaviour {
public:
    Ref<Animator> animator;  ///< Optional.
    std::string animIn = "In";
    std::string animOut = "Out";
    float animationSpeed = 1;
    CallbackList<> onOpen;
    CallbackList<> onClose;

    static void Describe(Contract<ModalWindow>& contract);

    bool IsOn() const { return _isOn; }
    /// Each does nothing when the window is that way already.
    void Open();
    void Close();

private:
    /// A closing that is cut short by hiding an object above must not leave the window to come back.
    void OnEnable() override;
    void Animate(const std::string& state);
    Task<> DisableObject();

    bool _isOn = false;
};

/// Of several objects, keeps one active.
class PanelSwitcher final : public Behaviour {
public:
    std::vector<Ref<SceneObject>> panels;

    static void Describe(Contract<PanelSwitcher>& contract);

    void OpenPanel(int index);
    void OpenFirstPanel() { OpenPanel(0); }
};

}  // namespace Corvane::Engine
