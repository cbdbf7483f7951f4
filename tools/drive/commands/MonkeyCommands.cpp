/*
 * Plays the game at random until the time is up, and then reports the names of the controls it
 * aimed at and the level states it met. Each turn first surveys the screen, then does one action
 * on what that survey found, then runs a few frames; the list of controls is therefore only good
 * for the action that follows it. Every choice draws from one generator with the given seed.
 * Fingers left down are kept from turn to turn, and are lifted before the pilot takes over and at
 * the end of a run.
 */
#include "drive/commands/Commands.h"
#include "engine/core/Random.h"
#include "engine/widgets/Survey.h"
#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/pointers/HitTest.h"
#include "gameplay/LevelManager.h"

#include <algorithm>
#include <array>
#include <set>

namespace Corvane::Tumbra2::Drive {
namespace {

using Phase = FingerEvent::Phase;

constexpr double LongestWaitSeconds = 60;  // For any control to come within reach.
constexpr int FirstFinger = 1'000'000;     // Clear of the fingers of other commands.
constexpr int MostFingers = 3;
constexpr int DragSteps = 4;
constexpr float PilotChance = 0.25f;  // For each life.

/// Without a liking for these, most of the time would be spent in the settings.
constexpr std::array<std::string_view, 7> WaysOn = {"Login", "Play", "Level", "Back", "Close", "Resume", "NextLevel"};
constexpr std::array Keys = {KeyCode::Escape, KeyCode::Enter, KeyCode::Space, KeyCode::W,
                             KeyCode::A,      KeyCode::S,     KeyCode::D};

/// A player without a plan or patience.
class Monkey {
public:
    Monkey(Driver& driver, int seed) : _driver(driver), _random(static_cast<std::uint64_t>(seed)) {}

    /// Throws at the first error line, and when a screen offers no way on.
    void Play(double seconds)
    {
        // Errors logged before the run don't count against it; only a change from this number ends
        // it.
        const auto errors = Log::ErrorCount();
        const double end = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < end) {
            LookAround();
            Act();
            // The upper bound is left out, as in Pick, so 0 to 19 frames pass. With 0, the next
            // action follows with no frame in between.
            _driver.RunFrames(_random.Range(0, 20));
            if (Log::ErrorCount() != errors)
                throw Error("An error was logged before {:.2f} s", Time::UnscaledNow());
        }
        while (!_held.empty())
            LetGo();
    }

    Json Report() const
    {
        return Json::Object{{"touched", ToJson(std::vector(_touched.begin(), _touched.end()))},
                            {"states", ToJson(std::vector(_states.begin(), _states.end()))}};
    }

private:
    void LookAround()
    {
        _controls = SurveyWidgets();
        std::erase_if(_controls, [](const auto& one) { return !one.isInteractive || !IsWithinReach(*one.object); });
        // An empty screen is no failure by itself, since fades and loading have them too. The
        // clock restarts whenever a control is in reach, and only an unbroken gap of more than 60
        // s throws.
        if (!_controls.empty())
            _lastWayOn = Time::UnscaledNow();
        else if (Time::UnscaledNow() - _lastWayOn > LongestWaitSeconds)
            throw Error("No control has been within reach since {:.2f} s", _lastWayOn);

        if (const Ref<LevelManager> level = LevelManager::Instance()) {
            _states.emplace(EnumName(level->levelStateType));
            // The exchange yields the value of the last look, so a life is new only on the look
            // where playing turns from false to true. On the next look both are true, and the flag
            // falls again.
            const bool wasPlaying = std::exchange(_isPlaying, level->IsPlaying());
            _isNewLife = _isPlaying && !wasPlaying && !level->isPaused;
        }
    }

    void Act()
    {
        // The flag is cleared as it is read, so each life gets one roll for the pilot. In other
        // turns no number is drawn here.
        if (std::exchange(_isNewLife, false) && _random.Value() < PilotChance)
            return FollowRoute();

        // A number from 0 to 99, so each limit less the one before it is the chance in percent: 50
        // to 64 holds a finger down, which is 15 %, and 97 to 99 minimises, which is 3 %.
        const int percent = _random.Range(0, 100);
        if (percent < 30)
            Lift(Touch(AnyControl()));
        else if (percent < 50)
            TapAWayOn();
        else if (percent < 65)
            Hold();
        else if (percent < 75)
            LetGo();
        else if (percent < 85)
            Drag();
        else if (percent < 90)
            Lift(Touch(AnyPixel()));
        else if (percent < 95)
            StrikeKey();
        else if (percent < 97)
            _driver.Send(TextEvent{"7z关<b>"});
        else
            Minimise();
    }

