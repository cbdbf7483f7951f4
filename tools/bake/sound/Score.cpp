/*
 * Turns written scores into timed notes. ReadEvents cuts the text at white space into events
 * measured in beats, and both public functions build on it: ReadTune takes each name as a fixed
 * pitch, while Accompany reads one score of chord symbols and one of chord degrees, and lays the
 * second under each chord of the first. Rests carry no names but still move time on.
 */
#include "bake/sound/Score.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace Corvane::Bake {

namespace {

using Engine::DataError;

constexpr int Octave = 12;
// In beats. Lengths such as 0.333 add up inexactly, so bar lines and chord ends are compared with
// this slack.
constexpr float BeatTolerance = 0.01f;

/// What sounds at one time, still as it was written.
struct Event {
    float start;
    float length;
    float strength;
    std::vector<std::string> names;  ///< Empty for a rest.
};

template <class Number>
Number ReadNumber(std::string_view text, std::string_view word)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole of `text`; the negated test turns away NaN along with zero
    // and less.
    if (error != std::errc() || end != text.data() + text.size() || !(number > 0))
        throw DataError("the score's \"{}\" cannot be read", word);
    return number;
}

std::vector<Event> ReadEvents(const std::string& text, float beatsPerBar)
{
    std::vector<Event> events;
    float now = 0, length = 1;
    int bar = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "|") {
            ++bar;
            // The remainder is the signed distance to the nearest bar's end, so in a bar of 4 both
            // 3.995 and 4.005 pass.
            if (std::fabs(std::remainder(now, beatsPerBar)) > BeatTolerance)
                throw DataError("bar line {} falls on beat {:g} of a bar", bar, std::fmod(now, beatsPerBar) + 1);
            continue;
        }
        // The mark comes last in the word, after any length, as in "E5:2!", so it must come off
        // before the length is read.
        const float strength = word.ends_with('!') ? 1.3f : word.ends_with('?') ? 0.55f : 1;
        if (strength != 1)
            word.pop_back();
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos)
            length = ReadNumber<float>(word.substr(colon + 1), word);
        Event& event = events.emplace_back(Event{now, length, strength});
        std::istringstream names(word.substr(0, colon));
        for (std::string name; std::getline(names, name, '+');)
            if (name != "r")
                event.names.push_back(name);
        now += length;
    }
    return events;
}

/// Takes a letter and its sharp or flat off the front of `name`; C is 0.
int TakePitchClass(std::string_view& name)
{
    // Each letter's first place in this string is its semitone above C: D is found at 2, F at 5, B
    // at 11.
    const std::size_t step = name.empty() ? name.npos : std::string_view("CCDDEFFGGAAB").find(name.front());
    if (step == name.npos)
        throw DataError("the score's \"{}\" is no note", name);
    // 1, 0 or -1. The sum is not wrapped: Cb is -1, so that Cb4 comes out as 59, just below C4.
    const int accidental = name.substr(1).starts_with('#') - name.substr(1).starts_with('b');
    name.remove_prefix(accidental ? 2 : 1);
    return static_cast<int>(step) + accidental;
}

int ReadPitch(std::string_view name)
{
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    // A4 gives 9 + 12 * 5 = 69. ReadNumber refuses zero, so octave 1 is the lowest.
    return pitchClass + Octave * (ReadNumber<int>(octave, name) + 1);
}

class Chord {
public:
    explicit Chord(std::string_view name)
    {
        static const std::map<std::string_view, std::vector<int>> Qualities = {
            {"", {0, 4, 7}},        {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
            {"m7", {0, 3, 7, 10}},  {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}},     {"add9", {0, 2, 4, 7}},
            {"sus2", {0, 2, 7}},    {"sus4", {0, 5, 7}}, {"7sus4", {0, 5, 7, 10}}, {"dim", {0, 3, 6}},
            {"m7b5", {0, 3, 6, 10}}};
        std::string_view rest = name;
        _bass = _root = TakePitchClass(rest);
        const std::size_t slash = rest.find('/');
        const auto quality = Qualities.find(rest.substr(0, slash));
        if (quality == Qualities.end())
            throw DataError("the score's \"{}\" is no chord", name);
        _intervals = quality->second;
        if (slash != rest.npos)
            _bass = TakePitchClass(rest = rest.substr(slash + 1));
    }

    int Pitch(const std::string& degree, int lowest) const
    {
        // Semitones from `floor` up to the next pitch of that class, 0 to 11. The first remainder
        // can be negative: from 48 to class 1 it is -11, which the rest turns into 1.
        const auto above = [](int floor, int pitchClass) { return ((pitchClass - floor) % Octave + Octave) % Octave; };
        if (degree == "b")
            return lowest + above(lowest, _bass);
        // The chords in the table without a 7 hold a 6, the diminished fifth.
        if (degree == "f")
            return lowest + above(lowest, _root + (Has(7) ? 7 : 6));
        // Climbs by semitones and counts the pitches that belong to the chord, starting one below
        // so that `lowest` itself can count. For an F chord from 60, degree 1 is 60, its C, and
        // degree 2 is 65.
        int pitch = lowest - 1;
        for (int left = ReadNumber<int>(degree, degree); left > 0;)
            left -= Has(above(_root, ++pitch));
        return pitch;
    }

private:
    bool Has(int interval) const { return std::count(_intervals.begin(), _intervals.end(), interval) > 0; }

    int _root;
    int _bass;
    std::vector<int> _intervals;
};

}  // namespace

std::vector<Note> ReadTune(const std::string& tune, float beatsPerBar)
{
    std::vector<Note> notes;
    for (const Event& event : ReadEvents(tune, beatsPerBar))
        for (const std::string& name : event.names)
            notes.push_back({event.start, event.length, ReadPitch(name), event.strength});
    return notes;
}

std::vector<Note> Accompany(const std::string& chords, const std::string& figure, const std::string& lowest,
                            float beatsPerBar)
{
    const std::vector<Event> steps = ReadEvents(figure, beatsPerBar);
    // A figure of bar lines alone has no steps either, and back() needs one.
    if (steps.empty())
        throw DataError("the figure is empty");
    // A closing rest belongs to the figure. "1:1.5 3" lasts 3 beats; under a chord of 2 beats its
    // second note is cut to 0.5.
    const float period = steps.back().start + steps.back().length;
    std::vector<Note> notes;
    for (const Event& harmony : ReadEvents(chords, beatsPerBar)) {
        if (harmony.names.empty())
            continue;
        const Chord chord(harmony.names.front());
        const float end = harmony.start + harmony.length;
        // The figure begins anew with each chord, and is cut off by the next.
        for (float round = harmony.start; round < end - BeatTolerance; round += period)
            for (const Event& step : steps)
                if (const float start = round + step.start; start < end - BeatTolerance)
                    for (const std::string& degree : step.names)
                        notes.push_back({start, std::min(step.length, end - start),
                                         chord.Pitch(degree, ReadPitch(lowest)), step.strength * harmony.strength});
    }
    return notes;
}

}  // namespace Corvane::Bake
