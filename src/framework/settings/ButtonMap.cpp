/*
 * Ties the touch buttons and their placement to stored names; the button names come without
 * enumerators, so they must keep the order of the enum.
 */
#include "framework/settings/ButtonMap.h"

namespace Corvane::Tumbra2 {

void Describe(EnumContract<TouchButtonType>& contract)
{
    contract.Values(
        {"MoveLeft", "MoveRight", "MoveForward", "MoveBack", "ClockwiseRotate", "AntiClockwiseRotate", "Overlook"});
}

void ButtonMapButtonData::Describe(Contract<ButtonMapButtonData>& contract)
{
    contract.Member("scale", &ButtonMapButtonData::scale)
        .Member("rotation", &ButtonMapButtonData::rotation)
        .Member("position", &ButtonMapButtonData::position);
}

}  // namespace Corvane::Tumbra2
