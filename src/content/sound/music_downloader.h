#pragma once

#include "base/object.h"

#include "base/action.h"
#include "base/list.h"

#include <map>

namespace kelm {

struct MusicMst;
class MusicData;

namespace MusicDownloadUtils {

/// Whether the device has the latest version of the song.
bool IsDownloaded(const MusicMst& music);
/// The ids of the playable songs that it has, which a room is told on connecting.
List<u32> GetDownloadedList();

} // namespace MusicDownloadUtils

/// Asks the player, then downloads the sound files of one song that the device lacks. After a cancel nothing
/// is downloaded and nothing called back; a failed file opens the download error dialog.
class MusicDownloadTask : public Object {
public:
    void Play(const Ptr<MusicData>& data, Action<> onCompleted);
    /// The question, with the song's name.
    void DoCheckDownload(Action<> next);
    void DoDownload(Action<> next);

private:
    Ptr<MusicData> m_data;
};

/// The download marks of one screen's songs, and the downloads that the player asks for. The marks are taken
/// when it is made and change only through its own downloads.
class MusicDownloader {
public:
    explicit MusicDownloader(List<Ptr<MusicData>> musicList = {});

    /// False for a song that is not in the list.
    bool IsDownloaded(u32 musicId) const;
    /// Whether the device has the latest version of the song's music; false for a song the list or the tables
    /// lack.
    bool IsDownloadedCore(u32 musicId) const;
    /// Asks the player first. Calls back only once the song is there: not after a cancel or a failure, not
    /// before sound is ready, and not for a song outside the list.
    void Download(u32 musicId, Action<> onCompleted);
    /// Calls back at once, without asking, for a song that is there.
    void SafeDownload(u32 musicId, Action<> onCompleted);
    /// The files of a cue sheet that the device lacks, one after another, without asking. A failed file opens
    /// the download error dialog, and nothing is called back.
    static void Download(const string& cueSheetName, Action<> onCompleted);

private:
    Ptr<MusicData> Find(u32 musicId) const;

    List<Ptr<MusicData>> m_musicList;
    /// Shared with the downloads, which may end after the screen.
    Ptr<std::map<u32, bool>> m_isDownloaded = New<std::map<u32, bool>>();
    Ptr<MusicDownloadTask> m_downloadTask = New<MusicDownloadTask>();
};

/// Loops the preview of a song in place of the music. Whoever stops it starts their own music again.
namespace MusicPreviewer {

/// The song that is being previewed plays on.
void Play(const Ptr<MusicMst>& music);
void Play(const MusicData& musicData);
void Play(u32 musicId);
/// Also unloads the preview.
void Stop();

} // namespace MusicPreviewer
} // namespace kelm
