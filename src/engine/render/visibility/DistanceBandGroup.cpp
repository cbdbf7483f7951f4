/*
 * Reports spheres whose distance band or visibility has changed since the last look. The
 * constructor hooks `Look` to the stage's late update. `Look` works out a fresh state for each
 * sphere, compares it with the stored one and calls back on a difference.
 */
#include "engine/render/visibility/DistanceBandGroup.h"

#include "engine/render/visibility/Frustum.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace Corvane::Engine {

DistanceBandGroup::DistanceBandGroup(Ref<SceneCamera> camera, std::vector<float> thresholds,
                                     std::function<void(const State&)> onChanged)
    : _camera(camera), _thresholds(std::move(thresholds)), _onChanged(std::move(onChanged))
{
    Stage::Current().onLateUpdate.Add(this, &DistanceBandGroup::Look);
}

int DistanceBandGroup::Add(BoundingSphere sphere)
{
    const int index = static_cast<int>(_watched.size());
    _watched.emplace_back(sphere, State{index});
    return index;
}

void DistanceBandGroup::Look()
{
    if (!_camera)
        return;
    const Frustum frustum(_camera->WorldToClip());
    const Vector3 eye = _camera->GetTransform().Position();
    // By index: the callback may add spheres.
    for (int index = 0; index < std::ssize(_watched); ++index) {
        // These references may dangle once the callback has added a sphere, so nothing after the
        // callback uses them.
        auto& [sphere, known] = _watched[index];
        const float distance = glm::distance(eye, sphere.center) - sphere.radius;
        // With thresholds 10 and 20, a surface at 9 is in band 0, at exactly 10 in band 1 and at
        // 25 in band 2. An eye inside the sphere gives a negative distance.
        const int band = static_cast<int>(std::ranges::upper_bound(_thresholds, distance) - _thresholds.begin());
        const State state{index, band, frustum.Touches(sphere.center, sphere.radius)};
        if (std::exchange(known, state) != state)
            Guard("a change of distance band", [&] { _onChanged(state); });
    }
}

}  // namespace Corvane::Engine
