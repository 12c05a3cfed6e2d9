#pragma once

#include "base/types.h"

#include <cmath>
#include <numbers>

namespace kelm::content {

constexpr int SAMPLE_RATE = 32000;
constexpr float TAU = 2 * std::numbers::pi_v<float>;

using Samples = std::vector<float>;

inline size_t ToFrames(double seconds) {
    return size_t(std::lround(seconds * SAMPLE_RATE));
}

enum class Wave { Sine, Triangle, Square, Saw };

/// One subtractive voice with a modulator and a noise source, which is enough for strings, bells and drums
/// alike. Times are seconds, frequencies hertz; a decay is the time to fall to about a third.
struct Instrument {
    Wave wave = Wave::Sine;
    float fixed = 0;                           ///< The frequency of every note, for a drum.
    float detune = 0;                          ///< Cents between three copies of the wave; one copy at 0.
    float sweep = 0, sweepDecay = 0.05f;       ///< Semitones above the note at which it starts.
    float vibrato = 0;                         ///< Semitones; sets in after a moment.
    float fm = 0, fmRatio = 1, fmDecay = 0.3f; ///< Depth of the modulator, in radians.
    float noise = 0;                           ///< 0 is all wave, 1 all noise.
    float lowpass = 12000, highpass = 0, resonance = 0.8f;
    float bite = 0, biteDecay = 0.15f; ///< Octaves above `lowpass` at which the filter starts.
    float attack = 0.004f, decay = 0.5f, sustain = 0, release = 0.08f;
    float gain = 0.2f, pan = 0, reverb = 0.15f, echo = 0;
};

/// `pitch` is a MIDI note number. The result runs on past `seconds` by the release.
Samples RenderNote(const Instrument& instrument, float pitch, float seconds);

/// A state-variable filter.
class Filter {
public:
    void Tune(float hertz, float resonance);
    void Feed(float input);

    float low = 0, band = 0, high = 0; ///< `band` has a gain of 1 at the centre.

private:
    float m_g = 0, m_k = 1, m_scale = 1, m_state1 = 0, m_state2 = 0;
};

/// White noise from -1 to 1, the same in every build.
class Noise {
public:
    float Next() { return float(i32(m_state = m_state * 1664525u + 1013904223u)) / 2147483648.0f; }

private:
    u32 m_state = 1;
};

/// A sawtooth without the aliasing of its edge. `phase` and `step` are in cycles.
float SmoothSaw(float phase, float step);

} // namespace kelm::content
