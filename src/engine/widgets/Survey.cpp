/*
 * Turns the list of shown widgets into plain records of place, text and kind, and finds one of
 * them by the name of its object. The search takes a new survey on each call, so its answer is a
 * snapshot of that moment. It relies on the order in which the survey lists the widgets.
 */
#include "engine/widgets/Survey.h"

#include "engine/widgets/layout/ShownWidgets.h"
#include "engine/widgets/pointers/HitTest.h"
#include "engine/widgets/pointers/Pointer.h"
#include "engine/widgets/text/Label.h"

namespace Corvane::Engine {

std::vector<SurveyedWidget> SurveyWidgets()
{
    std::vector<SurveyedWidget> surveyed;
    for (const ShownWidget& widget : ShownWidgets()) {
        const Area area = widget.rect->ScreenArea();
        if (widget.clip.Overlap({area.min - 0.5f, area.max + 0.5f}).IsEmpty())  // One of no size may show its text.
            continue;
        SceneObject& object = widget.Object();
        const bool isPressed = FindEnabled<PressListener>(object);
        const bool isControl = isPressed || FindEnabled<DragListener>(object);
        // A drag listener without a press listener counts as answering as it stands; one that is
        // pressed has to pass `AnswersPresses` too.
        const bool answers = isPressed ? AnswersPresses(object) : isControl;
        Label* const ownLabel = FindEnabled<Label>(object);
        Label* const label = isPressed && !ownLabel ? object.FindBelow<Label>() : ownLabel;
        surveyed.push_back({.object = object,
                            .area = area,
                            .alpha = widget.alpha,
                            .text = label ? label->PlainText() : "",
                            .isLabel = ownLabel != nullptr,
                            .isControl = isControl,
                            .isInteractive = answers && widget.takesPointers && widget.interactable});
    }
    return surveyed;
}

std::optional<SurveyedWidget> FindShownWidget(std::string_view name)
{
    const auto rank = [](const SurveyedWidget& widget) { return std::pair(widget.isInteractive, widget.isControl); };
    std::optional<SurveyedWidget> best;
    // Pairs compare interactivity first, then being a control. With `>=` a later widget of equal
    // rank replaces an earlier one, which makes the frontmost win.
    for (const SurveyedWidget& widget : SurveyWidgets())
        if (widget.object->name == name && (!best || rank(widget) >= rank(*best)))
            best = widget;
    return best;
}

}  // namespace Corvane::Engine
