#pragma once

#include "drive/pilot/Route.h"
#include "gameplay/ball/PlayerBall.h"

namespace Corvane::Tumbra2::Drive {

/// Steers one ball along a route with fingers on the on-screen buttons, which it moves no more often than a person can.
class Pilot {
public:
    /// It joins the route where that comes nearest to the ball.
    Pilot(const std::vector<Mark>& marks, PlayerBall& ball);

    bool HasBall() const { return static_cast<bool>(_ball); }
    Vector3 BallPosition() const { return _ball->GetTransform().Position(); }
    /// Once a frame.
    void Steer();
    /// Whether a person's thumbs could move again by now.
    bool MayMove() const;
    void LiftFingers() { Hold({0, 0}); }
    /// The waypoint that it is making for.
    Vector3 Aim() const { return _line[_next].position; }

private:
    Vector3 WantedVelocity(Vector3 position, Vector3 velocity);
    void PassWaypoints(Vector3 position);
    Vector3 PointAhead(Vector3 position, float distance) const;
    bool MayGoOn(const Mark& stop, Vector3 place, Vector3 position, Vector3 velocity);
    /// Right and up are 1.
    void Hold(glm::ivec2 direction);

    Ref<PlayerBall> _ball;
    std::vector<Waypoint> _line;
    std::size_t _next = 0;
    std::optional<double> _stoppedAt;
    Vector3 _lastPlace;
    glm::ivec2 _held{0};
    double _lastChange = -1;
};

}  // namespace Corvane::Tumbra2::Drive
