/*
 * Pairs each contract name with a member pointer, through which a projector's field can be
 * reached.
 */
#include "engine/render/objects/DecalProjector.h"

namespace Corvane::Engine {

void DecalProjector::Describe(Contract<DecalProjector>& contract)
{
    contract.Member("material", &DecalProjector::material).Member("size", &DecalProjector::size);
}

}  // namespace Corvane::Engine
