// Music written as text, read into timed notes. content/sounds/README.md describes the notation.
#pragma once

#include <string_view>
#include <vector>

namespace bake {

struct Note {
    double start = 0, length = 0;  ///< in seconds
    int key = 60;                  ///< the MIDI number: 60 is middle C
    int velocity = 90;
};

struct Chord {
    double bar = 0;  ///< where it begins
    int root = 0;    ///< semitones above C
    std::vector<int> intervals;
};

/// What all parts of a piece share.
struct Arrangement {
    double tempo = 120;  ///< beats a minute
    int beatsPerBar = 4;
    double swing = 0;  ///< how late the middle of each beat comes, in beats
    int bars = 0;      ///< the length of the chord sequence; 0 without one
    std::vector<Chord> chords;

    /// Reads a sequence such as "C Am F,G7 C": a word is a bar, which commas divide.
    void SetChords(std::string_view text);
    double Seconds(double beat) const;
};

/// One instrument's line.
struct Part {
    std::string_view text;
    int stepsPerBeat = 2;
    int lowestKey = 48;            ///< chords are played from here upwards
    int firstBar = 0, endBar = 0;  ///< the line repeats until `endBar`; with 0 it plays once
    double hold = 0.95;            ///< the share of its steps for which a note is held; above 1 it rings on
    double strum = 0;              ///< seconds between the notes of a chord
};

/// These throw an Error, naming the word at fault.
std::vector<Note> ReadNotes(const Part& part, const Arrangement& arrangement);
int ReadKey(std::string_view name);

}  // namespace bake
