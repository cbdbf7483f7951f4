/*
 * Registers the road generator as the road component, and the editor's refresh chain.
 */
#include "roads/RoadTypes.h"

#include "roads/RoadGenerator.h"

namespace Corvane::Tumbra2 {

void AddRoadTypes(BehaviourTypes& types)
{
    RoadComponent::Register<RoadGenerator>();
    types.Add<EditorSplineRefresh>();
}

}  // namespace Corvane::Tumbra2
