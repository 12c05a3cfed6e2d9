#pragma once

#include "sound/synth.h"

namespace kelm::content {

/// Writes the opening: a night sky, a stage that lights up, and the title. It lasts as long as the music,
/// whose bars set the cuts.
void WriteOpeningMovie(const string& file, const Samples& music, double barSeconds);

} // namespace kelm::content
