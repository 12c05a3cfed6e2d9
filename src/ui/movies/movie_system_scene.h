#pragma once

#include "content/downloads/file_download.h"
#include "core/scene/only_one_in_scene.h"
#include "ui/movies/movie_screen.h"

namespace kelm {

class VideoPlayer;

/// Plays a movie over everything else. A tap shows the skip button for a moment. Reached through
/// `MovieUtils`; its static side is the store of ".mp4" movies on the device, loaded or not.
class MovieSystemScene : public MovieScreen, public OnlyOneInSceneAttribute {
public:
    static constexpr string_view MOVIE_FOLDER_NAME = "Movies";
    static constexpr string_view FILE_EXTENTION = ".mp4";

    /// Empty while the scene is not loaded.
    static Ref<MovieSystemScene> Instance() { return s_instance; }
    static bool IsValid() { return bool(s_instance); }
    static bool IsInValid() { return !IsValid(); }

    static bool IsDownloading();
    static bool IsNotDownloading() { return !IsDownloading(); }
    /// The server's folder of movies, and the device's.
    static string DownloadPath();
    static string StoragePath();
    /// The server's file with a time stamp, and the device's; ".mp4" is added unless the name ends with it.
    static string ToDownloadPath(string_view fileName);
    static string ToStoragePath(string_view fileName);
    static bool IsDownloaded(string_view fileName);
    static bool IsNotDownloaded(string_view fileName) { return !IsDownloaded(fileName); }
    /// What is no movie, or stalls for `timeout` seconds, is an error and leaves the device as it was.
    static void Download(const string& fileName, Action<> onCompleted, Action<> onError,
                         Action<float> onUpdate = {}, float timeout = DOWNLOAD_STALL_SECONDS);
    static void Delete(string_view fileName);
    /// Leaves the device's folder of movies there and empty.
    static void CacheClear();
    /// Without the scene, or with an empty name, completes at once.
    static void Play(const string& fileName, Action<> onCompleted);
    static void LoadAdditive(Action<> onCompleted);

    /// Destroys the scene's objects. A movie that is playing ends without its callback, and those who wait
    /// for the scene to be ready are dropped.
    static void Clear();
    /// Shows or hides the scene; nothing while it is not loaded.
    static void SetActive(bool isActive);
    /// Once the scene is ready, at once when it is; `onError` is not called, as it has nothing to fail.
    static void CallOrAdd(Action<> onSuccess, Action<> onError = {});

    /// Completes the movie that is playing, if any, first; an empty name only completes.
    void DoPlay(const string& fileName, Action<> onCompleted);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Setup(Action<> onCompleted);
    bool IsPlaying() const override;
    void Complete() override;
    /// The player stops and the screen goes blank.
    void Stop();
    /// What the destruction of the loaded scene, or `Clear`, forgets.
    static void Forget();

    static inline Ref<MovieSystemScene> s_instance;
    static inline bool s_isInitialized = false;
    static inline List<Action<>> s_onInitializeCompleted;

    Ref<VideoPlayer> m_mediaPlayer;
    /// The main texture that the movie material is made with; none unless the scene gives one.
    Ptr<Texture> m_dummyTex;
    string m_filePath; ///< The "file://" address of the movie that plays.

    KELM_MORE_FIELDS(MovieScreen, m_mediaPlayer, m_dummyTex)
};

} // namespace kelm
