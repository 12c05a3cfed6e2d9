#pragma once

#include "base/list.h"
#include "sound/synth.h"

namespace kelm::content {

/// A short phrase in a bright cartoon voice; each `speaker` has a pitch, timbre and pace of her own.
///
/// A syllable is an optional consonant, a vowel or "n", a pitch from 0 to 9, and a "-" for each extra length:
/// "ya3", "ta7-". A lone "." is a rest. Throws for anything else.
Samples Speak(const List<string>& syllables, int speaker);

} // namespace kelm::content
