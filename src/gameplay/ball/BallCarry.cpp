/*
 * Makes the ball kinematic and driveless while a carrier moves it, then gives both properties
 * back. The constructor saves mass and drive as it replaces them, MoveTo and PlaceAt keep the
 * tracked pose in step with the ball, and Release ends the carry.
 */
#include "gameplay/ball/BallCarry.h"

#include "gameplay/ball/PlayerBall.h"

namespace Corvane::Tumbra2 {

BallCarry::BallCarry(PlayerBall& ball)
    : _ball(ball), _pose(ball.Edit<LocalTransform>().ToPose()),
      _mass(std::exchange(ball.Edit<BodyMass>(), BodyMass::Kinematic())),
      _drive(std::exchange(ball.Edit<InteractivePowerData>(), {}))
{
}

bool BallCarry::HasBall() const
{
    return _ball && _ball->HasBody();
}

void BallCarry::MoveTo(const Pose& target)
{
    // With a step of 0.02 s the rate is 50, so a gap of 0.1 becomes a speed of 5.
    _ball->Edit<BodyVelocity>() = VelocityToTarget(BodyMass::Kinematic(), _pose, target, 1 / Time::FixedDeltaTime);
    _pose = target;
}

void BallCarry::PlaceAt(Vector3 position)
{
    _pose.position = position;
    _ball->Edit<BodyVelocity>() = {};
    LocalTransform& transform = _ball->Edit<LocalTransform>();
    transform = {_pose.position, _pose.rotation, transform.scale};
}

void BallCarry::Release() const
{
    _ball->Edit<BodyMass>() = _mass;
    _ball->Edit<InteractivePowerData>() = _drive;
    _ball->Edit<InteractivePowerData>().emptyPower = _ball->emptyPower;  // It may have been charged on the way.
}

}  // namespace Corvane::Tumbra2
