/*
 * Holds an on/off state that at most one toggle of a group claims at a time. A click goes through
 * SetOn to SetOnWithoutNotify, which stores the state before claiming the group; LateUpdate later
 * plays whatever changed.
 */
#include "engine/widgets/controls/Toggle.h"

namespace Corvane::Engine {

void Toggle::Describe(Contract<Toggle>& contract)
{
    contract.Base<Control>()
        .Member("isOn", &Toggle::_isOn)
        .Member("group", &Toggle::group)
        .Member("animator", &Toggle::animator)
        .Member("onValueChanged", &Toggle::onValueChanged)
        .Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool isOn)
{
    if (isOn == _isOn)
        return;
    SetOnWithoutNotify(isOn);
    onValueChanged(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn)
{
    _isOn = isOn;
    ClaimGroup();
}

void Toggle::ClaimGroup()
{
    if (!_isOn || !group)
        return;
    // The displaced toggle goes off through SetOn, so its listeners are told even when this one
    // came on without notice, and before this one's own listeners are.
    if (const Ref<Toggle> before = std::exchange(group->_current, this); before && before.Get() != this)
        before->SetOn(false);
}

void Toggle::OnPointerClick(const Pointer&)
{
    if (interactable && !(_isOn && group))
        SetOn(!_isOn);
}

void Toggle::LateUpdate()
{
    // OnDisable empties `_shown`, so the first pass after enabling counts as a change and skips to
    // the end.
    const std::optional<bool> before = std::exchange(_shown, _isOn);
    if (!animator || before == _isOn)
        return;
    // Only a change is animated; a toggle that comes into view is as it is at once.
    animator->Play(_isOn ? "On" : "Off");
    if (!before)
        animator->SkipToEnd();
}

}  // namespace Corvane::Engine
