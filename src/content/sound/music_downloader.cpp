/*
 * Answers whether songs are on the device, downloads one song's sound files after asking the
 * player, and plays song previews. A MusicDownloader reads its marks from the tables once, in the
 * constructor, and a finished download sets the mark of its song. The previewer keeps its state in
 * two file-level names, shared by all callers: the preview asked for last and the cue sheet that
 * Stop has to unload.
 */
#include "content/sound/music_downloader.h"

#include "content/content_events.h"
#include "content/downloads/download_processes.h"
#include "content/sound/bgm_player.h"
#include "content/sound/cue_sheet_download.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "core/task.h"
#include "master/live/music.h"
#include "master/sound/sound.h"
#include "master/texts/local_system_text.h"
#include "userdata/album/music_data.h"

namespace kelm {
namespace {

string g_previewName, g_previewCueSheet;

} // namespace

/// A song without its music row cannot be played, and counts as not downloaded.
bool MusicDownloadUtils::IsDownloaded(const MusicMst& music) {
    const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(music.BgmType());
    return bgm && ICueSheetExt::IsDownload(*bgm);
}

// Tests the flag first, so a non-playable song stays out of the list even when its sound is on the
// device.
List<u32> MusicDownloadUtils::GetDownloadedList() {
    List<u32> ids;
    for (const Ptr<MusicMst>& music : MusicTable::List())
        if (music->NonPlayableFlag() == 0 && IsDownloaded(*music)) ids.push_back(music->MusicId());
    return ids;
}

MusicDownloader::MusicDownloader(List<Ptr<MusicData>> musicList) : m_musicList(std::move(musicList)) {
    // Walks the member, because the parameter has been moved from. IsDownloadedCore searches the
    // same member, so the list must be in place before the marks are taken. For a repeated id,
    // try_emplace keeps the first mark, and Find also returns the first entry.
    for (const Ptr<MusicData>& music : m_musicList)
        if (music) m_isDownloaded->try_emplace(music->MusicId(), IsDownloadedCore(music->MusicId()));
}

bool MusicDownloader::IsDownloaded(u32 musicId) const {
    // Uses find because operator[] would insert a mark for an unknown id, and cannot be called on
    // a const map.
    const auto found = m_isDownloaded->find(musicId);
    return found != m_isDownloaded->end() && found->second;
}

bool MusicDownloader::IsDownloadedCore(u32 musicId) const {
    const Ptr<MusicData> music = Find(musicId);
    return music && music->Mst() && MusicDownloadUtils::IsDownloaded(*music->Mst());
}

// Leaves the marks alone, so IsDownloaded gives the same answer afterwards.
void MusicDownloader::Download(const string& cueSheetName, Action<> onCompleted) {
    VoiceDownloader::Download(cueSheetName, std::move(onCompleted));
}

Ptr<MusicData> MusicDownloader::Find(u32 musicId) const {
    for (const Ptr<MusicData>& music : m_musicList)
        if (music && music->MusicId() == musicId) return music;
    return nullptr;
}

void MusicDownloadTask::Play(const Ptr<MusicData>& data, Action<> onCompleted) {
    // Both steps read m_data, so it is set before the task starts.
    m_data = data;
    SingleTaskWithTimeLog task;
    task.Add("確認", Keep(this, &MusicDownloadTask::DoCheckDownload));
    task.Add("ダウンロード", Keep(this, &MusicDownloadTask::DoDownload));
    task.Play("楽曲ダウンロード", std::move(onCompleted));
}

void MusicDownloadTask::DoCheckDownload(Action<> next) {
    ContentEvents::ConfirmationAsked(ToText(LOCAL_SYSTEM_TEXT_ID::DOWNLOAD_DOWNLOAD_TITLE),
                                     "The song's sound will be downloaded.\n" + m_data->MusicName(),
                                     std::move(next));
}

void MusicDownloadTask::DoDownload(Action<> next) {
    const Ptr<BgmMst> bgm = BgmTable::FindAtBgmType(m_data->BgmType());
    SingleTaskWithLog task;
    for (const MiddlewareVersionData& file : MiddlewareVersionDataExt::FindAtFileNameWithoutExtention(
             MiddlewareSoundManager::GlobalVersionList(), bgm->CueSheetName())) {
        // Files already in the cache get no step: with three files, one of them cached, two steps
        // are added.
        if (!MiddlewareVersionDataExt::IsNotCache(file)) continue;
        const auto process = New<MiddlewareProcess>(file);
        task.Add(process->Name(), [process](Action<> next) {
            process->Play({}, ContentEvents::OpenDownloadError, std::move(next));
        });
    }
    task.Play("MusicDownloadTask.DoDownload", std::move(next));
}

void MusicDownloader::Download(u32 musicId, Action<> onCompleted) {
    const Ptr<MusicData> music = Find(musicId);
    if (!MiddlewareSoundManager::Initialized() || !music) return;
    // The callback holds the shared map and not this, so it can still write the mark after the
    // downloader is gone. The mark is set before onCompleted, which may ask IsDownloaded at once.
    m_downloadTask->Play(music, [flags = m_isDownloaded, musicId, onCompleted] {
        (*flags)[musicId] = true;
        onCompleted();
    });
}

void MusicDownloader::SafeDownload(u32 musicId, Action<> onCompleted) {
    // Decides by the stored mark and does not look at the device again.
    IsDownloaded(musicId) ? onCompleted() : Download(musicId, onCompleted);
}

void MusicPreviewer::Play(const Ptr<MusicMst>& music) {
    const string name = music ? music->PreviewBgmType() : string(BgmPlayer::IgnoreBgmName);
    // Must run before g_previewName is set, because Stop clears it. Going from song A to song B
    // stops A and unloads its sheet, while asking for A again skips this.
    if (name != g_previewName) Stop();
    const Ref<SoundSource> source = BgmPlayer::Play(name);
    g_previewName = name;
    // With the music switched off the source comes back idle, still naming the sheet it played before.
    const bool isStarted =
        source && (source->Status() == SoundStatus::Prep || source->Status() == SoundStatus::Playing);
    g_previewCueSheet = isStarted ? source->CueSheet : string();
}

void MusicPreviewer::Play(const MusicData& musicData) {
    Play(musicData.Mst());
}

void MusicPreviewer::Play(u32 musicId) {
    Play(MusicTable::FindAtMusicId(musicId));
}

void MusicPreviewer::Stop() {
    BgmPlayer::Stop();
    // The exchange empties the record as it reads it, so a second Stop does not ask for the same
    // sheet to be removed again.
    MiddlewareSoundManager::SafeRemoveCueSheet(std::exchange(g_previewCueSheet, {}));
    g_previewName.clear();
}

} // namespace kelm
