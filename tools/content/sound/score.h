#pragma once

#include "base/list.h"
#include "sound/synth.h"

#include <map>

namespace kelm::content {

/// A line of one instrument, bar by bar. docs/content.md has the notation.
struct Track {
    string instrument;
    int octave = 4;
    /// Counts its notes from the root of the chord, and repeats to the end of the part.
    bool followsChords = false;
    List<string> bars;
};

struct Part {
    List<string> chords; ///< One item a bar.
    List<Track> tracks;
};

struct CueName {
    string name, category;
};

struct Cue {
    List<CueName> names; ///< All play the same sound.
    double barSeconds = 2;
    int key = 0; ///< Semitones from C to the first degree.
    float level = 1;
    bool isLoop = false;
    List<Part> parts;
    List<string> syllables; ///< Spoken in place of parts.
};

struct Bank {
    string name;
    string folder;    ///< Below Sounds/, as "First/Bgm".
    int speakers = 1; ///< Every cue is made for each; "{}" in a name stands for the speaker's three digits.
    List<Cue> cues;

    bool IsMusic() const { return folder.ends_with("/Bgm"); }
};

/// What score files declare.
struct Score {
    std::map<string, Instrument> instruments;
    std::map<string, List<Track>> styles;
    std::map<string, Part> parts;
    List<Bank> banks;

    /// Adds a file's declarations. Throws, naming the file and the line.
    void Read(string_view fileName, string_view text);
};

/// The sound of a cue, left and right in turn, at a standard loudness times the cue's level. A loop is
/// exactly as long as its bars, and its echoes wrap round to its start.
Samples Perform(const Score& score, const Cue& cue, bool isMusic, int speaker = 1);

} // namespace kelm::content
