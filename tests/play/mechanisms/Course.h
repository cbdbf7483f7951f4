#pragma once

#include "gameplay/ball/PlayerBall.h"
#include "play/Play.h"

namespace Corvane::Tumbra2 {

/// Plays a straight course: the start, a short road, the pieces under test and a long road.
class Course : public Play {
protected:
    /// What a test places, as a level would write it.
    struct Piece {
        std::string mechanism;  ///< A mechanism's name, which its object takes too, or a path among the templates.
        std::string members = {};
    };

    /// Returns once the ball can be steered. `ball` is a kind such as "Stone".
    void Begin(std::string_view ball, const std::vector<Piece>& pieces);

    /// Both return once the next life can be steered.
    void Die();
    void Restart();

    void Wait(float seconds);
    /// Whether it came about within that time.
    bool Within(float seconds, const std::function<bool()>& hasHappened);
    /// Holds the button until it has come about, the ball is lost or the time is up.
    bool Hold(std::string_view button, const std::function<bool()>& hasHappened, float seconds = 8);
    /// Whether holding "Up" takes the ball so far, at the height of the road or above.
    bool RollPast(float z);
    /// Steers to that place on the ground plan, and comes to rest there.
    bool SteerTo(Vector2 place, float speed = 2.5f);
    /// The greatest height that the ball's centre reaches while "Up" is held that far.
    float PeakBefore(float z);

    static bool IsAlive();
    static PlayerBall& Ball();
    /// Seen from the origin of the first piece.
    Vector3 BallPosition() const { return Ball().GetTransform().Position() - _origin; }
    Vector3 PositionOf(std::string_view path) const { return Find(path).transform.Position() - _origin; }
    /// By the name of a piece, and a path below it.
    static SceneObject& Find(std::string_view path);
    static int Collected(const std::string& kind);

private:
    Vector3 _origin;
};

}  // namespace Corvane::Tumbra2
