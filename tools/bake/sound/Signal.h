#pragma once

#include "bake/formula/Evaluator.h"

namespace Corvane::Bake {

/// Seconds of a loop's end that a filter hears first, so that it meets the start as it would on any later round.
inline constexpr float FilterRunUp = 0.5f;

/// Runs `step(index)`, a process with a memory, over every sample in order.
inline Channel RunFilter(const Domain& domain, float runUpSeconds, auto step)
{
    const std::size_t size = domain.Size();
    if (domain.loops)
        for (auto early = static_cast<std::size_t>(runUpSeconds * domain.rate); early > 0; --early)
            step(early <= size ? size - early : (size - early % size) % size);
    return Channel::Generate(size, step);
}

/// Added inside feedback paths: far below hearing, it keeps a dying tail out of the slow subnormal numbers.
inline constexpr float Whisper = 1e-12f;

/// The time of each sample, in seconds.
Channel SampleTimes(const Domain& domain);

/// Scales a sound so that its loudest fifth of a second has this mean power, in decibels below full scale.
Value AtLevel(const Value& sound, float decibels, const Domain& domain);

/// The stereo echo of a hall in which sound dies away in `seconds`.
Value Reverberate(const Value& sound, float seconds, const Domain& domain);

}  // namespace Corvane::Bake
