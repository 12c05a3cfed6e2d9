#pragma once

#include "base/object.h"

#include "base/action.h"
#include "base/list.h"

namespace kelm {

struct MusicMst;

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
    void Play(const Ptr<MusicMst>& data, Action<> onCompleted);
    /// The question, with the song's name.
    void DoCheckDownload(Action<> next);
    void DoDownload(Action<> next);

private:
    Ptr<MusicMst> m_data;
};

/// Songs are downloaded when the player asks for them.
namespace MusicDownloader {

bool IsDownloaded(u32 musicId);
/// Whether the device has the latest version of the song's music; false for a song the tables lack.
bool IsDownloadedCore(u32 musicId);
/// The files of a cue sheet that the device lacks, one after another, without asking. A failed file opens the
/// download error dialog, and nothing is called back.
void Download(const string& cueSheetName, Action<> onCompleted);
/// Asks the player first. Calls back only once the song is there: not after a cancel or a failure, and not
/// for an unknown song.
void Download(u32 musicId, Action<> onCompleted);
/// Calls back at once, without asking, for a song that is there.
void SafeDownload(u32 musicId, Action<> onCompleted);

} // namespace MusicDownloader

/// Loops the preview of a song in place of the music. Whoever stops it starts their own music again.
namespace MusicPreviewer {

/// The song that is being previewed plays on.
void Play(const Ptr<MusicMst>& music);
void Play(u32 musicId);
/// Also unloads the preview.
void Stop();

} // namespace MusicPreviewer
} // namespace kelm
