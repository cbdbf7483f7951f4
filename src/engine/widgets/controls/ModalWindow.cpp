/*
 * Opens and closes a window with animations, and shows one of several panels. For a window,
 * `_isOn` is the wanted state and changes at the start of `Open` and `Close`, whereas the object
 * may stay active until its closing animation has played. A window can therefore be active and
 * already off.
 */
#include "engine/widgets/controls/ModalWindow.h"

#include "engine/widgets/layout/Canvas.h"

namespace Corvane::Engine {

void ModalWindow::Describe(Contract<ModalWindow>& contract)
{
    contract.Member("animator", &ModalWindow::animator)
        .Member("animIn", &ModalWindow::animIn)
        .Member("animOut", &ModalWindow::animOut)
        .Member("animationSpeed", &ModalWindow::animationSpeed)
        .Member("onOpen", &ModalWindow::onOpen)
        .Member("onClose", &ModalWindow::onClose)
        .Action("Open", &ModalWindow::Open)
        .Action("Close", &ModalWindow::Close);
}

void ModalWindow::Open()
{
    if (_isOn)
        return;
    // Set before the object is activated, since `OnEnable` hides a window that is not on.
    _isOn = true;
    Object().SetActive(true);
    // Ends a `DisableObject` still waiting from an earlier `Close`, which would hide the window
    // after it has opened again.
    StopAllRoutines();
    Animate(animIn);
    onOpen();
}

void ModalWindow::Close()
{
    if (!_isOn)
        return;
    _isOn = false;
    Animate(animOut);
    if (Object().IsActive() && animator)
        StartRoutine(DisableObject());
    else
        Object().SetActive(false);
    // Raised as the closing begins, not when the animation is over.
    onClose();
}

void ModalWindow::OnEnable()
{
    if (!_isOn)
        Object().SetActive(false);
}

void ModalWindow::Animate(const std::string& state)
{
    Object().FindOrAdd<AlphaGroup>().takesPointers = _isOn;  // A window on its way out is in nobody's way.
    if (!animator)
        return;
    animator->speed = animationSpeed;
    animator->Play(state);
}

Task<> ModalWindow::DisableObject()
{
    // An animation of 0.6 seconds at speed 2 is waited for 0.3 seconds. Unscaled time lets the
    // window close while the game's time stands still.
    co_await Wait::UnscaledSeconds(animator->Length(animOut) / animationSpeed);
    Object().SetActive(false);
}

void PanelSwitcher::Describe(Contract<PanelSwitcher>& contract)
{
    contract.Member("panels", &PanelSwitcher::panels)
        .Action("OpenPanel", &PanelSwitcher::OpenPanel)
        .Action("OpenFirstPanel", &PanelSwitcher::OpenFirstPanel);
}

void PanelSwitcher::OpenPanel(int index)
{
    const Ref<SceneObject> opened = At(panels, index);
    for (const Ref<SceneObject>& panel : panels)
        panel->SetActive(panel == opened);
}

}  // namespace Corvane::Engine
