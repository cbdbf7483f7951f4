#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/widgets/motion/Ease.h"

#include <set>

namespace Corvane::Engine {

/// How some properties of one object change, each as [[seconds, value], ...] or as a constant.
struct AnimationTrack {
    Ref<SceneObject> on;    ///< None for the animator's own object.
    Ease ease = Ease::Out;  ///< From each key to the next.
    float delay = 0;
    Curve alpha;
    Curve x;  ///< Units from its authored place.
    Curve y;
    Curve scale;
    Curve rotation;  ///< Degrees, anticlockwise.

    static void Describe(Contract<AnimationTrack>& contract);

    float Length() const;
    void Apply(SceneObject& object, float time) const;
};

struct AnimationState {
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    std::string next;                           ///< The state that follows its end.
    OrderedMap<std::string, std::string> when;  ///< The state to go to as soon as a parameter is true.

    static void Describe(Contract<AnimationState>& contract);

    float Length() const;
};

/// Plays one of its states at a time, on unscaled time. It begins in the first, and returns to it, with all parameters
/// false, when its object is deactivated.
class Animator final : public Behaviour {
public:
    OrderedMap<std::string, AnimationState> states;
    float speed = 1;

    static void Describe(Contract<Animator>& contract);

    /// From its beginning, which shows at once. Throws for an unknown state.
    void Play(const std::string& state);
    void SetBool(const std::string& parameter, bool value);

    const std::string& CurrentState() const;
    /// Seconds at a speed of 1.
    float Length(const std::string& state) const { return Find(state).Length(); }

private:
    void OnEnable() override { Apply(); }
    void OnDisable() override;
    void Update() override;

    const AnimationState& Find(const std::string& state) const;
    void Apply();

    std::optional<std::string> _state;  ///< None for the first.
    float _time = 0;
    std::set<std::string> _trueParameters;
};

}  // namespace Corvane::Engine
