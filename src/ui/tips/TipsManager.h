#pragma once

#include "engine/scene/Template.h"
#include "engine/widgets/localization/Localization.h"
#include "framework/Singleton.h"
#include "gameplay/Services.h"

namespace Corvane::Engine {
class Animator;
class AudioSource;
class Label;
}  // namespace Corvane::Engine

namespace Corvane::Tumbra2 {

/// One tip on the screen.
class TipUI final : public Behaviour {
public:
    int tipID = 0;
    Ref<Label> content;
    Ref<Animator> animator;

    void Initialize(int id, LocalizedString contentText);
    /// Without force it slides out first.
    void Hide(bool force);

    static void Describe(Contract<TipUI>& contract);

private:
    void Update() override;

    LocalizedString _text;
};

/// Keeps a widget for each of the level's tips, by id.
class TipsManager final : public Singleton<TipsManager>, public TipBoard {
public:
    std::shared_ptr<Template> tipTemplate;
    Ref<AudioSource> audioSource;

    /// The first text given for an id holds. Does nothing where tips are switched off.
    void PreloadTip(int id, const LocalizedString& contentText);
    void ShowTip(int id);
    void HideTip(int id);
    void HideAll(bool force) override;

    static void Describe(Contract<TipsManager>& contract);

private:
    void OnCreate() override;

    OrderedMap<int, Ref<TipUI>> _tipsDictionary;
};

}  // namespace Corvane::Tumbra2
