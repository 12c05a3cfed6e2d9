/*
 * Turns a cue of a score into finished stereo samples. Perform measures the cue, and PlayParts
 * reads each track's bars into notes, gives them pitches from the chord at their time, and adds
 * the rendered sounds to a Desk. The Desk holds a stereo mix and two mono sends, from which Finish
 * makes the echo and the reverb. Only then is a loop's tail folded back, the loudness set and the
 * silence at the end cut. Times are in bars until PlayParts turns them into frames.
 */
#include "core/strings.h"
#include "sound/score.h"
#include "sound/speech.h"

#include <algorithm>
#include <array>

namespace kelm::content {
namespace {

constexpr double TAIL_SECONDS = 4;
// Music is scaled by its average level and other cues by their highest peak, because a short sound
// has no useful average.
constexpr float MUSIC_RMS = 0.17f, EFFECT_PEAK = 0.7f, INAUDIBLE = 0.002f;
constexpr float SOFT_HIT = 0.55f;
/// The share of its steps for which a note is held, so that repeated notes are heard apart.
constexpr double GATE = 0.92;

/// Semitones above the first degree, for a degree counted from 0.
int ScaleStep(int degree) {
    // The degree must not be negative. Degree 8 is the second note an octave up, 2 + 12 = 14.
    constexpr int MAJOR[] = {0, 2, 4, 5, 7, 9, 11};
    return MAJOR[degree % 7] + 12 * (degree / 7);
}

/// A degree, then "M" or "m" to force its third, and "7" for a seventh.
class Chord {
public:
    explicit Chord(string_view name) : m_name(name) {
        if (name.empty() || name[0] < '1' || name[0] > '7' ||
            name.find_first_not_of("Mm7", 1) != string_view::npos)
            Throw(ErrorKind::Format, "\"{}\" is no chord", name);
    }

    int Root() const { return ScaleStep(m_name[0] - '1'); }

    /// Semitones above the root, for a degree of the chord counted from 0.
    int Interval(int degree) const {
        // Degree 2 is the third: 4 semitones for "M" and 3 for "m". Without either, the scale
        // decides, so the chord "2" gets 5 - 2 = 3 and is minor.
        if (degree == 2 && m_name.find_first_of("Mm") != string::npos) return Contains(m_name, "M") ? 4 : 3;
        return ScaleStep(m_name[0] - '1' + degree) - Root();
    }

    List<int> Degrees() const {
        // The search skips the first character, since there a 7 is the chord's degree: "7" is a
        // triad and "77" has a seventh.
        return m_name.find('7', 1) == string::npos ? List<int>{0, 2, 4} : List<int>{0, 2, 4, 6};
    }

private:
    string m_name;
};

struct Note {
    double start, length; ///< In bars.
    char symbol;          ///< A digit, or "x" or "o" for the whole chord.
    int shift = 0;        ///< Semitones.
};

/// The steps of a bar share it equally.
List<Note> NotesOf(const Track& track, size_t barCount) {
    // These follow a note and change its pitch, so they take no time of their own.
    static const std::map<char, int> MARKS{{'\'', 12}, {',', -12}, {'+', 1}, {'b', -1}};
    List<Note> notes;
    // Kept from bar to bar, so a "-" at the start of a bar prolongs the last note of the one
    // before.
    bool isHeld = false;
    // A track that follows the chords repeats its bars to fill the part, and any other plays them
    // once.
    for (size_t index = 0; index < (track.followsChords ? barCount : track.bars.size()); ++index) {
        const string& bar = track.bars[index % track.bars.size()];
        const double steps = double(std::ranges::count_if(bar, [](char c) { return !MARKS.contains(c); }));
        int step = 0;
        for (const char c : bar) {
            // A mark with no sounding note before it falls through to the check below and is
            // refused there.
            if (MARKS.contains(c) && isHeld) {
                notes.back().shift += MARKS.at(c);
                continue;
            }
            if (!Contains("1234567xo-.", string(1, c))) Throw(ErrorKind::Format, "\"{}\" is no bar", bar);
            // A "-" lengthens a sounding note and is a rest after a ".". In "1--." the note starts
            // at 0 and lasts three of the four steps, 0.75 of the bar.
            if (c == '-' && isHeld) notes.back().length += 1 / steps;
            if (c != '-') isHeld = c != '.';
            if (c != '-' && isHeld) notes.push_back({double(index) + step / steps, 1 / steps, c});
            ++step;
        }
    }
    return notes;
}

Chord ChordAt(const Part& part, double bars) {
    if (part.chords.empty()) return Chord("1");
    // The chords repeat when the part is longer. A "/" divides a bar equally: in "1/5" the second
    // half, say at 2.5, has "5".
    const List<string> names = Split(part.chords[size_t(bars) % part.chords.size()], '/');
    // A start such as 2/3 may be rounded to just below the change of chord, and the small addition
    // puts it on the right side. The remainder keeps the index in range should that step over the
    // end.
    return Chord(names[size_t(std::fmod(bars, 1) * double(names.size()) + 1e-6) % names.size()]);
}

// A digit is a degree of the current chord on a track that follows the chords, and otherwise a
// degree of the key's scale. In octave 4 and key 0, an "x" on "5" gives 67, 71, 74 and on "1"
// gives 72, 64, 67. For a single chord note just the root is folded, so the intervals above it
// keep their direction.
List<int> PitchesOf(const Note& note, const Track& track, const Chord& chord, int key) {
    const int c = 12 * (track.octave + 1);
    // Chords keep to the octave from E, so that they move by small steps.
    const auto folded = [&](int semitones) { return c + 4 + (key + semitones + 20) % 12; };
    List<int> pitches;
    if (!std::isdigit(note.symbol))
        for (const int degree : chord.Degrees())
            pitches.push_back(folded(chord.Root() + chord.Interval(degree)));
    else if (track.followsChords)
        pitches = {folded(chord.Root()) + chord.Interval(note.symbol - '1') + note.shift};
    else
        pitches = {c + key + ScaleStep(note.symbol - '1') + note.shift};
    return pitches;
}

// A ring in which the oldest sample is also the next to be replaced. For each frame Output has to
// be read before Push, which moves on.
class Delay {
public:
    explicit Delay(size_t frames) : m_line(std::max<size_t>(frames, 1)) {}

