/*
 * Edits one line of text and manages the focus that decides which field hears the keyboard. A
 * field listens to the host's events only between `Focus` and `Unfocus`. Typing, pasting, deleting
 * and `SetText` all pass through `Replace`, which filters and shortens the new text, moves the
 * caret and raises `onValueChanged`. The label, placeholder and caret follow in `LateUpdate`,
 * which reads the text and caret position afresh.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/host/Host.h"
#include "engine/widgets/text/Utf8.h"

namespace Corvane::Engine {
namespace {

constexpr float BlinkSeconds = 1.1f;
constexpr float CaretRoom = 4;  // Units kept free at the right edge.

// Shared by all fields, so at most one has the focus.
Ref<InputField> focused;

bool IsControlHeld()
{
    const InputDevices& input = Host::Current().input;
    return input.State(KeyCode::LeftCtrl).isHeld || input.State(KeyCode::RightCtrl).isHeld;
}

}  // namespace

void InputField::Describe(Contract<InputField>& contract)
{
    contract.Base<Control>()
        .Member("text", &InputField::_text)
        .Member("label", &InputField::label)
        .Member("placeholder", &InputField::placeholder)
        .Member("caret", &InputField::caret)
        .Member("onValueChanged", &InputField::onValueChanged)
        .Member("onSubmit", &InputField::onSubmit)
        .Action("SetText", &InputField::SetText);
}

Ref<InputField> InputField::Focused()
{
    return focused;
}

// Setting the same text again still raises `onValueChanged`, unless both old and new are empty.
void InputField::SetText(const std::string& text)
{
    Replace(0, _text.size(), text);
}

void InputField::Focus()
{
    if (HasFocus())
        return;
    // Must come before `focused` changes: `Unfocus` returns early for a field that no longer has
    // the focus, and the old one would stay subscribed. It also switches text entry off, which the
    // last line here switches on again.
    if (focused)
        focused->Unfocus();
    focused = this;
    Host::Current().input.onEvent.Add(this, &InputField::OnInput);
    Host::Current().SetTextEntry(true);
}

void InputField::Unfocus()
{
    if (!HasFocus())
        return;
    focused = nullptr;
    Host::Current().input.onEvent.Remove(this);
    Host::Current().SetTextEntry(false);
}

void InputField::OnPointerDown(const Pointer& pointer)
{
    if (!interactable)
        return;
    Focus();
    const Rect& line = Rect::Of(*label);
    MoveCaret(label->Shaped().ByteNear(line.ScreenToLocal(pointer.position).x - line.LocalArea().min.x));
}

void InputField::OnInput(const InputEvent& event)
{
    if (const auto* typed = std::get_if<TextEvent>(&event))
        Replace(_caret, _caret, typed->text);
    else if (const auto* key = std::get_if<KeyEvent>(&event); key && key->isDown)
        OnKey(key->key);
    else if (const auto* finger = std::get_if<FingerEvent>(&event); finger && finger->phase == FingerEvent::Phase::Down)
        if (!Rect::Of(*this).ScreenArea().Contains(finger->position))
            Unfocus();
}

void InputField::OnKey(KeyCode key)
{
    switch (key) {
    case KeyCode::Left: return MoveCaret(Utf8::Previous(_text, _caret));
    case KeyCode::Right: return MoveCaret(Utf8::Next(_text, _caret));
    case KeyCode::Home: return MoveCaret(0);
    case KeyCode::End: return MoveCaret(_text.size());
    // With Control held, everything before the caret goes. At the start of the text the range is
    // empty, and `Replace` does nothing.
    case KeyCode::Backspace: return Replace(IsControlHeld() ? 0 : Utf8::Previous(_text, _caret), _caret, {});
    case KeyCode::Delete: return Replace(_caret, Utf8::Next(_text, _caret), {});
    // Without Control nothing is inserted here; the letter itself arrives as a `TextEvent`.
    case KeyCode::V: return Replace(_caret, _caret, IsControlHeld() ? Host::Current().Clipboard() : "");
    case KeyCode::Escape: return Unfocus();
    case KeyCode::Enter:
    // The focus goes first, so that a handler of `onSubmit` can give it back by calling `Focus`.
    case KeyCode::NumpadEnter: Unfocus(); return onSubmit(_text);
    default: return;
    }
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string inserted)
{
    std::erase_if(inserted, [](unsigned char byte) { return byte < ' '; });
    // Cuts at the start of a character, never inside one. With room for 5 bytes and an insertion
    // of 3-byte characters, the search starts from byte 6 and finds 3, so one character fits. The
    // inner `min` makes the room 0 for a text already over the limit, where the unsigned
    // subtraction would wrap.
    if (const std::size_t room = MostBytes - std::min(MostBytes, _text.size() - (end - begin)); inserted.size() > room)
        inserted.resize(Utf8::Previous(inserted, room + 1));
    if (begin == end && inserted.empty())
        return;
    _text.replace(begin, end - begin, inserted);
    MoveCaret(begin + inserted.size());
    onValueChanged(_text);
}

void InputField::MoveCaret(std::size_t byte)
{
    _caret = std::min(byte, _text.size());
    _caretMovedAt = Time::UnscaledNow();
}

void InputField::LateUpdate()
{
    // Written in every late update, so other values given to these members of the label do not
    // last.
    label->text = _text;
    label->rich = label->shrink = label->wrap = false;
    label->align = Anchor::Left;
    if (placeholder)
        placeholder->SetActive(_text.empty());

    Rect& line = Rect::Of(*label);
    const float pen = label->Shaped().PenAt(_caret);
    const float room = line.Size().x - CaretRoom;
    const float leastOffset = std::min(0.0f, room - label->Shaped().PenAt(_text.size()));
    // The inner clamp brings the caret into view, the outer one leaves no needless gap on the
    // right and keeps short text at 0. With a room of 96 and a text 150 wide, the least offset is
    // -54: a caret at the end slides the line there, and one at the start brings it back to 0.
    line.offset.x = Clamp(Clamp(line.offset.x, -pen, room - pen), leastOffset, 0);
    if (caret) {
        const auto sinceMove = static_cast<float>(Time::UnscaledNow() - _caretMovedAt);
        caret->offset.x = pen;
        // Time counts from the last move, so the caret shows at once after a key and for the first
        // 0.55 of every 1.1 seconds.
        caret->Object().SetActive(HasFocus() && Repeat(sinceMove, BlinkSeconds) < BlinkSeconds / 2);
    }
}

}  // namespace Corvane::Engine
