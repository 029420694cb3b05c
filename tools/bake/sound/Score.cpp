/*
 * Reads chords and parts written as text and gives notes with times in seconds. SetChords must
 * come before ReadNotes if a part uses chord notes, which are looked up by the bar they fall in.
 * ReadNotes splits a part into steps, repeats them as far as the part goes, and turns each step
 * into keys. Words are views into the given text, so nothing is copied until the notes are made.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "tools/bake/core/Error.h"

namespace bake {
namespace {

// Semitones above the root. ChordKeys takes the second as the third and the third as the fifth, so
// each kind needs at least three, in this order.
const std::map<std::string_view, std::vector<int>> ChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"sus", {0, 5, 7}},   {"dim", {0, 3, 6}}};

const std::map<std::string_view, int> Drums{{"kick", 36},  {"rim", 37},      {"snare", 38},   {"clap", 39},
                                            {"hat", 42},   {"tom", 45},      {"crash", 49},   {"ride", 51},
                                            {"tamb", 54},  {"bongo", 60},    {"conga", 63},   {"shaker", 70},
                                            {"block", 76}, {"lowblock", 77}, {"triangle", 81}};

[[noreturn]] void Refuse(std::string_view word, std::string_view kind) {
    throw Error("\"{}\" is no {}", word, kind);
}

// Each character of `separators` separates by itself, and a run of them counts once, so no word is
// empty. The words point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != text.npos;) {
        words.push_back(text.substr(start, text.find_first_of(separators, start) - start));
        start += words.back().size();
    }
    return words;
}

/// Takes a letter, with its sharp or flat, off the front of `word`; gives its semitones above C.
int TakePitchClass(std::string_view& word) {
    // A letter's first place in the string is its semitone: c is 0, d 2, e 4, f 5. With the
    // accidental the result runs from -1 for "cb" to 12 for "b#". What is left of `word` is for
    // the caller, as "m7" from "F#m7".
    const size_t place = word.empty() ? word.npos : std::string_view("ccddeffggaab").find(char(std::tolower(word[0])));
    if (place == word.npos) Refuse(word, "note");
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    if (accidental != 0) word.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

/// The lowest key of a pitch class that is not below `lowest`.
int FoldAbove(int pitchClass, int lowest) {
    // The remainder of a negative number is negative in C++, hence the + 12. For pitch class 0 and
    // lowest 55, -55 % 12 is -7, which becomes 5 and gives key 60.
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

/// "x" is the whole chord in close position; a number is one of its notes, counted as a musician would.
std::vector<int> ChordKeys(std::string_view word, const Chord& chord, int lowest) {
    // Numbered notes are measured from the root, so "5," can fall below `lowest`. The notes of "x"
    // are folded one by one: C major above 55 is 55, 60, 64.
    const int root = FoldAbove(chord.root, lowest), third = chord.intervals[1], fifth = chord.intervals[2];
    const std::map<std::string_view, int> degrees{{"1", 0},  {"3", third},       {"5", fifth},       {"5,", fifth - 12},
                                                  {"8", 12}, {"10", third + 12}, {"12", fifth + 12}, {"15", 24}};
    if (degrees.contains(word)) return {root + degrees.at(word)};
    if (word != "x") Refuse(word, "note of a chord");

    std::vector<int> keys;
    for (const int interval : chord.intervals) keys.push_back(FoldAbove(chord.root + interval, lowest));
    // ReadNotes strums in this order, from low to high.
    std::ranges::sort(keys);
    return keys;
}

std::vector<int> Keys(std::string_view step, double bar, const Part& part, const Arrangement& arrangement) {
    std::vector<int> keys;
    for (const std::string_view word : Split(step, "+")) {
        if (Drums.contains(word)) {
            keys.push_back(Drums.at(word));
        } else if (word == "x" || std::isdigit(word[0])) {
            if (arrangement.chords.empty()) Refuse(word, "note in a piece without chords");
            // The last chord that starts at or before `bar`. With chords at 0, 0.5 and 1, bar 0.75
            // has the second. After the last one starts, it holds to the end.
            const Chord& chord = *std::prev(std::ranges::upper_bound(arrangement.chords, bar, {}, &Chord::bar));
            std::ranges::copy(ChordKeys(word, chord, part.lowestKey), std::back_inserter(keys));
        } else {
            keys.push_back(ReadKey(word));
        }
    }
    return keys;
}

/// The steps without their bar lines, which must each close a full bar.
std::vector<std::string_view> Steps(std::string_view text, size_t stepsPerBar) {
    std::vector<std::string_view> steps;
    for (const std::string_view word : Split(text, " \t\r\n")) {
        // The error names the nearest bar, counted from 1: at 8 steps to a bar, a line after 7 or
        // 9 steps blames bar 1. A last bar without a line is not checked.
        if (word != "|")
            steps.push_back(word);
        else if (steps.size() % stepsPerBar != 0)
            throw Error("bar {} does not have {} steps", (steps.size() + stepsPerBar / 2) / stepsPerBar, stepsPerBar);
    }
    if (steps.empty()) throw Error("there are no notes");
    return steps;
}

/// A player leans on the start of a bar and of a beat, and never hits two notes quite alike.
int Velocity(size_t step, size_t stepsPerBeat, size_t stepsPerBar) {
    // Runs from 78 to 94. The variation repeats every seven steps and is not random, so the same
    // score bakes to the same sound.
    const int accent = step % stepsPerBar == 0 ? 10 : step % stepsPerBeat == 0 ? 5 : 0;
    return 78 + accent + static_cast<int>(step * 5 % 7);
}

}  // namespace

void Arrangement::SetChords(std::string_view text) {
    // Bar lines are mere separators here, and each word fills one bar. Chords joined by commas
    // share it equally, so "C,F" changes halfway. Another call carries on after the bars so far.
    for (const std::string_view bar : Split(text, " \t\r\n|")) {
        const std::vector<std::string_view> names = Split(bar, ",");
        for (size_t i = 0; i < names.size(); ++i) {
            std::string_view kind = names[i];
            const int root = TakePitchClass(kind);
            // By now `kind` has lost its root, so the error quotes the full name.
            if (!ChordKinds.contains(kind)) Refuse(names[i], "chord");
            chords.push_back({bars + double(i) / double(names.size()), root, ChordKinds.at(kind)});
        }
        ++bars;
    }
}

// Swing delays the middle of a beat most and its start not at all. At tempo 120 with swing 0.1,
// beat 0.5 comes at 0.3 s instead of 0.25. Swing must stay below 0.5 for time to move forward
// throughout the beat.
double Arrangement::Seconds(double beat) const {
    const double within = beat - std::floor(beat);
    return (beat + swing * (1 - std::abs(2 * within - 1))) * 60 / tempo;
}

int ReadKey(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || !std::isdigit(octave[0])) Refuse(name, "note");
    // "c4" is 12 * 5 + 0 = 60, and "bb3" is 12 * 4 + 10 = 58.
    return 12 * (octave[0] - '0' + 1) + pitchClass;
}

std::vector<Note> ReadNotes(const Part& part, const Arrangement& arrangement) {
    const size_t stepsPerBar = part.stepsPerBeat * arrangement.beatsPerBar;
    const std::vector<std::string_view> steps = Steps(part.text, stepsPerBar);
    const size_t first = part.firstBar * stepsPerBar;
    // Without an end bar the text is played once. With one, wordAt starts the text over until that
    // bar, which is not itself played.
    const size_t end = part.endBar > 0 ? part.endBar * stepsPerBar : first + steps.size();
    const auto wordAt = [&](size_t step) { return steps[(step - first) % steps.size()]; };
    const auto timeAt = [&](size_t step) { return arrangement.Seconds(double(step) / part.stepsPerBeat); };

    std::vector<Note> notes;
    for (size_t step = first; step < end; ++step) {
        // A "-" that follows no note has nothing to prolong and is as silent as a rest.
        if (wordAt(step) == "." || wordAt(step) == "-") continue;
        // A note can be held across the point where the text starts over, but not past the part's
        // end.
        size_t stop = step + 1;
        while (stop < end && wordAt(stop) == "-") ++stop;

        Note note{.start = timeAt(step),
                  .length = (timeAt(stop) - timeAt(step)) * part.hold,
                  .velocity = Velocity(step, part.stepsPerBeat, stepsPerBar)};
        for (const int key : Keys(wordAt(step), double(step) / double(stepsPerBar), part, arrangement)) {
            note.key = key;
            notes.push_back(note);
            // Each further key starts a little later and keeps its length. This also spreads keys
            // joined by "+", in the order written.
            note.start += part.strum;
        }
    }
    return notes;
}

}  // namespace bake
