#include "bake/formula/FastMath.h"
#include "bake/sound/Signal.h"

namespace Corvane::Bake {

namespace {

/// How far through its cycle a tone is at each sample. In a loop it is retuned a little, to end on a whole cycle.
Channel Phase(const Channel& hertz, const Domain& domain)
{
    if (!std::all_of(hertz.Numbers().begin(), hertz.Numbers().end(),
                     [&](float x) { return std::fabs(x) <= domain.rate; }))
        throw DataError("a frequency lies beyond the sample rate");
    double turnsPerHertz = 1.0 / domain.rate;
    if (domain.loops) {
        double turns = 0;
        for (std::size_t index = 0; index < domain.Size(); ++index)
            turns += hertz[index] * turnsPerHertz;
        if (turns > 0)
            turnsPerHertz *= std::max(1.0, std::round(turns)) / turns;
    }
    double turns = 0;
    return Channel::Generate(domain.Size(), [&](std::size_t index) {
        const auto inCycle = static_cast<float>(turns - static_cast<int>(turns));
        turns += hertz[index] * turnsPerHertz;
        return inCycle;
    });
}

/// tone(hertz, [strength of each harmonic]). Harmonics that the sample rate cannot carry are left out.
Value Tone(const Call& call)
{
    constexpr int TableSize = 1024;
    const Channel hertz = call[0].Single();
    const float highest = *std::max_element(hertz.Numbers().begin(), hertz.Numbers().end());
    const std::vector<float> strengths = call[1].List();
    std::vector<float> table(TableSize + 2);
    for (std::size_t number = 1; number <= strengths.size() && number * highest < call.domain.rate / 2; ++number)
        for (std::size_t index = 0; index < table.size(); ++index)
            table[index] += strengths[number - 1] * Wave(static_cast<float>(number * index) / TableSize);
    return Map(Phase(hertz, call.domain), [&](float turns) {
        const float place = (turns - Floor(turns)) * TableSize;
        const int index = static_cast<int>(place);
        return table[index] + (table[index + 1] - table[index]) * (place - index);
    });
}

/// decay(seconds): from 1 down to a thousandth in that time.
Value Decay(const Call& call)
{
    const double factor = std::pow(0.001, 1 / (call.Number(0) * call.domain.rate));
    double level = 1;
    return Channel::Generate(
        call.domain.Size(), [&](std::size_t) { return static_cast<float>(level = level > 1e-7 ? level * factor : 0); });
}

/// hiss(seed): white noise.
Value Hiss(const Call& call)
{
    return Channel::Generate(call.domain.Size(), [seed = call.Seed(0)](std::size_t index) {
        return 2 * Fraction(HashPlace(seed, static_cast<int>(index))) - 1;
    });
}

/// dust(clicks a second, seed): clicks at random times, a few strong among many weak.
Value Dust(const Call& call)
{
    const Channel density = call.Field(0);
    return Channel::Generate(call.domain.Size(), [&, seed = call.Seed(1)](std::size_t index) {
        const std::uint32_t bits = HashPlace(seed, static_cast<int>(index), 1);
        const float strength = 2 * Fraction(Scramble(bits)) - 1;
        return Fraction(bits) * call.domain.rate < density[index] ? strength * std::fabs(strength) : 0;
    });
}

/// drift(changes a second, seed): wanders smoothly within -1..1, and ends where it began.
Value Drift(const Call& call)
{
    const Domain& domain = call.domain;
    const int knots = std::max(2, static_cast<int>(std::lround(call.Number(0) * domain.Size() / domain.rate)));
    const auto knot = [&, seed = call.Seed(1)](int at) {
        return 2 * Fraction(HashPlace(seed, at < knots ? at : 0, 2)) - 1;
    };
    return Channel::Generate(domain.Size(), [&, step = static_cast<float>(knots) / domain.Size()](std::size_t index) {
        const float place = static_cast<int>(index) * step;
        const int before = static_cast<int>(place);
        const float x = place - before;
        return knot(before) + (knot(before + 1) - knot(before)) * x * x * (3 - 2 * x);
    });
}

Value Phases(const Call& call)
{
    return EachChannel(call[0], [&](const Channel& hertz) { return Phase(hertz, call.domain); });
}

}  // namespace

Functions OscillatorFunctions()
{
    return {{"phase", {1, 1, Phases}}, {"tone", {2, 2, Tone}}, {"decay", {1, 1, Decay}},
            {"hiss", {1, 1, Hiss}},    {"dust", {2, 2, Dust}}, {"drift", {2, 2, Drift}}};
}

}  // namespace Corvane::Bake
