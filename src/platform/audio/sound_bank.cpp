/*
 * Reads a zipped bank into a list of cues, opens the sound behind a cue, and keeps the table of
 * banks by sheet name. Archives and index are read once, in the constructor; sound files are taken
 * out of the archives each time one is opened.
 */
#include "platform/audio/sound_bank.h"

#include "base/error.h"
#include "base/files.h"
#include "platform/audio/playback.h"

#include <map>
#include <sstream>

namespace kelm {
namespace {

constexpr const char* INDEX_NAME = "cues.tsv";

std::map<string, Ptr<SoundBank>, std::less<>> g_sheets;

} // namespace

SoundBank::SoundBank(const std::filesystem::path& bankFile, const std::filesystem::path& waveFile)
    : m_bank(ReadFile(bankFile), bankFile.string()) {
    if (!waveFile.empty()) m_waves.emplace(ReadFile(waveFile), waveFile.string());

    const Bytes index = m_bank.Read(INDEX_NAME);
    std::istringstream lines(string(index.begin(), index.end()));
    for (string line; std::getline(lines, line);) {
        CueInfo cue;
        cue.Id = i32(m_cues.size()) + 1;
        // Fields end at whitespace, so none may be empty or contain a space, and a blank line is
        // an error. "theme a.ogg bgm 90500 1" gives an exclusive cue of 90.5 seconds. `Id` doubles
        // as the line number in the message.
        if (!(std::istringstream(line) >> cue.Name >> cue.Wave >> cue.Category >> cue.LengthMs >>
              cue.IsExclusive))
            Throw(ErrorKind::InvalidData, "{}: line {} of {} is not a cue", m_bank.Name(), cue.Id,
                  INDEX_NAME);
        m_cues.push_back(std::move(cue));
    }
}

// The first of several cues with the same name wins. The pointer leads into `m_cues`, so it must
// not outlive the bank.
const CueInfo* SoundBank::Find(string_view cueName) const {
    const auto found = std::ranges::find(m_cues, cueName, &CueInfo::Name);
    return found == m_cues.end() ? nullptr : &*found;
}

std::unique_ptr<SampleStream> SoundBank::OpenWave(const CueInfo& cue) const {
    // A sound present in both archives comes from the second zip.
    const ZipArchive& archive = m_waves && m_waves->Contains(cue.Wave) ? *m_waves : m_bank;
    return OpenSoundFile(archive.Read(cue.Wave), archive.Name() + "/" + cue.Wave);
}

ZipEntry SoundBank::WriteIndex(const List<CueInfo>& cues) {
    string text;
    for (const CueInfo& cue : cues)
        text += fmt::format("{}\t{}\t{}\t{}\t{:d}\n", cue.Name, cue.Wave, cue.Category, cue.LengthMs,
                            cue.IsExclusive);
    return {INDEX_NAME, Bytes(text.begin(), text.end())};
}

void CueSheets::Add(const string& name, Ptr<SoundBank> bank) {
    // A name already in use gets the new bank; unlike `Remove`, this stops no sounds.
    g_sheets[name] = std::move(bank);
}

void CueSheets::Remove(string_view name) {
    if (g_sheets.erase(string(name)) == 0) return;
    for (const Ptr<Playback>& playback : Playback::All())
        if (playback->Settings().CueSheet == name) playback->Stop();
}

Ptr<SoundBank> CueSheets::Find(string_view name) {
    const auto found = g_sheets.find(name);
    return found == g_sheets.end() ? nullptr : found->second;
}

bool CueSheets::Has(string_view name) {
    return g_sheets.find(name) != g_sheets.end();
}

void CueSheets::Clear() {
    g_sheets.clear();
}

} // namespace kelm
