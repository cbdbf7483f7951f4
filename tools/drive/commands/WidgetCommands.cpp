/*
 * Finds widgets by name and works them with fingers, as a player would. A touch lands in the
 * middle of the widget's area, and the finger's event is kept so that moves and the lift carry on
 * from it. The four finger commands share one hand, so that what one command presses another can
 * release. Waiting for "visible" also runs frames until the widget has come to rest, which makes
 * it the natural step before a tap.
 */
#include "drive/commands/Commands.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/HitTest.h"

namespace Corvane::Tumbra2::Drive {
namespace {

using Phase = FingerEvent::Phase;

constexpr int DragSteps = 10;
constexpr double LongestSettling = 3.5;  // Seconds; some things never stop moving.

Vector2 MiddleOf(const std::string& name)
{
    if (const std::optional<SurveyedWidget> widget = FindShownWidget(name))
        return widget->area.Center();
    throw Error("Nothing called '{}' is visible", name);
}

/// Fingers that stay down, by the name of what they press.
class Hand {
public:
    explicit Hand(Driver& driver) : _driver(driver) {}

    // The same name may be pressed more than once; each press adds a finger of its own.
    void Press(const std::string& name) { _down.emplace(name, Touch(name)); }

    void Release(const std::string& name)
    {
        const auto found = _down.find(name);
        if (found == _down.end())
            throw Error("No finger is on '{}'", name);
        // Takes the finger out of the map as it lifts, so a second release of the same name needs
        // a second press.
        Lift(_down.extract(found).mapped());
    }

    void Tap(const std::string& name) { Lift(Touch(name)); }

    void Drag(const std::string& name, Vector2 pixels)
    {
        FingerEvent finger = Touch(name);
        const Vector2 start = finger.position;
        for (int step = 1; step <= DragSteps; ++step) {
            // Reckoned from the start each time, so no rounding adds up: with 100 pixels to the
            // right, step 5 is at 50. The cast keeps the division from being one of integers,
            // which would give 0 until the last step.
            finger = {finger.finger, Phase::Move, start + pixels * (static_cast<float>(step) / DragSteps)};
            _driver.Send(finger);
        }
        Lift(finger);
    }

private:
    FingerEvent Touch(const std::string& name)
    {
        const FingerEvent finger{_nextFinger++, Phase::Down, MiddleOf(name)};
        _driver.Send(finger);
        return finger;
    }

    void Lift(const FingerEvent& finger) { _driver.Send(FingerEvent{finger.finger, Phase::Up, finger.position}); }

    Driver& _driver;
    std::multimap<std::string, FingerEvent> _down;
    // Numbers are not used again, so fingers held at the same time stay distinct.
    int _nextFinger = 0;
};

/// Whether the object shows. Gives it time to stop fading and sliding in, and a control time to be uncovered, so that a
/// tap that follows finds it ready.
bool HasSettled(Driver& driver, const std::string& name)
{
    const double deadline = Time::UnscaledNow() + LongestSettling;
    std::optional<SurveyedWidget> now = FindShownWidget(name);
    // Two still frames in a row are needed. An object that isn't shown at first ends this at once,
    // without running a frame.
    for (int stillFrames = 0; now && stillFrames < 2 && Time::UnscaledNow() < deadline;) {
        driver.RunFrames(1);
        // The loop's condition has made sure that the old value exists. The new one may be empty,
        // which ends the loop and makes the answer false.
        const SurveyedWidget before = *std::exchange(now, FindShownWidget(name));
        const bool isStill = now && now->alpha == before.alpha && glm::distance(now->area.min, before.area.min) < 0.1f;
        // A control that is still but covered starts the count again; a label need not be in
        // reach.
        stillFrames = isStill && (!now->isControl || IsWithinReach(*now->object)) ? stillFrames + 1 : 0;
    }
    // At the deadline an object that still moves counts as visible all the same.
    return now.has_value();
}

Json Describe(const SurveyedWidget& widget)
{
    const Vector2 size = widget.area.Size();
    Json entry;
    entry["name"] = widget.object->name;
    entry["text"] = widget.text;
    // Given as left, top, width and height. The canvas counts upwards, so the top is measured from
    // the upper edge: on a screen 1080 high, an area that reaches up to 1000 has its top at 80.
    entry["rect"] = Json::Array{RoundToInt(widget.area.min.x), RoundToInt(Canvas::Screen().max.y - widget.area.max.y),
                                RoundToInt(size.x), RoundToInt(size.y)};
    entry["interactive"] = widget.isInteractive;
    return entry;
}

}  // namespace

void AddWidgetCommands(Driver& driver)
{
    driver.AddCondition("visible", [&](const std::string& name) { return HasSettled(driver, name); });
    driver.AddCommand("ui", [](Arguments&, Json& answer) {
        Json::Array& entries = answer["ui"].EditArray();
        for (const SurveyedWidget& widget : SurveyWidgets())
            if (widget.isControl || (widget.isLabel && !widget.text.empty()))
                entries.push_back(Describe(widget));
    });

    // The commands outlive this function, and each holds a share in the hand.
    const auto hand = std::make_shared<Hand>(driver);
    driver.AddCommand("tap", [hand](Arguments& arguments, Json&) { hand->Tap(arguments.Rest("The name")); });
    driver.AddCommand("press", [hand](Arguments& arguments, Json&) { hand->Press(arguments.Rest("The name")); });
    driver.AddCommand("release", [hand](Arguments& arguments, Json&) { hand->Release(arguments.Rest("The name")); });
    driver.AddCommand("drag", [hand](Arguments& arguments, Json&) {
        const std::string name = arguments.Word("The name");
        const float right = arguments.Number("The distance to the right");
        const float down = arguments.Number("The distance down");
        // The caller counts downwards, the canvas upwards.
        hand->Drag(name, {right, -down});
    });
}

}  // namespace Corvane::Tumbra2::Drive
