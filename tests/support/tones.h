#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/sound_bank.h"

#include <numbers>

namespace kelm::test {

/// A 441 Hz tone on both channels, half a second at each amplitude in turn.
inline List<float> Tone(const List<float>& amplitudes) {
    List<float> samples;
    for (const float amplitude : amplitudes) {
        for (int i = 0; i < Audio::MIX_RATE / 2; ++i)
            samples.insert(samples.end(), 2,
                           amplitude * std::sin(float(i % 100) * std::numbers::pi_v<float> / 50));
    }
    return samples;
}

/// A bank file whose cues all play one `Tone`.
inline Bytes ToneBank(const List<string>& cueNames, const string& category, const List<float>& amplitudes,
                      bool isExclusive = false) {
    List<CueInfo> cues;
    for (const string& name : cueNames)
        cues.push_back({name, "tone.ogg", category, amplitudes.Count() * 500, isExclusive});
    return WriteZip(
        {SoundBank::WriteIndex(cues), {"tone.ogg", EncodeOgg(Tone(amplitudes), 2, Audio::MIX_RATE)}});
}

/// The amplitude of a steady tone in the middle half of mixed samples.
inline float AmplitudeOf(const List<float>& samples) {
    double energy = 0;
    for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i) energy += samples[i] * samples[i];
    return float(std::sqrt(4 * energy / double(samples.size())));
}

} // namespace kelm::test
