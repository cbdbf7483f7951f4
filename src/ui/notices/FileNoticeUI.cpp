/*
 * Shows file notices one at a time on a card. While nothing shows, Update takes the next notice
 * from FileNotices, unless a FileNoticeHold is live; Show words it and sets its time. When that
 * runs out, or on a tap, Dismiss starts the exit animation, and Update then hides the card and
 * frees the place for the next.
 */
#include "ui/notices/FileNoticeUI.h"

#include "engine/widgets/layout/Rect.h"
#include "engine/widgets/motion/Animator.h"
#include "engine/widgets/text/Label.h"
#include "ui/notices/FileNoticeTexts.h"

#include <algorithm>

namespace Corvane::Tumbra2 {

void FileNoticeSpot::OnDisable()
{
    // Another spot may have become the live one since, and it must not be cleared by an older one
    // going away.
    if (_live.Get() == this)
        _live = {};
}

void FileNoticeHold::OnDisable()
{
    if (_live.Get() == this)
        _live = {};
}

void FileNoticeSpot::Describe(Contract<FileNoticeSpot>& contract)
{
    contract.Member("position", &FileNoticeSpot::position);
}

void FileNoticeUI::OnCreate()
{
    SingletonNotDestroy::OnCreate();
    _ownPosition = Rect::Of(*card).Position();
    card->SetActive(false);
    Localization::OnLocaleChanged().Add(this, [this](const Locale&) { Reword(); });
}

void FileNoticeUI::Update()
{
    if (!_shown) {
        // Holds back only a notice that has not been shown yet; one already on the card runs on.
        if (FileNoticeHold::IsHolding())
            return;
        if (std::optional<FileNotice> next = FileNotices::Take())
            Show(*std::move(next));
        return;
    }
    Place();
    _secondsLeft -= Time::UnscaledDeltaTime();
    if (_secondsLeft > 0)
        return;
    // _secondsLeft serves twice, first for reading and then for the exit, and _isLeaving tells
    // which has run out.
    if (!_isLeaving)
        return Dismiss();
    card->SetActive(false);
    _shown.reset();
    _isLeaving = false;
}

void FileNoticeUI::Show(FileNotice notice)
{
    _shown = std::move(notice);
    Reword();
    card->SetActive(true);
    Place();
    // Measured after Reword, as it needs the new text. At 7 ems a second, 70 ems last 10 seconds;
    // 28 would last 4 and are raised to the least, 6.
    const float ems = words->PreferredWidth() / words->size;
    _secondsLeft = std::max(secondsAtLeast, ems / emsPerSecond);
}

void FileNoticeUI::Dismiss()
{
    if (!_shown || _isLeaving)
        return;
    _isLeaving = true;
    _secondsLeft = exitSeconds;
    animator->SetBool("Exit", true);
}

void FileNoticeUI::Place()
{
    const Ref<FileNoticeSpot> spot = FileNoticeSpot::Live();
    Rect::Of(*card).SetPosition(spot ? spot->position : _ownPosition);
}

void FileNoticeUI::Reword()
{
    if (_shown)
        words->text = FileNoticeText(*_shown);
}

void FileNoticeUI::Describe(Contract<FileNoticeUI>& contract)
{
    contract.Base<SingletonNotDestroy>()
        .Member("card", &FileNoticeUI::card)
        .Member("words", &FileNoticeUI::words)
        .Member("animator", &FileNoticeUI::animator)
        .Member("secondsAtLeast", &FileNoticeUI::secondsAtLeast)
        .Member("emsPerSecond", &FileNoticeUI::emsPerSecond)
        .Member("exitSeconds", &FileNoticeUI::exitSeconds)
        .Action("Dismiss", &FileNoticeUI::Dismiss);
}

}  // namespace Corvane::Tumbra2
