#pragma once

#include "engine/host/input/InputEvent.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"

namespace Corvane::Engine {

/// One line of text that the player types. A press gives it the focus; a press elsewhere, Enter or Escape takes it.
class InputField final : public Control {
public:
    static constexpr std::size_t MostBytes = 1 << 16;

    Ref<Label> label;              ///< It fills a clipping parent, and slides to keep the caret in view.
    Ref<SceneObject> placeholder;  ///< Optional. Shown while there is no text.
    Ref<Rect> caret;               ///< Optional. A child of the label, anchored at its left edge.
    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onSubmit;

    static void Describe(Contract<InputField>& contract);
    static Ref<InputField> Focused();

    const std::string& Text() const { return _text; }
    /// Control characters, line breaks among them, are left out.
    void SetText(const std::string& text);

    void Focus();
    void Unfocus();
    bool HasFocus() const { return Focused().Get() == this; }

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnDisable() override { Unfocus(); }
    void LateUpdate() override;
    void OnInput(const InputEvent& event);
    void OnKey(KeyCode key);
    void Replace(std::size_t begin, std::size_t end, std::string inserted);
    void MoveCaret(std::size_t byte);

    std::string _text;
    std::size_t _caret = 0;  ///< In bytes.
    double _caretMovedAt = 0;
};

}  // namespace Corvane::Engine
