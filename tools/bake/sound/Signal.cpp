/*
 * Works on whole sounds: gives samples their times, scales a sound to a level, and adds the echo
 * of a hall. For the echo, Reverberate mixes the sound to mono and RunFilter drives one Hall
 * through it sample by sample. The Hall keeps its state between steps, so the order of samples
 * matters.
 */
#include "bake/sound/Signal.h"

#include <array>
#include <cmath>

namespace Corvane::Bake {

namespace {

class DelayLine {
public:
    // Setting the lowest bit makes the length odd and at least 1, so there is always a sample to
    // read.
    DelayLine(float seconds, float rate) : _samples(static_cast<std::size_t>(seconds * rate) | 1) {}

    float Oldest() const { return _samples[_place]; }

    void Push(float sample)
    {
        _samples[_place] = sample;
        _place = _place + 1 == _samples.size() ? 0 : _place + 1;
    }

    /// Smears a sound in time without colouring it.
    float Diffuse(float sample)
    {
        constexpr float Feedback = 0.62f;
        const float oldest = Oldest();
        // An all-pass filter: a lone 1 comes out as -0.62, then 0.6156 one length later, then 0.62
        // times as much each round. The squares add up to 1, so no energy is gained or lost.
        const float fed = sample + Feedback * oldest;
        Push(fed);
        return oldest - Feedback * fed;
    }

private:
    std::vector<float> _samples;
    std::size_t _place = 0;
};

/// Eight delay lines that feed one another, after four diffusers.
class Hall {
public:
    Hall(float seconds, float rate) : _damping(1 - std::exp(-6.2832f * DampingHertz / rate))
    {
        for (const float length : {0.0047f, 0.0083f, 0.0127f, 0.0199f})
            _diffusers.emplace_back(length, rate);
        for (const float length : {0.0371f, 0.0437f, 0.0533f, 0.0619f, 0.0731f, 0.0839f, 0.0971f, 0.1103f}) {
            // A line of 0.0371 s is passed 100 times in 3.71 s, so each pass keeps 0.001^(1/100),
            // about 0.933, and the sound falls by 60 dB in all. The root makes up for the growth
            // in Step's matrix.
            _gains[_lines.size()] = std::pow(0.001f, length / seconds) / std::sqrt(float(Lines));
            _lines.emplace_back(length, rate);
        }
    }

    std::array<float, 2> Step(float sample)
    {
        for (DelayLine& diffuser : _diffusers)
            sample = diffuser.Diffuse(sample + Whisper);
        std::array<float, Lines> echoes;
        for (int line = 0; line < Lines; ++line) {
            // A low-pass filter in the loop, so high tones die away sooner than low ones.
            _dulled[line] += _damping * (_lines[line].Oldest() - _dulled[line]);
            echoes[line] = _dulled[line] * _gains[line];
        }
        for (int stride = 1; stride < Lines; stride *= 2)  // A Hadamard matrix: each line feeds all, and none grows.
            for (int line = 0; line < Lines; ++line)
                if (!(line & stride)) {
                    // Each pass turns a pair into its sum and difference, which doubles the
                    // energy; three passes make it eightfold, and the root in `_gains` cancels
                    // that.
                    const float other = echoes[line + stride];
                    echoes[line + stride] = echoes[line] - other;
                    echoes[line] += other;
                }
        for (int line = 0; line < Lines; ++line)
            _lines[line].Push(echoes[line] + (line % 3 ? 0.5f : -0.5f) * sample);
        return {echoes[1], echoes[2]};
    }

private:
    static constexpr int Lines = 8;
    static constexpr float DampingHertz = 6000;

    std::vector<DelayLine> _diffusers;
    std::vector<DelayLine> _lines;
    std::array<float, Lines> _gains{};
    std::array<float, Lines> _dulled{};
    float _damping;
};

}  // namespace

Channel SampleTimes(const Domain& domain)
{
    return Channel::Generate(domain.Size(), [rate = domain.rate](std::size_t i) { return static_cast<int>(i) / rate; });
}

Value AtLevel(const Value& sound, float decibels, const Domain& domain)
{
    constexpr float WindowSeconds = 0.2f;
    const auto window = static_cast<std::size_t>(WindowSeconds * domain.rate);
    double loudest = 0;
    for (const Channel& channel : sound.channels) {
        const std::span<const float> samples = channel.Numbers();
        double energy = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // A running sum over the window: the newest square enters and the one that falls out
            // is taken off.
            energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
            loudest = std::max(loudest, energy);
        }
    }
    // One gain for all channels keeps their balance. At -20 dB a mean power of 0.25 gives 0.1 /
    // 0.5 = 0.2. Silence is returned as it is, since it would divide by zero.
    return loudest > 0 ? sound * static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / window)) : sound;
}

Value Reverberate(const Value& sound, float seconds, const Domain& domain)
{
    const Channel mono = ((Value(sound[0]) + sound[1]) * 0.5f).Single().Spread(domain.Size());
    // RunFilter returns one channel only, so the step writes this one on the side; what the run-up
    // leaves here is overwritten.
    const Channel right = Channel::Blank(domain.Size());
    Hall hall(seconds, domain.rate);
    // In a loop, a run-up of 1.5 times the decay lets the echo of the end, down to about -90 dB,
    // ring on into the start.
    const Channel left = RunFilter(domain, seconds * 1.5f, [&](std::size_t index) {
        const auto echo = hall.Step(mono[index]);
        right.Numbers()[index] = echo[1];
        return echo[0];
    });
    return Value({left, right});
}

}  // namespace Corvane::Bake
