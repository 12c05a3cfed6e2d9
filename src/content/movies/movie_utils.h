#pragma once

#include "content/downloads/download_processes.h"
#include "content/downloads/file_download.h"
#include "core/task.h"

#include <memory>

namespace kelm {

/// Movies on the device. A file name may leave out its ".mp4". A movie plays from the device only: offline it
/// is downloaded from the built content as from a server.
namespace MovieUtils {

/// The server's folder of movies.
string DownloadPath();
/// Throws for a name that would lead out of the folder.
string ToStoragePath(string_view fileName);
/// The server's file, with a time stamp.
string ToDownloadPath(string_view fileName);

/// The movie scene's static side, which lives with the widget kit; the program's start-up connects it. Until
/// then there is no scene: nothing is loaded, and a movie completes at once.
namespace SceneHooks {
inline Func<bool()> IsValid = [] { return false; };
inline Action<Action<>> LoadAdditive;
inline Action<> Clear;
inline Action<bool> SetActive;
inline Action<const string&, Action<>> Play = [](const string&, Action<> onCompleted) { onCompleted(); };
} // namespace SceneHooks

/// The movie scene is loaded.
bool IsValid();
bool IsDownloaded(string_view fileName);
inline bool IsNotDownloaded(string_view fileName) {
    return !IsDownloaded(fileName);
}
/// What is no movie, or stalls for `timeout` seconds, is an error and leaves the device as it was.
void Download(const string& fileName, Action<> onCompleted, Action<> onError, Action<float> onUpdate = {},
              float timeout = DOWNLOAD_STALL_SECONDS);
/// The error opens the download error dialog, whose button goes back to the title.
void DownloadWithOpenErrorDialog(const string& fileName, Action<> onCompleted, Action<float> onUpdate = {},
                                 float timeout = DOWNLOAD_STALL_SECONDS);
/// For the connecting indicator.
bool IsDownloading();
/// Deletes the downloaded movie, if there is one.
void Delete(string_view fileName);
/// Deletes every downloaded movie.
void CleanCache();

/// Adds the movie scene, unless it is there.
void LoadScene(Action<> onCompleted);
/// Takes the movie scene away, and forgets the downloads in flight.
void UnloadScene();
/// Shows or hides the movie scene.
void SetEnable(bool isEnable);
/// Plays to the end, or until the player skips. Without the scene it completes at once.
void Play(const string& fileName, Action<> onCompleted);
/// Downloads that go on are no longer counted by `IsDownloading`.
void ForgetDownloads();
void CreateStorageFolder();

/// What the first download adds for the tutorial.
ProcessList GetTutorialDownloadMovieList();

} // namespace MovieUtils

/// Loads the movie scene, which it leaves loaded, downloads the movie if need be, and plays it once `onStart`
/// has called back. A movie that cannot be had is skipped.
///
/// Its steps are built on the first `Play` and played again by later ones. A `Play` while a run is under way
/// starts a second run over the same steps, and both runs read the file name and `onStart` of the latest.
class MoviePlayTask {
public:
    /// Without `onStart` the movie starts at once.
    void Play(const string& fileName, Action<Action<>> onStart, Action<> onCompleted);

    /// What the steps read. They share it, so that a run goes on when the task object itself has gone.
    struct State {
        string m_fileName;
        Action<Action<>> m_onStart;
    };

private:
    void Init();
    static void LoadAdditiveScene(Action<> next);
    static void DoDownload(const State& state, Action<> next);
    static void PlayMovie(const std::shared_ptr<State>& state, Action<> next);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    /// Built on the first `Play`, and kept.
    optional<SingleTaskReusable> m_task;
};

namespace OpMoviePlayer {

inline const string FILE_NAME = "opening.mp4";
inline bool IsDownloaded() {
    return MovieUtils::IsDownloaded(FILE_NAME);
}
/// The first download's item that fetches the opening movie.
Ptr<IProcess> CreateProcess();
/// Called with the screen covered, and leaves it so.
void Play(Action<> onCompleted);

} // namespace OpMoviePlayer
} // namespace kelm
