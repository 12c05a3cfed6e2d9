#pragma once

#include "master/table.h"

namespace kelm {

// Each of these tables maps the name of a sound to a cue in a bank. The keys stay texts, because story
// scripts and music rows name sounds that no enum has. The local tables ship inside the application.

KELM_TABLE(Se, "se", (string, SeType, seType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
KELM_TABLE(LocalSe, "local_se", (string, SeType, seType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
KELM_TABLE(Bgm, "bgm", (string, BgmType, bgmType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
KELM_TABLE(LocalBgm, "local_bgm", (string, BgmType, bgmType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
KELM_TABLE(Jingle, "jingle", (string, JingleType, jingleType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
/// A "{0}" in the bank's name stands for the idol's id, zero-filled to three digits.
KELM_TABLE(Voice, "voice", (string, VoiceType, voiceType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));
KELM_TABLE(LocalVoice, "local_voice", (string, VoiceType, voiceType), (string, CueSheetName, cueSheetName),
           (string, CueName, cueName), (string, Comment, comment));

/// A row whose `CueSheetName` names a sound file, without its extension, that is downloaded: the sound
/// effects and the music. The local tables ship their sounds, and the acoustics name none.
template <class Row>
concept ICueSheet = std::same_as<Row, SeMst> || std::same_as<Row, BgmMst>;

/// The acoustics of a stage: the bus setting, and the music's send levels to buses 0 to 7.
KELM_TABLE(SoundEffect, "sound_effect", (u32, StageId, stageId),
           (string, DspBusSettingName, dspBusSettingName), (float, Master, master),
           (float, BusSnedLevel01, busSnedLevel01), (float, BusSnedLevel02, busSnedLevel02),
           (float, BusSnedLevel03, busSnedLevel03), (float, BusSnedLevel04, busSnedLevel04),
           (float, BusSnedLevel05, busSnedLevel05), (float, BusSnedLevel06, busSnedLevel06),
           (float, BusSnedLevel07, busSnedLevel07));

} // namespace kelm
