/*
 * Drives the ball along a planned line by pressing the on-screen buttons. Each call to Steer works
 * out the velocity that the ball should have, compares it with the one it has, turns the
 * difference into the camera's view, and holds the buttons that reduce it. Between stops it makes
 * for a point some way ahead on the line; at a stop it homes in on the place until the conditions
 * to go on are met. The index of the next waypoint only grows, so the line is never followed
 * backwards.
 */
#include "drive/pilot/Pilot.h"

#include "engine/host/Host.h"
#include "engine/widgets/layout/Rect.h"
#include "gameplay/camera/CameraController.h"
#include "gameplay/input/MobileInput.h"

#include <algorithm>

namespace Corvane::Tumbra2::Drive {

namespace {

using Button = Input::MobileInput::ButtonType;

constexpr double ReactionSeconds = 0.1;
constexpr float Tolerance = 0.3f;  // m/s. The shortest press changes the speed by about twice this.
constexpr float ShortestLookAhead = 0.45f;
constexpr float LookAheadSeconds = 0.22f;
constexpr float HomingRate = 2.5f;  // m/s for each metre from a stop.
constexpr float ArrivedWithin = 0.4f;
constexpr float ArrivedBelow = 0.9f;  // m/s.
constexpr float SentAwayBeyond = 3;
constexpr int FirstFinger = 1000;  // Clear of those of the other commands.

int Sign(float difference)
{
    // Small differences press nothing, which keeps the thumbs from flickering: 0.5 gives 1, -0.5
    // gives -1, and 0.2 gives 0.
    return (difference > Tolerance) - (difference < -Tolerance);
}

void Touch(Button button, FingerEvent::Phase phase)
{
    const Vector2 middle = Rect::Of(Input::MobileInput::Instance()->GetTargetButton(button)).ScreenArea().Center();
    // Each button has a finger of its own, so one across and one along can be down together.
    Host::Current().input.Queue(FingerEvent{FirstFinger + static_cast<int>(button), phase, middle});
}

void MoveThumb(int from, int to, Button positive, Button negative)
{
    // Lifts before it presses, so that opposite buttons are never down together. From 1 to -1 the
    // positive one goes up, then the negative one goes down.
    if (from != to && from != 0)
        Touch(from > 0 ? positive : negative, FingerEvent::Phase::Up);
    if (from != to && to != 0)
        Touch(to > 0 ? positive : negative, FingerEvent::Phase::Down);
}

}  // namespace

Pilot::Pilot(const std::vector<Mark>& marks, PlayerBall& ball) : _ball(ball), _line(PlanRoute(marks, Vector3(0)))
{
    const Vector3 position = ball.GetTransform().Position() - Axis::Up * 1.5f;  // A life begins that far over the road.
    // Rounded to half metres, so that near ties count as equal and the earliest waypoint wins. At
    // 3.1 m and 2.9 m both give 6, and the first in line is taken, even if the route passes here
    // again later.
    const auto distance = [&](const Waypoint& point) {
        return RoundToInt(glm::distance(point.position, position) * 2);
    };
    // Makes for the waypoint after the nearest, or for the last one if there is none after it.
    _next = std::min<std::size_t>(std::ranges::min_element(_line, {}, distance) - _line.begin() + 1, _line.size() - 1);
}

void Pilot::Steer()
{
    const Vector3 position = _ball->GetTransform().Position();
    const Vector3 velocity = DefaultWorld::Entities().Get<BodyVelocity>(_ball->Body()).linear;
    // Needed each frame, even when the thumbs may not move yet, since it also passes waypoints and
    // follows a moving stop.
    const Vector3 change = WantedVelocity(position, velocity) - velocity;
    const Vector3 onScreen = Inverse(Camera::CameraController::Instance()->GetCurrentCamera().targetAngel) * change;
    if (MayMove())
        Hold({Sign(onScreen.x), Sign(onScreen.z)});
}

bool Pilot::MayMove() const
{
    // The small allowance keeps rounding in the clock from costing another frame.
    return Time::Now() - _lastChange >= ReactionSeconds - 1e-6;
}

Vector3 Pilot::WantedVelocity(Vector3 position, Vector3 velocity)
{
    PassWaypoints(position);
    const Waypoint& next = _line[_next];
    if (!next.stop) {
        // Looks further ahead at speed, so that bends are met in time: 0.45 m at rest, 1.55 m at 5
        // m/s.
        const float lookAhead = ShortestLookAhead + LookAheadSeconds * glm::length(Level(velocity));
        return Normalized(Level(PointAhead(position, lookAhead) - position)) * next.speed;
    }

    // With a ride the place is looked up anew each frame, as the object may move; otherwise the
    // planned position holds.
    const Vector3 place = next.stop->ride ? next.stop->Place() : next.position;
    const Vector3 moved = place - std::exchange(_lastPlace, place);
    // The stop's own velocity. A jump of 0.4 m or more is no motion but a change of stop, and
    // counts as none.
    const Vector3 drift = glm::length(moved) < ArrivedWithin ? moved / Time::DeltaTime() : Vector3(0);
    if (MayGoOn(*next.stop, place, position, velocity - drift) && _next + 1 < _line.size()) {
        _stoppedAt.reset();
        ++_next;
        // Wanting the present velocity means no change, so no button is asked for in this frame.
        return velocity;
    }
    // Slows down as the place comes near, and moves along with it: 0.2 m away asks for 0.5 m/s, 2
    // m for 5 m/s, but no more than the mark's speed.
    return drift + MoveTowards(Vector3(0), Level(place - position) * HomingRate, next.stop->speed);
}

void Pilot::PassWaypoints(Vector3 position)
{
    // Never runs past a stop, which only MayGoOn may release, nor past the last waypoint.
    for (; _next > 0 && _next + 1 < _line.size() && !_line[_next].stop; ++_next) {
        const Waypoint& previous = _line[_next - 1];
        const bool wasSentHere = previous.stop && previous.stop->teleports;
        const Vector3 remaining = Level(_line[_next].position - position);
        // Against the direction of the leg means that the ball has gone by, however wide. After a
        // teleport that leg was never travelled, so only the distance counts.
        const bool isBehind = !wasSentHere && glm::dot(remaining, _line[_next].position - previous.position) < 0;
        if (!isBehind && glm::length(remaining) > ArrivedWithin)
            return;
    }
}

/// It looks no further than the next stop.
Vector3 Pilot::PointAhead(Vector3 position, float distance) const
{
    Vector3 point = Level(position);
    for (std::size_t i = _next; i < _line.size(); ++i) {
        const Vector3 corner = Level(_line[i].position);
        const float step = glm::distance(point, corner);
        // What is left after a corner carries on along the next leg: with 1.5 m to go and a corner
        // 1 m away, the point ends 0.5 m beyond it.
        point = MoveTowards(point, corner, distance);
        distance -= step;
        if (distance <= 0 || _line[i].stop)
            break;
    }
    return point;
}

bool Pilot::MayGoOn(const Mark& stop, Vector3 place, Vector3 position, Vector3 velocity)
{
    if (stop.teleports)
        return glm::distance(position, place) > SentAwayBeyond;
    // Arrival needs both nearness and low speed, and is noted once. Drifting off afterwards
    // doesn't restart the wait.
    if (!_stoppedAt && glm::length(Level(place - position)) < ArrivedWithin &&
        glm::length(Level(velocity)) < ArrivedBelow)
        _stoppedAt = Time::Now();
    // A stop with "until" but no "wait" still has to be reached first; its wait then counts as 0.
    if ((stop.wait || stop.until) && (!_stoppedAt || Time::Now() - *_stoppedAt < stop.wait.value_or(0)))
        return false;
    if (stop.until) {
        const Vector3 berth = FindByPath(stop.until->near).transform.WorldPose() * stop.until->offset;
        if (glm::distance(FindByPath(stop.until->object).transform.Position(), berth) > stop.until->within)
            return false;
    }
    return (!stop.above || position.y - place.y >= *stop.above) && (stop.ball.empty() || stop.ball == _ball->ballType);
}

void Pilot::Hold(glm::ivec2 direction)
{
    // Returning here leaves the time of the last change alone, so holding a button doesn't put off
    // the next move.
    if (direction == _held)
        return;
    MoveThumb(_held.x, direction.x, Button::Right, Button::Left);
    MoveThumb(_held.y, direction.y, Button::Up, Button::Down);
    _held = direction;
    _lastChange = Time::Now();
}

}  // namespace Corvane::Tumbra2::Drive