    float Output() const { return m_line[m_at]; }
    void Push(float input) {
        m_line[m_at] = std::abs(input) < 1e-12f ? 0 : input; // Denormal numbers are very slow.
        if (++m_at == m_line.size()) m_at = 0;
    }

private:
    Samples m_line;
    size_t m_at = 0;
};

/// Collects notes, and adds the room.
class Desk {
public:
    explicit Desk(size_t frames) : m_mix(frames * 2), m_reverb(frames), m_echo(frames) {}

    /// `spread` moves the note aside from the instrument's own place.
    void Add(const Instrument& instrument, const Samples& note, size_t first, float velocity, float spread) {
        // The squares of the two gains add up to 2, so a note is equally strong wherever it is
        // placed.
        const float pan = std::clamp(instrument.pan + spread, -1.0f, 1.0f);
        const float left = std::sqrt(1 - pan), right = std::sqrt(1 + pan);
        // Whatever runs past the end of the desk is cut off.
        for (size_t i = first; i < std::min(first + note.size(), m_echo.size()); ++i) {
            const float sample = note[i - first] * velocity;
            m_mix[2 * i] += sample * left;
            m_mix[2 * i + 1] += sample * right;
            m_reverb[i] += sample * instrument.reverb;
            m_echo[i] += sample * instrument.echo;
        }
    }

    // Gives away the mix, so the desk is used up afterwards.
    Samples Finish(double echoSeconds) {
        AddEcho(ToFrames(echoSeconds));
        AddReverb(0);
        AddReverb(1);
        return std::move(m_mix);
    }

private:
    /// Repeats that cross from side to side.
    void AddEcho(size_t frames) {
        Delay left(frames), right(frames);
        for (size_t i = 0; i < m_echo.size(); ++i) {
            // Both outputs are read before either push. A sound comes back on the left after one
            // delay, on the right after two at 0.6, and on the left after three at 0.6 * 0.45 =
            // 0.27, so the repeats die away.
            const float fromLeft = left.Output(), fromRight = right.Output();
            left.Push(m_echo[i] + 0.45f * fromRight);
            right.Push(0.6f * fromLeft);
            m_mix[2 * i] += fromLeft;
            m_mix[2 * i + 1] += fromRight;
        }
    }

    /// Damped combs into all-pass filters, tuned a little differently on each side.
    void AddReverb(size_t side) {
        std::vector<Delay> combs, diffusers;
        for (const size_t frames : {809, 877, 937, 1013, 1087, 1163}) combs.emplace_back(frames + 19 * side);
        for (const size_t frames : {401, 317, 163}) diffusers.emplace_back(frames + 19 * side);
        std::array<float, 6> damped{};
        Filter rumble;
        rumble.Tune(250, 0.7f);
        for (size_t i = 0; i < m_reverb.size(); ++i) {
            // The tiny offset keeps the filter away from denormal numbers in silence.
            rumble.Feed(m_reverb[i] + 1e-9f);
            float wet = 0;
            for (size_t comb = 0; comb < combs.size(); ++comb) {
                wet += combs[comb].Output();
                // Averaging with the previous value dulls each round a little more, and the
                // feedback of 0.86 stays below 1, so the sound fades instead of building up.
                damped[comb] = 0.7f * combs[comb].Output() + 0.3f * damped[comb] + 1e-20f;
                combs[comb].Push(0.3f * rumble.high + 0.86f * damped[comb]);
            }
            for (Delay& diffuser : diffusers) {
                const float delayed = diffuser.Output(), fed = wet + 0.5f * delayed;
                diffuser.Push(fed);
                wet = delayed - 0.5f * fed;
            }
            m_mix[2 * i + side] += wet;
        }
    }

