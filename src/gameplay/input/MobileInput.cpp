/*
 * Drives the on-screen touch buttons, from a press to its callbacks and from the saved layout to
 * places on the screen. A button keeps its flag and its two images in step, and raises its
 * callbacks when a press begins. `ApplyButtonMapToButtons` copies the current map from the
 * settings into the buttons, and `PlaceButtons`, run again on every update, turns those copies
 * into offsets fitted to the screen.
 */
#include "gameplay/input/MobileInput.h"

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/layout/Rect.h"
#include "framework/settings/ButtonFit.h"
#include "framework/settings/SettingsManager.h"
#include "framework/utility/CallbackListExtensions.h"

namespace Corvane::Tumbra2::Input {

void MobileInputButton::SetButtonDown()
{
    // A second pointer on a held button must not raise the callbacks again.
    if (pressed)
        return;
    // The flag is set before the callbacks run, so one that asks `GetButtonHold` already gets
    // true.
    Show(true);
    CallbackListExtensions::RaiseGuarded(onButtonDown);
}

void MobileInputButton::Show(bool isPressed)
{
    pressed = isPressed;
    pressedImage->SetActive(isPressed);
    unpressedImage->SetActive(!isPressed);
}

void MobileInputButton::SetButtonMapButtonData(const ButtonMapButtonData& layout)
{
    _layout = layout;
    GetTransform().SetLocalScale(Vector3(layout.scale));
    GetTransform().SetLocalRotation(AngleAxis(static_cast<float>(-layout.rotation), Axis::Forward));
}

void MobileInputButton::Describe(Contract<MobileInputButton>& contract)
{
    contract.Member("unpressedImage", &MobileInputButton::unpressedImage)
        .Member("pressedImage", &MobileInputButton::pressedImage)
        .Member("onButtonDown", &MobileInputButton::onButtonDown)
        .Action("SetForcePointerDown", &MobileInputButton::SetButtonDown)
        .Action("SetForcePointerUp", &MobileInputButton::SetButtonUp);
}

void MobileInput::Start()
{
    Service<TouchControls>::Provide(this);
    ApplyButtonMapToButtons();
}

MobileInputButton& MobileInput::GetTargetButton(ButtonType buttonType) const
{
    // The order must match `ButtonType`, whose value is the index: `Jump` is 4 and picks the fifth
    // entry.
    const std::array all{up, down, left, right, jump, clockwise, antiClockwise, overlook};
    return *At(all, buttonType, "buttonType");
}

void MobileInput::RegisterButtonDown(ButtonType buttonType, Mortal* owner, std::function<void()> onButtonDown) const
{
    GetTargetButton(buttonType).onButtonDown.Add(owner, std::move(onButtonDown));
}

void MobileInput::UnRegisterOnButtonDown(ButtonType buttonType, const Mortal* owner) const
{
    GetTargetButton(buttonType).onButtonDown.Remove(owner);
}

// `jump` is left out here and in `PlaceButtons`, so it keeps its authored place. After a change of
// the map this must run again, since the buttons hold copies.
void MobileInput::ApplyButtonMapToButtons()
{
    using enum TouchButtonType;
    const auto& layouts = SettingsManager::Instance()->settingsJson.Controls.GetCurrentButtonMap();
    up->SetButtonMapButtonData(layouts.At(MoveForward));
    down->SetButtonMapButtonData(layouts.At(MoveBack));
    left->SetButtonMapButtonData(layouts.At(MoveLeft));
    right->SetButtonMapButtonData(layouts.At(MoveRight));
    clockwise->SetButtonMapButtonData(layouts.At(ClockwiseRotate));
    antiClockwise->SetButtonMapButtonData(layouts.At(AntiClockwiseRotate));
    overlook->SetButtonMapButtonData(layouts.At(Overlook));
    PlaceButtons();
}

void MobileInput::PlaceButtons() const
{
    const Vector2 screen = Canvas::Size();
    std::vector<MobileInputButton*> placed;
    std::vector<ButtonBox> boxes;
    for (const Ref<MobileInputButton>& button : {up, down, left, right, clockwise, antiClockwise, overlook})
        if (const std::optional<ButtonMapButtonData>& layout = button->Layout()) {
            // The two lists grow together, so an index means the same button in both.
            placed.push_back(button.Get());
            boxes.push_back({Vector2(layout->position) * screen,
                             HalfBoxOf(Rect::Of(*button).Size(), layout->scale, static_cast<float>(layout->rotation))});
        }
    FitOnScreen(boxes, screen);
    // The offset counts from the middle of the screen: on 1920 by 1080 a stored position of (0.25,
    // 0.5) is a centre of (480, 540) and, if the fitting leaves it there, an offset of (-480, 0).
    for (std::size_t i = 0; i < placed.size(); ++i)
        Rect::Of(*placed[i]).offset = boxes[i].center - screen * 0.5f;
}

void MobileInput::Describe(Contract<MobileInput>& contract)
{
    contract.Member("up", &MobileInput::up)
        .Member("down", &MobileInput::down)
        .Member("left", &MobileInput::left)
        .Member("right", &MobileInput::right)
        .Member("jump", &MobileInput::jump)
        .Member("clockwise", &MobileInput::clockwise)
        .Member("antiClockwise", &MobileInput::antiClockwise)
        .Member("overlook", &MobileInput::overlook);
}

}  // namespace Corvane::Tumbra2::Input
