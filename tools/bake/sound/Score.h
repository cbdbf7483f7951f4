#pragma once

#include <string>
#include <vector>

namespace Corvane::Bake {

struct Note {
    float start = 0;   ///< In beats.
    float length = 0;  ///< In beats.
    int pitch = 0;     ///< Semitones; middle C, written C4, is 60.
    float strength = 1;

    bool operator==(const Note&) const = default;
};

/// Reads a tune such as "E5:1.5 D5:.5 C5+E5:1 r |". A length holds until the next is given; r is a rest; + sounds notes
/// together; ! stresses and ? softens what it follows. A bar line that does not fall on a bar's end throws.
std::vector<Note> ReadTune(const std::string& tune, float beatsPerBar);

/// Plays `figure` over and over through `chords`, such as "Dmaj7:4 G:2 A/C# |". The figure is written like a tune, with
/// numbers for notes: 1, 2, 3... count the chord's notes upward from the pitch `lowest`; b is its bass and f its fifth,
/// in the octave from there.
std::vector<Note> Accompany(const std::string& chords, const std::string& figure, const std::string& lowest,
                            float beatsPerBar);

}  // namespace Corvane::Bake
