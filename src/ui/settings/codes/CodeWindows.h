#pragma once

// The two windows by which progress is carried from one device to another as a line of text.

#include "engine/widgets/controls/InputField.h"
#include "ui/framework/controls/MenuButton.h"

namespace Corvane::Tumbra2::Settings {

/// A window that says whether what the player asked of it has worked.
class CodeWindow : public Behaviour {
public:
    Ref<Label> success, failed;

    static void Describe(Contract<CodeWindow>& contract);

protected:
    /// None while nothing has been asked.
    void ShowOutcome(std::optional<bool> hasWorked) const;
};

class GetCodeWindow final : public CodeWindow {
public:
    Ref<Label> codeShow;
    Ref<MenuButton> copyBtn;

    static void Describe(Contract<GetCodeWindow>& contract);

    void OnOpenWindow();
    void CopyToClipboard(const std::string& text) const;

private:
    void OnCreate() override;
};

class SetCodeWindow final : public CodeWindow {
public:
    Ref<InputField> input;
    Ref<MenuButton> pasteBtn, applyBtn;

    static void Describe(Contract<SetCodeWindow>& contract);

    void OnOpenWindow();
    void Paste() const;
    /// Replaces all progress, or for a bad code none of it. Progress that cannot be saved stays in play, and is
    /// saved at the next chance.
    void Apply() const;

private:
    void OnCreate() override;

    LocalizedString _refusal;  ///< What `failed` says of a bad code.
};

}  // namespace Corvane::Tumbra2::Settings
