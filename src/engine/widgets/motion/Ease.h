#pragma once

#include "engine/serial/Contract.h"

namespace Corvane::Engine {

/// `Out` ends softly, `In` begins softly, `Smooth` does both, and `Back` ends after going a little too far.
enum class Ease { Out, In, Smooth, Back, Linear };

inline void Describe(EnumContract<Ease>& contract)
{
    contract.Values({"Out", "In", "Smooth", "Back", "Linear"});
}

/// From 0 to 1 as `t` goes from 0 to 1.
constexpr float Eased(Ease ease, float t)
{
    constexpr float Overshoot = 1.7f;
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Out: return 1 - rest * rest * rest;
    case Ease::In: return t * t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Back: return 1 - rest * rest * (rest - Overshoot * t);
    case Ease::Linear: break;
    }
    return t;
}

}  // namespace Corvane::Engine
