/*
 * Renders single notes of an Instrument, and supplies the filter and sawtooth that the speech code
 * shares. In RenderNote the oscillators are mixed with noise, then pass a lowpass, a highpass and
 * the envelope. Slow movements are worked out once a block and the waveform for every sample. The
 * output is mono, and the instrument's pan, reverb and echo play no part in it.
 */
#include "sound/synth.h"

#include <algorithm>
#include <array>

namespace kelm::content {
namespace {

/// Pitch, filter and modulator move once in so many samples.
constexpr size_t CONTROL_STEP = 16;
constexpr float VIBRATO_HERTZ = 5.5f, VIBRATO_DELAY = 0.35f;
/// After so many decays a sound is inaudible.
constexpr float SILENT_AFTER = 6;
/// Of the detuned copies. Together they are weaker than the middle one, so they never cancel it.
constexpr float SIDE_LEVEL = 0.4f;

// Rounds down, so negative phases land in range too: -0.25 becomes 0.75.
float Wrapped(float phase) {
    return phase - std::floor(phase);
}

float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::Sine: return std::sin(TAU * phase);
    // The quarter-cycle shift makes it start at 0 and rise, as the sine does.
    case Wave::Triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
    // Two sawtooths half a cycle apart differ by -1 in one half and 1 in the other, and both edges
    // come out smoothed.
    case Wave::Square: return 0.7f * (SmoothSaw(phase, step) - SmoothSaw(Wrapped(phase + 0.5f), step));
    case Wave::Saw: return SmoothSaw(phase, step);
    }
    return 0;
}

// The body goes on decaying during the release, which multiplies it, so there is no jump at
// `held`.
float Envelope(const Instrument& it, float time, float held) {
    const float body = std::min(time / it.attack, 1.0f) *
                       std::lerp(it.sustain, 1.0f, std::exp(-std::max(time - it.attack, 0.0f) / it.decay));
    return time < held ? body : body * std::exp((held - time) / it.release);
}

} // namespace

// Bends the last step before the edge and the first after it, so that both sides meet at 0 instead
// of leaping from 1 to -1. The two zones stay apart only while `step` is below 0.5.
float SmoothSaw(float phase, float step) {
    const float raw = 2 * phase - 1;
    if (phase < step) return raw + (phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return raw - ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return raw;
}

// The limits, 10 and 14400 hertz, keep the tangent finite, so a highpass of 0 really runs at 10.
// The state is left alone, which allows tuning in the middle of a sound.
void Filter::Tune(float hertz, float resonance) {
    m_g = std::tan(TAU / 2 * std::clamp(hertz, 10.0f, 0.45f * SAMPLE_RATE) / SAMPLE_RATE);
    m_k = 1 / resonance;
    m_scale = 1 / (1 + m_g * (m_g + m_k));
}

// The outputs come from the old state, so both states must be updated last.
void Filter::Feed(float input) {
    high = (input - (m_g + m_k) * m_state1 - m_state2) * m_scale;
    const float middle = m_g * high + m_state1;
    low = m_g * middle + m_state2;
    band = middle * m_k;
    m_state1 = m_g * high + middle;
    m_state2 = m_g * middle + low;
}

Samples RenderNote(const Instrument& it, float pitch, float seconds) {
    float length = seconds + SILENT_AFTER * it.release;
    // Without sustain the note dies by itself, however long it is held: the default attack and
    // decay end it after 0.004 + 6 * 0.5 = 3.004 seconds.
    if (it.sustain == 0) length = std::min(length, it.attack + SILENT_AFTER * it.decay);
    Samples samples(ToFrames(length));

    const float hertz = it.fixed > 0 ? it.fixed : 440 * std::exp2((pitch - 69) / 12);
    const size_t copies = it.detune > 0 ? 3 : 1;
    // The divisors differ so that the side copies lie unevenly about the middle: a detune of 12
    // puts one 12 cents up and the other about 12.7 down.
    const std::array ratios{1.0f, std::exp2(it.detune / 1200), std::exp2(-it.detune / 1130)};
    std::array phases{0.0f, 0.31f, 0.67f};
    float modulator = 0, level = 0;
    Filter lowpass, highpass;
    highpass.Tune(it.highpass, 0.7f);
    Noise noise;

    for (size_t first = 0; first < samples.size(); first += CONTROL_STEP) {
        const float time = float(first) / SAMPLE_RATE;
        const float wobble =
            it.vibrato * std::min(time / VIBRATO_DELAY, 1.0f) * std::sin(TAU * VIBRATO_HERTZ * time);
        const float bend = it.sweep * std::exp(-time / it.sweepDecay) + wobble;
        // The cap keeps the wave below half the sample rate and the zones of SmoothSaw apart.
        const float step = std::min(hertz * std::exp2(bend / 12) / SAMPLE_RATE, 0.45f);
        const float depth = it.fm / TAU * std::exp(-time / it.fmDecay);
        // The slope starts from the level actually reached and meets the envelope at the block's
        // end, so loudness has no steps.
        const float rise =
            (Envelope(it, time + float(CONTROL_STEP) / SAMPLE_RATE, seconds) - level) / CONTROL_STEP;
        // `bite` is in octaves: 2 opens the filter at four times `lowpass`.
        lowpass.Tune(it.lowpass * std::exp2(it.bite * std::exp(-time / it.biteDecay)), it.resonance);

        for (size_t i = first; i < std::min(first + CONTROL_STEP, samples.size()); ++i) {
            const float shift = it.fm > 0 ? depth * std::sin(TAU * modulator) : 0;
            modulator = Wrapped(modulator + step * it.fmRatio);
            float tone = 0;
            for (size_t copy = 0; copy < copies; ++copy) {
                tone += Oscillate(it.wave, Wrapped(phases[copy] + shift), step) * (copy ? SIDE_LEVEL : 1);
                phases[copy] = Wrapped(phases[copy] + step * ratios[copy]);
            }
            lowpass.Feed(std::lerp(copies > 1 ? 0.85f * tone : tone, noise.Next(), it.noise));
            highpass.Feed(lowpass.low);
            samples[i] = highpass.high * (level += rise) * it.gain;
        }
    }
    return samples;
}

} // namespace kelm::content
