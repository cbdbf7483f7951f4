/*
 * Lists the kinds of ball and the names under which they are serialized.
 */
#pragma once

#include "engine/serial/Contract.h"
#include "framework/Namespaces.h"

namespace Corvane::Tumbra2 {

enum class BallType {
    WoodenBall,
    StoneBall,
    PaperBall,
    IceBall,
    SteelBall,
    RubberBall,
    BalloonBall,
    StickyBall,
    SpongeBall
};

inline void Describe(EnumContract<BallType>& contract)
{
    // The names follow the order of the enumerators, so both lists must change together.
    contract.Name("BallType")
        .Values({"WoodenBall", "StoneBall", "PaperBall", "IceBall", "SteelBall", "RubberBall", "BalloonBall",
                 "StickyBall", "SpongeBall"});
}

}  // namespace Corvane::Tumbra2
