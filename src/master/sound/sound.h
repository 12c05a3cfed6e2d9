#pragma once

#include "master/table.h"

namespace kelm {

// Each of these tables maps the name of a sound to a cue in a bank. The keys stay texts, because story
// scripts and music rows name sounds that no enum has. The local tables ship inside the application.

KELM_TABLE(Se, "se", (string, SeType), (string, CueSheetName), (string, CueName), (string, Comment));
KELM_TABLE(LocalSe, "local_se", (string, SeType), (string, CueSheetName), (string, CueName),
           (string, Comment));
KELM_TABLE(Bgm, "bgm", (string, BgmType), (string, CueSheetName), (string, CueName), (string, Comment));
KELM_TABLE(LocalBgm, "local_bgm", (string, BgmType), (string, CueSheetName), (string, CueName),
           (string, Comment));
KELM_TABLE(Jingle, "jingle", (string, JingleType), (string, CueSheetName), (string, CueName),
           (string, Comment));
/// A "{0}" in the bank's name stands for the idol's id, zero-filled to three digits.
KELM_TABLE(Voice, "voice", (string, VoiceType), (string, CueSheetName), (string, CueName), (string, Comment));
KELM_TABLE(LocalVoice, "local_voice", (string, VoiceType), (string, CueSheetName), (string, CueName),
           (string, Comment));

/// A row whose `CueSheetName` names a sound file, without its extension, that is downloaded: the sound
/// effects and the music. The local tables ship their sounds, and the acoustics name none.
template <class Row>
concept ICueSheet = std::same_as<Row, SeMst> || std::same_as<Row, BgmMst>;

/// The acoustics of a stage: the bus setting, and the music's send levels to buses 0 to 7.
KELM_TABLE(SoundEffect, "sound_effect", (u32, StageId), (string, DspBusSettingName), (float, Master),
           (float, BusSnedLevel01), (float, BusSnedLevel02), (float, BusSnedLevel03), (float, BusSnedLevel04),
           (float, BusSnedLevel05), (float, BusSnedLevel06), (float, BusSnedLevel07));

} // namespace kelm
