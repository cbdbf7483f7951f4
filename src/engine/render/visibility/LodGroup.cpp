/*
 * Picks one level of detail each frame by distance from the main camera. It does so by setting a
 * flag on the renderers of the levels. Without a main camera the flags stay as they were.
 */
#include "engine/render/visibility/LodGroup.h"

#include "engine/render/objects/SceneCamera.h"

#include <algorithm>

namespace Corvane::Engine {

void LodGroup::Level::Describe(Contract<Level>& contract)
{
    contract.Member("distance", &Level::distance).Member("renderers", &Level::renderers);
}

void LodGroup::Describe(Contract<LodGroup>& contract)
{
    contract.Member("levels", &LodGroup::levels);
}

void LodGroup::LateUpdate()
{
    const SceneCamera* camera = SceneCamera::Main();
    if (!camera)
        return;
    const auto setHidden = [](const Level& level, bool isHidden) {
        for (const Ref<MeshRenderer>& renderer : level.renderers)
            if (renderer)
                renderer->isOutOfDetailRange = isHidden;
    };
    // Hiding comes before showing, so a renderer listed in several levels stays visible if the
    // chosen one has it.
    for (const Level& level : levels)
        setHidden(level, true);

    const float distance = glm::distance(camera->GetTransform().Position(), GetTransform().Position());
    // The first match wins, hence the ascending order: with levels at 10 and 30, a distance of 12
    // picks the second and 31 picks none.
    const auto shown = std::ranges::find_if(levels, [&](const Level& level) { return distance <= level.distance; });
    if (shown != levels.end())
        setHidden(*shown, false);
}

}  // namespace Corvane::Engine