    /// Chance alone never reaches a goal. That the pilot may get lost, after all that went before, is no fault.
    void FollowRoute()
    {
        // Fingers still down would go on pressing while the pilot steers with its own.
        while (!_held.empty())
            LetGo();
        _driver.Execute("pilot");
        // No survey is made while the pilot drives. Without this, a long drive that ends on a
        // screen without controls would count as a wait of over 60 s.
        _lastWayOn = Time::UnscaledNow();
    }

    void TapAWayOn()
    {
        // Narrows the survey itself, so that AnyControl picks among the ways on; the next look
        // fills it again. Only the start of a name has to match, so "Level" also admits "Level12".
        std::erase_if(_controls, [](const SurveyedWidget& control) {
            return std::ranges::none_of(WaysOn, [&](auto start) { return control.object->name.starts_with(start); });
        });
        // With an empty list AnyControl would fall back to a random pixel, which is no way on.
        if (!_controls.empty())
            Lift(Touch(AnyControl()));
    }

    void Hold()
    {
        // The new finger goes down before the oldest is lifted, so for a moment there may be four,
        // but no more than three stay.
        _held.push_back(Touch(AnyControl()));
        if (_held.size() > MostFingers)
            LetGo();
    }

    void LetGo()
    {
        if (_held.empty())
            return;
        Lift(_held.front());
        _held.erase(_held.begin());
    }

    void Drag()
    {
        FingerEvent finger = Touch(AnyControl());
        // From x = 100 to x = 300 the step is 50, and the moves go to 150, 200, 250 and 300.
        const Vector2 step = (AnyPixel() - finger.position) / static_cast<float>(DragSteps);
        for (int count = 0; count < DragSteps; ++count) {
            finger = {finger.finger, Phase::Move, finger.position + step};
            _driver.Send(finger);
        }
        Lift(finger);
    }

    void StrikeKey()
    {
        const KeyCode key = Pick(Keys);
        _driver.Send(KeyEvent{key, true});
        _driver.Send(KeyEvent{key, false});
    }

    void Minimise()
    {
        Host::Current().SetPaused(true);
        _driver.RunFrames(_random.Range(0, 30));
        Host::Current().SetPaused(false);
    }

    FingerEvent Touch(Vector2 pixel)
    {
        const FingerEvent finger{_nextFinger++, Phase::Down, pixel};
        _driver.Send(finger);
        return finger;
    }

    /// Now and then the system takes the touch away instead.
    void Lift(FingerEvent finger)
    {
        // About one lift in twenty is a cancel. The finger leaves from the position in the event,
        // so a drag must hand over its last move and not its first touch.
        finger.phase = _random.Value() < 0.05f ? Phase::Cancel : Phase::Up;
        _driver.Send(finger);
    }

    Vector2 AnyControl()
    {
        // Pick needs at least one choice. A random pixel stands in when nothing is in reach, and
        // no name is recorded for it.
        if (_controls.empty())
            return AnyPixel();
        const SurveyedWidget& control = Pick(_controls);
        _touched.insert(control.object->name);
        return control.area.Center();
    }

    // Braces evaluate from left to right, so x takes the first random number and y the second.
    Vector2 AnyPixel() { return Canvas::Screen().max * Vector2{_random.Value(), _random.Value()}; }

    template <class Choices>
    const Choices::value_type& Pick(const Choices& choices)
    {
        // The choices must not be empty. The size itself is never drawn, so the index stays in
        // range.
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Driver& _driver;
    Random _random;
    std::vector<SurveyedWidget> _controls;  ///< Those within reach, before this action.
    // Oldest first; LetGo takes from the front.
    std::vector<FingerEvent> _held;
    int _nextFinger = FirstFinger;
    // Counts from the start of the run, so the first screen gets the full wait as well.
    double _lastWayOn = Time::UnscaledNow();
    bool _isPlaying = false;
    bool _isNewLife = false;
    std::set<std::string> _touched;
    std::set<std::string> _states;
};

}  // namespace

void AddMonkeyCommands(Driver& driver)
{
    // monkey SECONDS SEED. The answer names the controls that it touched and the level states that it saw.
    driver.AddCommand("monkey", [&](Arguments& arguments, Json& answer) {
        const float seconds = arguments.Number("The seconds");
        Monkey monkey(driver, arguments.Count("The seed"));
        // When this throws, no report is written.
        monkey.Play(seconds);
        answer["monkey"] = monkey.Report();
    });
}

}  // namespace Corvane::Tumbra2::Drive
