/*
 * Synthesizes speech from syllables, as a buzzing source shaped by moving resonances. Plan turns
 * the phrase into Segments, each a target for mouth, loudness, hiss and pitch. Speak walks through
 * them with one running state that glides towards each target, which is what joins the sounds into
 * speech. For every sample, a sawtooth with some breath passes the throat filter and then three
 * mouth filters side by side, while hiss takes a path of its own. The result has one value a
 * frame, not two.
 */
#include "sound/speech.h"

#include <algorithm>
#include <array>

namespace kelm::content {
namespace {

using Formants = std::array<float, 3>;

constexpr float SYLLABLE_SECONDS = 0.125f, SEMITONES_PER_DIGIT = 1.2f;
/// How fast the mouth, the pitch and the loudness follow their targets, in seconds.
constexpr float MOUTH_LAG = 0.014f, PITCH_LAG = 0.035f, LEVEL_LAG = 0.008f;

// A letter's position here is its index in VOWEL_FORMANTS, so both must keep the same order.
// Consonant also relies on it: 5 is "n" and 1 is "i".
constexpr string_view VOWELS = "aiueon";
constexpr Formants VOWEL_FORMANTS[] = {{900, 1450, 2950}, {380, 2750, 3400}, {420, 1450, 2800},
                                       {560, 2300, 3050}, {540, 950, 2900},  {300, 1250, 2700}};

/// A stretch in which the voice heads for one state.
struct Segment {
    float seconds;
    Formants mouth;
    // Loudness of the throat; 0 leaves only the hiss, if there is any.
    float voice;
    float hiss = 0, hissHertz = 4000;
    // From the speaker's own pitch, which is digit 4.
    float semitones = 0;
};

/// What comes before the vowel.
List<Segment> Consonant(string_view name, const Formants& vowel) {
    // A closed mouth, with the lowest resonance down at 250, then a short burst of hiss as it
    // opens to the vowel. `voice` is what separates "g", "d" and "b" from "k", "t" and "p".
    const auto stop = [&](float voice, float hertz) -> List<Segment> {
        return {{0.035f, {250, vowel[1], vowel[2]}, voice}, {0.018f, vowel, voice, 0.3f, hertz}};
    };
    if (name.empty()) return {};
    // Has to come before the switch, which looks at the first letter only and would make "sh" a
    // plain "s".
    if (name == "sh" || name == "ch" || name == "j")
        return {{0.06f, vowel, name == "j" ? 0.3f : 0, 0.25f, 4200}};
    switch (name[0]) {
    case 's':
    case 'z': return {{0.06f, vowel, name[0] == 'z' ? 0.3f : 0, 0.18f, 7000}};
    case 'h':
    // The hiss sits on the vowel's second resonance, so it is higher before "i" (2750) than before
    // "o" (950).
    case 'f': return {{0.05f, vowel, 0, 0.14f, vowel[1]}};
    case 'k': return stop(0, 2300);
    case 't': return stop(0, 4500);
    case 'p': return stop(0, 900);
    case 'g': return stop(0.2f, 2300);
    case 'd': return stop(0.2f, 3800);
    case 'b': return stop(0.2f, 800);
    case 'm':
    case 'n': return {{0.05f, VOWEL_FORMANTS[5], 0.45f}};
    case 'r': return {{0.025f, {380, 1700, 2700}, 0.35f}};
    case 'y': return {{0.045f, VOWEL_FORMANTS[1], 0.7f}};
    case 'w': return {{0.045f, {380, 800, 2700}, 0.7f}};
    default: Throw(ErrorKind::Format, "\"{}\" is no consonant", name);
    }
}

List<Segment> Plan(const List<string>& syllables) {
    List<Segment> segments;
    for (const string& syllable : syllables) {
        // A rest keeps the mouth and pitch of the sound before it. At the start of a phrase there
        // is none, so "." goes on to the check below and throws.
        if (syllable == "." && !segments.empty()) {
            segments.push_back({0.07f, segments.back().mouth, 0, 0, 4000, segments.back().semitones});
            continue;
        }
        // The digit anchors the syllable: the letter before it is the vowel, and anything earlier
        // is the consonant. In "ta7-" the digit is at 2, the vowel is "a" and the consonant "t".
        const size_t digit = syllable.find_first_of("0123456789");
        const size_t vowel =
            digit == string::npos || digit == 0 ? string::npos : VOWELS.find(syllable[digit - 1]);
        if (vowel == string::npos) Throw(ErrorKind::Format, "\"{}\" is no syllable", syllable);

        List<Segment> parts = Consonant(string_view(syllable).substr(0, digit - 1), VOWEL_FORMANTS[vowel]);
        // The digit counts as one length and each character after it as another: "ta7-" gets 2 *
        // 0.125 - 0.035 = 0.215 seconds of vowel. The deduction is the same for every consonant,
        // however long that is.
        const float seconds =
            SYLLABLE_SECONDS * float(syllable.size() - digit) - (parts.empty() ? 0 : 0.035f);
        parts.push_back({seconds, VOWEL_FORMANTS[vowel], VOWELS[vowel] == 'n' ? 0.5f : 1});
        for (Segment& part : parts) part.semitones = float(syllable[digit] - '4') * SEMITONES_PER_DIGIT;
        segments.insert(segments.end(), parts.begin(), parts.end());
    }
    // Lets the voice die away and fall by two semitones. It needs a segment to follow; a "say"
    // statement always brings at least one syllable.
    segments.push_back({0.09f, segments.back().mouth, 0, 0, 4000, segments.back().semitones - 2});
    return segments;
}

// Called once a sample, it closes about 63% of the gap in `lag` seconds.
void Approach(float& value, float target, float lag) {
    value += (target - value) / (lag * SAMPLE_RATE);
}

} // namespace

Samples Speak(const List<string>& syllables, int speaker) {
    // Spreads neighbouring speakers far apart over 0..1.
    const auto trait = [speaker](float stride) { return std::fmod(float(speaker) * stride, 1.0f); };
    // Speaker 1 has a trait of 0.618 and speaks at about 340 hertz; for speaker 2, 1.236 wraps to
    // 0.236, about 291.
    const float hertz = std::lerp(260.0f, 390.0f, trait(0.618f)),
                timbre = std::lerp(0.98f, 1.16f, trait(0.755f));
    const float pace = std::lerp(0.88f, 1.15f, trait(0.57f));

    const List<Segment> segments = Plan(syllables);
    // Begins with the first mouth and pitch in place, so neither glides in, but silent, so the
    // sound starts without a click.
    Segment now = segments.front();
    now.voice = now.hiss = 0;
    std::array<Filter, 3> mouth;
    Filter throat, teeth;
    throat.Tune(2200, 0.5f);
    Noise noise;
    Samples samples;
    float phase = 0;
    for (const Segment& target : segments) {
        teeth.Tune(target.hissHertz, 2);
        for (size_t left = ToFrames(target.seconds * pace); left > 0; --left) {
            Approach(now.semitones, target.semitones, PITCH_LAG);
            Approach(now.voice, target.voice, LEVEL_LAG);
            Approach(now.hiss, target.hiss, LEVEL_LAG / 2);
            const float waver = 0.2f * std::sin(TAU * 6 * float(samples.size()) / SAMPLE_RATE);
            const float step = hertz * std::exp2((now.semitones + waver) / 12) / SAMPLE_RATE;
            phase = std::fmod(phase + step, 1.0f);
            throat.Feed((SmoothSaw(phase, step) + 0.06f * noise.Next()) * now.voice);
            teeth.Feed(noise.Next() * now.hiss);

            float sample = teeth.band + 0.12f * throat.low;
            // The middle filter is subtracted because, between two centres, neighbouring bands are
            // in opposite phase and would cancel if added.
            for (size_t i = 0; i < mouth.size(); ++i) {
                Approach(now.mouth[i], target.mouth[i], MOUTH_LAG);
                mouth[i].Tune(now.mouth[i] * timbre, 4 + 2.5f * float(i));
                mouth[i].Feed(throat.low);
                sample += mouth[i].band * std::array{1.0f, -1.5f, 1.6f}[i];
            }
            samples.push_back(sample);
        }
    }
    return samples;
}

} // namespace kelm::content
