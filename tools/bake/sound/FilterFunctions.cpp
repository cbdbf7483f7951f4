/*
 * Gives formulas the functions that work on a sound along its length: filters, ringing bodies,
 * delay, reverb and level. Pass and Ring carry state from one sample to the next in variables
 * their lambdas capture, so they depend on the samples being run in order. Delay keeps no state
 * and reads the sound at a shifted index. Reverb and level pass their arguments on to shared
 * functions, of which AtLevel also serves Master.
 */
#include "bake/formula/FastMath.h"
#include "bake/sound/Signal.h"

namespace Corvane::Bake {

namespace {

enum class Band { Low, Middle, High };

/// lowpass, bandpass and highpass(sound, hertz, sharpness): a state-variable filter, whose frequency may move.
template <Band Kept>
Value Pass(const Call& call)
{
    const Domain& domain = call.domain;
    const float damping = 1 / call.Number(2, 0.707f);
    const Channel gains = Map(call[1], [rate = domain.rate](float hertz) {
                              // At a rate of 48000, 12000 Hz gives 0.125 turns. The upper limit of
                              // 0.24 stays short of a quarter turn, where the divisor below would
                              // reach zero.
                              const float turns = std::clamp(hertz / rate, 1e-4f, 0.48f) / 2;
                              return Wave(turns) / Wave(turns + 0.25f);
                          }).Single();
    return EachChannel(call[0], [&](const Channel& sound) {
        // Declared inside the lambda so that each channel of the sound has a state of its own.
        float middleState = 0, lowState = 0;
        return RunFilter(domain, FilterRunUp, [&](std::size_t index) {
            const float gain = gains[index];
            const float scale = 1 / (1 + gain * (gain + damping));
            const float input = sound[index] + (index % 2 ? Whisper : 0);
            // The high band depends on the middle and low bands of the same sample, which in turn
            // depend on it. This is that equation solved for the high band, so no feedback lags a
            // sample behind.
            const float high = (input - (gain + damping) * middleState - lowState) * scale;
            const float middle = gain * high + middleState;
            const float low = gain * middle + lowState;
            middleState = middle + gain * high;
            lowState = low + gain * middle;
            // The damping brings the middle band to strength 1 at its centre, whatever the
            // sharpness.
            return Kept == Band::Low ? low : Kept == Band::Middle ? middle * damping : high;
        });
    });
}

/// ring(sound, [hertz], [seconds], [strengths]): a body that the sound sets ringing, one entry for each of its modes.
Value Ring(const Call& call)
{
    struct Mode {
        double feedback, damping, gain;
        double last = 0, beforeLast = 0;
    };
    const Channel sound = call.Field(0);
    const std::vector<float> pitches = call[1].List();
    const Value decays = call[2], strengths = call[3];
    std::vector<Mode> modes;
    float longest = 0;
    for (std::size_t index = 0; index < pitches.size(); ++index) {
        const float seconds = Value(decays[index]).Number();
        const double angle = Tau * pitches[index] / call.domain.rate;
        // The factor for one sample that leaves a thousandth after the given time: 1 second at
        // 48000 Hz gives about 0.999856.
        const double radius = std::pow(0.001, 1 / (seconds * call.domain.rate));
        // Modes from 0.48 of the rate upwards are left out, which is 23040 Hz at 48000. The sine
        // in the gain makes a single click of 1 ring at the mode's strength, whatever its pitch.
        if (angle < 0.48 * Tau)
            modes.push_back(
                {2 * radius * std::cos(angle), radius * radius, std::sin(angle) * Value(strengths[index]).Number()});
        longest = std::max(longest, seconds);
    }
    return RunFilter(call.domain, 2 * longest, [&](std::size_t index) {
        double sum = 0;
        for (Mode& mode : modes) {
            const double next =
                mode.gain * (sound[index] + Whisper) + mode.feedback * mode.last - mode.damping * mode.beforeLast;
            mode.beforeLast = mode.last;
            sum += mode.last = next;
        }
        return static_cast<float>(sum);
    });
}

/// delay(sound, seconds). In a loop, what is pushed past the end comes in at the start.
Value Delay(const Call& call)
{
    const std::size_t size = call.domain.Size();
    const auto samples = static_cast<std::size_t>(std::max(0.f, call.Number(1)) * call.domain.rate);
    // In a loop of 1000 samples, a delay of 1250 is the same as one of 250, and sample 0 reads
    // sample 750. Without a loop the shift stops at the size, which leaves only silence.
    const std::size_t shift = call.domain.loops ? samples % size : std::min(samples, size);
    return EachChannel(call[0], [&](const Channel& sound) {
        return Channel::Generate(size, [&](std::size_t index) {
            return index >= shift ? sound[index - shift] : call.domain.loops ? sound[index + size - shift] : 0;
        });
    });
}

}  // namespace

Functions FilterFunctions()
{
    return {
        {"lowpass", {2, 3, Pass<Band::Low>}},
        {"bandpass", {2, 3, Pass<Band::Middle>}},
        {"highpass", {2, 3, Pass<Band::High>}},
        {"ring", {4, 4, Ring}},
        {"delay", {2, 2, Delay}},
        {"reverb", {2, 2, [](const Call& call) { return Reverberate(call[0], call.Number(1), call.domain); }}},
        {"level", {2, 2, [](const Call& call) { return AtLevel(call[0], call.Number(1), call.domain); }}},
    };
}

}  // namespace Corvane::Bake
