#pragma once

#include "engine/widgets/pointers/Pointer.h"
#include "framework/Services.h"
#include "framework/Singleton.h"

namespace Corvane::Tumbra2::Input {

/// One on-screen button. It is held from a press until any pointer on it lifts.
class MobileInputButton final : public Behaviour, public PressListener {
public:
    Ref<SceneObject> unpressedImage, pressedImage;
    bool pressed = false;
    CallbackList<> onButtonDown;

    void SetButtonDown();
    void SetButtonUp() { Show(false); }
    void SetButtonMapButtonData(const ButtonMapButtonData& layout);

    static void Describe(Contract<MobileInputButton>& contract);

private:
    void OnCreate() override { SetButtonUp(); }
    void Update() override;
    void OnPointerDown(const Pointer&) override { SetButtonDown(); }
    void OnPointerUp(const Pointer&) override { SetButtonUp(); }
    void Show(bool isPressed);

    std::optional<Vector2> _center;  ///< As fractions of the screen, from the bottom left.
};

/// The buttons by which the player steers the ball and turns the camera.
class MobileInput final : public Singleton<MobileInput>, public TouchControls {
public:
    enum class ButtonType { Up, Down, Left, Right, Jump, Clockwise, AntiClockwise, Overlook };

    Ref<MobileInputButton> up, down, left, right, jump, clockwise, antiClockwise, overlook;

    MobileInputButton& GetTargetButton(ButtonType buttonType) const;
    bool GetButtonHold(ButtonType buttonType) const { return GetTargetButton(buttonType).pressed; }
    void RegisterButtonDown(ButtonType buttonType, Mortal* owner, std::function<void()> onButtonDown) const;
    void UnRegisterOnButtonDown(ButtonType buttonType, const Mortal* owner) const;
    /// Lays them out as the settings say.
    void ApplyButtonMapToButtons() override;

    static void Describe(Contract<MobileInput>& contract);

private:
    void Start() override;
};

}  // namespace Corvane::Tumbra2::Input
