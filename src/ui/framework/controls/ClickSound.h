#pragma once

#include "engine/widgets/pointers/HitTest.h"
#include "engine/widgets/pointers/Pointer.h"
#include "ui/framework/controls/UISFXManager.h"

namespace Corvane::Tumbra2 {

/// Gives a sound to a control that has none of its own.
class ClickSound final : public Behaviour, public PressListener {
public:
    UISFXManager::UISFXType sfxType = UISFXManager::UISFXType::Pressed;

    static void Describe(Contract<ClickSound>& contract) { contract.Member("sfxType", &ClickSound::sfxType); }

    void OnPointerClick(const Pointer&) override
    {
        if (const Ref<UISFXManager> sounds = UISFXManager::Instance(); sounds && AnswersPresses(Object()))
            sounds->PlaySFX(sfxType, 1);
    }
};

}  // namespace Corvane::Tumbra2
