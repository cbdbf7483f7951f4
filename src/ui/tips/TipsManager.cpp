/*
 * Makes one widget per tip id ahead of time and then just switches it on and off. PreloadTip has
 * to come before ShowTip or HideTip, which do nothing for an id they do not find. That is also how
 * a level with tips disabled stays quiet: no widget is made, so the later calls have no effect.
 */
#include "ui/tips/TipsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/motion/Animator.h"
#include "engine/widgets/text/Label.h"
#include "gameplay/LevelManager.h"

namespace Corvane::Tumbra2 {

constexpr float ExitSeconds = 0.8f;

void TipUI::Initialize(int id, LocalizedString contentText)
{
    tipID = id;
    _text = std::move(contentText);
}

void TipUI::Update()
{
    content->text = _text.Text();  // The language can be changed in a pause.
}

void TipUI::Hide(bool force)
{
    // The forced way is also the second half of the gentle one: that sets "Exit", waits 0.8 s for
    // the slide, and calls back here with force.
    if (force)
        return Object().SetActive(false);
    // A tip that is already off has nothing to slide out, so no delayed call is set up for it.
    if (!Object().IsActive())
        return;
    animator->SetBool("Exit", true);
    CallAfter(ExitSeconds, [this] { Hide(true); });
}

void TipUI::Describe(Contract<TipUI>& contract)
{
    contract.Member("content", &TipUI::content).Member("animator", &TipUI::animator);
}

void TipsManager::OnCreate()
{
    Singleton::OnCreate();
    Service<TipBoard>::Provide(this);
}

void TipsManager::PreloadTip(int id, const LocalizedString& contentText)
{
    // Items start before the loader has handed the request to the level manager.
    const auto& request = CrossSceneDataContainer::nextLoadingScene;
    if ((request && request->disableTips) || _tipsDictionary.Contains(id))
        return;
    TipUI& tip = Require(tipTemplate).Instantiate(&Object()).Get<TipUI>();
    tip.Initialize(id, contentText);
    // Made out of sight; ShowTip switches it on.
    tip.Hide(true);
    _tipsDictionary[id] = tip;
}

void TipsManager::ShowTip(int id)
{
    if (const Ref<TipUI>* tip = _tipsDictionary.Find(id)) {
        (*tip)->Object().SetActive(true);
        // Stopped first, so that the sound starts over when tips follow each other closely.
        audioSource->Stop();
        audioSource->Play();
    }
}

void TipsManager::HideTip(int id)
{
    if (const Ref<TipUI>* tip = _tipsDictionary.Find(id))
        (*tip)->Hide(false);
}

void TipsManager::HideAll(bool force)
{
    for (const auto& [id, tip] : _tipsDictionary)
        if (tip)
            tip->Hide(force);
}

void TipsManager::Describe(Contract<TipsManager>& contract)
{
    contract.Member("tipTemplate", &TipsManager::tipTemplate).Member("audioSource", &TipsManager::audioSource);
}

}  // namespace Corvane::Tumbra2
