#include "bake/formula/FastMath.h"
#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"
#include "engine/core/Random.h"

namespace Corvane::Bake {

// The first argument of these functions is an instrument: a formula that is worked out anew for each note, on the
// note's own clock. The second is how many seconds a note sounds on after it is let go.

namespace {

constexpr float LooseTimingSeconds = 0.007f;
constexpr float LooseStrength = 0.1f;

Channel RenderNote(const Call& call, float held, const Names& inputs, std::uint32_t seed)
{
    constexpr float LeastFadeSeconds = 0.005f;
    for (const auto& [name, value] : call.locals)
        if (!value.IsText())
            value.List();  // A signal on the outer clock would not fit the note.
    const float release = std::max(call.Number(1), LeastFadeSeconds);
    const Domain domain{.width = std::max(2, static_cast<int>((held + release) * call.domain.rate)),
                        .rate = call.domain.rate,
                        .seed = seed};
    const Channel times = SampleTimes(domain);
    Evaluator voice(call.evaluator.definitions, domain);
    voice.SetInput("t", times);
    voice.SetInput("held", held);
    for (const auto& [name, value] : inputs)
        voice.SetInput(name, value);
    return Zip(voice.Evaluate(call.arguments[0], call.locals), times,
               [=](float sample, float time) {
                   const float left = std::clamp((held + release - time) / release, 0.f, 1.f);
                   return sample * left * left;
               })
        .Single();
}

/// In a loop, what runs past the end comes in at the start.
void MixIn(const Channel& track, const Channel& note, float seconds, float gain, const Domain& domain)
{
    std::span<const float> rest = note.Numbers();
    for (auto place = static_cast<std::size_t>(seconds * domain.rate); !rest.empty();) {
        if (domain.loops)
            place %= track.Size();
        if (place >= track.Size())
            return;
        const std::size_t count = std::min(rest.size(), track.Size() - place);
        float* target = track.Numbers().data() + place;
        for (std::size_t index = 0; index < count; ++index)
            target[index] += gain * rest[index];
        rest = rest.subspan(count);
        place += count;
    }
}

Value Perform(const Call& call, const std::vector<Note>& notes)
{
    const float secondsPerBeat = 60 / call.evaluator.Get("tempo").Number();
    const Channel track = Channel::Filled(call.domain.Size(), 0);
    std::map<std::pair<int, float>, Channel> rendered;
    Engine::Random hand(notes.size());
    for (const Note& note : notes) {
        if (note.start * secondsPerBeat * call.domain.rate >= call.domain.Size())
            throw DataError("the score runs past the end, at beat {:g}", note.start + 1);
        const std::pair key(note.pitch, note.length);
        if (!rendered.contains(key)) {
            const float hertz = 440 * std::exp2((note.pitch - 69) / 12.f);
            rendered.emplace(key, RenderNote(call, note.length * secondsPerBeat, {{"f", hertz}}, note.pitch));
        }
        const float seconds = note.start * secondsPerBeat + hand.Range(0.f, LooseTimingSeconds);
        const float gain = note.strength * (1 + hand.Range(-LooseStrength, LooseStrength));
        MixIn(track, rendered.at(key), seconds, gain, call.domain);
    }
    return track;
}

/// play(instrument, release, tune)
Value Play(const Call& call)
{
    return Perform(call, ReadTune(call[2].Text(), call.evaluator.Get("beats").Number()));
}

/// accompany(instrument, release, chords, figure, lowest note)
Value PlayAccompaniment(const Call& call)
{
    return Perform(call,
                   Accompany(call[2].Text(), call[3].Text(), call[4].Text(), call.evaluator.Get("beats").Number()));
}

/// scatter(instrument, seconds, count, span, seed): a stereo spray of notes over the first `span` seconds.
/// Each has its own `chance`, two random numbers in 0..1.
Value Scatter(const Call& call)
{
    const Value track({Channel::Filled(call.domain.Size(), 0), Channel::Filled(call.domain.Size(), 0)});
    const float count = call.Number(2), span = call.Number(3);
    Engine::Random random(call.Seed(4));
    for (float index = 0; index < count; ++index) {
        const Value chance(std::vector<Channel>{random.Value(), random.Value()});
        const Channel note = RenderNote(call, 0, {{"chance", chance}}, random.Next());
        const float seconds = (index + random.Value()) / count * span;
        const float gain = random.Range(0.3f, 1.f);
        const float side = random.Range(0.03f, 0.22f);  // In turns: 0 is all left, a quarter all right.
        MixIn(track[0], note, seconds, gain * Wave(side + 0.25f), call.domain);
        MixIn(track[1], note, seconds, gain * Wave(side), call.domain);
    }
    return track;
}

}  // namespace

Functions PlayerFunctions()
{
    return {{"play", {3, 3, Play}}, {"accompany", {5, 5, PlayAccompaniment}}, {"scatter", {5, 5, Scatter}}};
}

}  // namespace Corvane::Bake
