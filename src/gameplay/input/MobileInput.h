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
    /// Turns and scales it at once; `MobileInput` places it.
    void SetButtonMapButtonData(const ButtonMapButtonData& layout);
    /// What the settings say of it; none for a button that keeps its authored place.
    const std::optional<ButtonMapButtonData>& Layout() const { return _layout; }

    static void Describe(Contract<MobileInputButton>& contract);

private:
    void OnCreate() override { SetButtonUp(); }
    void OnPointerDown(const Pointer&) override { SetButtonDown(); }
    void OnPointerUp(const Pointer&) override { SetButtonUp(); }
    void Show(bool isPressed);

    std::optional<ButtonMapButtonData> _layout;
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
    void Update() override { PlaceButtons(); }  // Every frame, because a window can change its shape.
    /// Where the layout says, fitted to the screen's shape: a layout keeps its buttons' middles as fractions of the
    /// screen, and one made on a screen of another shape could put them off it or on top of each other. What is stored
    /// stays as it is.
    void PlaceButtons() const;
};

}  // namespace Corvane::Tumbra2::Input