    Samples m_mix, m_reverb, m_echo;
};

// Tracks that follow the chords fill whatever length there is, so they don't count towards it.
size_t BarCount(const Part& part) {
    size_t count = part.chords.size();
    for (const Track& track : part.tracks)
        if (!track.followsChords) count = std::max(count, track.bars.size());
    return count;
}

void PlayParts(const Score& score, const Cue& cue, Desk& desk) {
    // Music repeats itself, so most notes are rendered once and played many times.
    std::map<std::tuple<string, int, size_t>, Samples> rendered;
    double firstBar = 0;
    for (const Part& part : cue.parts) {
        for (const Track& track : part.tracks) {
            const Instrument& instrument = score.instruments.at(track.instrument);
            for (const Note& note : NotesOf(track, BarCount(part))) {
                // The gate shortens the sound but not the step, so the next note still starts on
                // time.
                const double seconds = note.length * cue.barSeconds * GATE;
                const List<int> pitches = instrument.fixed > 0
                                              ? List<int>{0}
                                              : PitchesOf(note, track, ChordAt(part, note.start), cue.key);
                for (int i = 0; i < pitches.Count(); ++i) {
                    // A new entry starts empty and is rendered at once. Velocity and place aren't
                    // part of the key because Desk::Add applies them, so soft and loud hits share
                    // one rendering.
                    Samples& samples = rendered[{track.instrument, pitches[i], ToFrames(seconds)}];
                    if (samples.empty()) samples = RenderNote(instrument, float(pitches[i]), float(seconds));
                    // The table below spreads the notes of a chord from side to side. Its four
                    // places suffice for the largest chord, one with a seventh.
                    desk.Add(instrument, samples, ToFrames((firstBar + note.start) * cue.barSeconds),
                             note.symbol == 'o' ? SOFT_HIT : 1,
                             std::array{0.0f, -0.6f, 0.6f, 0.2f}[size_t(i)]);
                }
            }
        }
        firstBar += double(BarCount(part));
    }
}

void SetLoudness(Samples& samples, bool isMusic, float level) {
    double energy = 0;
    float peak = 1e-6f;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    // The lower limits on both measures prevent a division by zero for silence.
    const float rms = std::max(1e-6f, float(std::sqrt(energy / double(samples.size()))));
    const float gain = level * (isMusic ? MUSIC_RMS / rms : EFFECT_PEAK / peak);
    // Only the loudest peaks are bent, so that nothing clips.
    constexpr float KNEE = 0.6f, HEADROOM = 0.32f;
    // Up to 0.6 a sample is unchanged, and above that it approaches 0.6 + 0.32 = 0.92 without
    // passing it: 0.92 itself becomes about 0.84.
    for (float& sample : samples) {
        const float size = std::abs(sample *= gain);
        if (size > KNEE)
            sample = std::copysign(KNEE + HEADROOM * std::tanh((size - KNEE) / HEADROOM), sample);
    }
}

} // namespace

Samples Perform(const Score& score, const Cue& cue, bool isMusic, int speaker) {
    const Samples speech = cue.syllables.empty() ? Samples() : Speak(cue.syllables, speaker);
    size_t bars = 0;
    for (const Part& part : cue.parts) bars += BarCount(part);
    // The length without the tail: the bars, or the speech if that lasts longer.
    const size_t frames = std::max(ToFrames(double(bars) * cue.barSeconds), speech.size());
    if (frames == 0) Throw(ErrorKind::Format, "it has no notes");

    Desk desk(frames + ToFrames(speech.empty() ? TAIL_SECONDS : 0.3));
    desk.Add({.reverb = 0.03f}, speech, 0, 1, 0);
    PlayParts(score, cue, desk);
    // Music echoes after three sixteenths of a bar, so 2-second bars give 0.375 seconds.
    Samples samples = desk.Finish(isMusic ? cue.barSeconds * 3 / 16 : 0.11);

    if (cue.isLoop) {
        // What rings on after the end is added to the beginning, as it would sound on the next
        // round. The length is even, so left stays with left, and a tail longer than the loop
        // wraps repeatedly.
        for (size_t i = frames * 2; i < samples.size(); ++i) samples[i % (frames * 2)] += samples[i];
        samples.resize(frames * 2);
    }
    SetLoudness(samples, isMusic, cue.level);
    const auto isSilent = [&](size_t i) { return std::abs(samples[i]) < INAUDIBLE; };
    // Samples go in pairs so that the sides stay aligned, and the cue's own length is never cut.
    // This follows SetLoudness because the threshold applies to the final level.
    while (samples.size() > frames * 2 && isSilent(samples.size() - 1) && isSilent(samples.size() - 2))
        samples.resize(samples.size() - 2);
    return samples;
}

} // namespace kelm::content
