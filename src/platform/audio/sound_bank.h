#pragma once

#include "platform/assets/zip.h"
#include "platform/audio/sample_stream.h"

#include <filesystem>

namespace kelm {

/// One named sound of a bank. The default record stands for no cue.
struct CueInfo {
    string Name;
    string Wave;     ///< The sound file in the bank; cues may share one.
    string Category; ///< See `Audio::SetCategoryVolume`.
    i64 LengthMs = 0;
    /// Starting an exclusive cue ends every other exclusive one: one piece of music at a time.
    bool IsExclusive = false;
    i32 Id = 0; ///< The position in the bank, from 1.
};

/// A set of cues: a zip of the index "cues.tsv" and sound files, the long ones optionally in a second zip.
class SoundBank {
public:
    /// `waveFile` may be empty. Throws an `Error` that names the file when one is missing or damaged.
    SoundBank(const std::filesystem::path& bankFile, const std::filesystem::path& waveFile);

    const List<CueInfo>& Cues() const { return m_cues; }
    /// Null when there is none.
    const CueInfo* Find(string_view cueName) const;
    std::unique_ptr<SampleStream> OpenWave(const CueInfo& cue) const;

    /// The index of a bank with these cues, for whoever writes one.
    static ZipEntry WriteIndex(const List<CueInfo>& cues);

private:
    ZipArchive m_bank;
    optional<ZipArchive> m_waves;
    List<CueInfo> m_cues;
};

/// The banks that sources can play from, by name. Removing one ends its sounds.
namespace CueSheets {

void Add(const string& name, Ptr<SoundBank> bank);
void Remove(string_view name);
/// Empty when there is none.
Ptr<SoundBank> Find(string_view name);
/// Whether the sheet is registered, with its bank or with none.
bool Has(string_view name);
void Clear();

} // namespace CueSheets
} // namespace kelm
