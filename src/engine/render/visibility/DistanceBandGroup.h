#pragma once

#include "engine/render/objects/SceneCamera.h"

namespace Corvane::Engine {

struct BoundingSphere {
    Vector3 center;
    float radius = 0;
};

/// Watches spheres that do not move, and tells when one comes into view, leaves it, or passes into another band of
/// distance from the camera. It looks at the end of every frame, drawn or not.
class DistanceBandGroup final : public Mortal {
public:
    /// A sphere begins visible and in band 0.
    struct State {
        int index = 0;
        int band = 0;  ///< How many of the thresholds its surface lies beyond.
        bool isVisible = true;

        bool operator==(const State&) const = default;
    };

    /// `thresholds` are metres, ascending.
    DistanceBandGroup(Ref<SceneCamera> camera, std::vector<float> thresholds,
                      std::function<void(const State&)> onChanged);

    /// Answers its index: 0, 1, 2 and so on.
    int Add(BoundingSphere sphere);

private:
    void Look();

    Ref<SceneCamera> _camera;
    std::vector<float> _thresholds;
    std::function<void(const State&)> _onChanged;
    std::vector<std::pair<BoundingSphere, State>> _watched;
};

}  // namespace Corvane::Engine
