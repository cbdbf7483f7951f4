#pragma once

#include "engine/dynamics/BodyMotion.h"
#include "physics/Components.h"

namespace Corvane::Tumbra2 {

class PlayerBall;

/// Takes the ball out of the player's hands: it loses its drive, and nothing but the carry moves it.
class BallCarry {
public:
    static constexpr Vector3 HoverAbovePad{0, 1.1f, 0};

    /// A station or a transporter has the ball, so no other may take it. Every new life clears this.
    static inline bool isSwitching = false;

    explicit BallCarry(PlayerBall& ball);

    /// False once the ball has broken or its life has ended. Nothing else may be called then.
    bool HasBall() const;
    const Pose& TrackedPose() const { return _pose; }

    /// Gives the ball the velocity that takes it there in the next step.
    void MoveTo(const Pose& target);
    /// Puts it there at once, and at rest.
    void PlaceAt(Vector3 position);
    /// Gives it its mass and its drive back.
    void Release() const;

private:
    Ref<PlayerBall> _ball;
    Pose _pose;
    BodyMass _mass;
    InteractivePowerData _drive;
};

}  // namespace Corvane::Tumbra2
