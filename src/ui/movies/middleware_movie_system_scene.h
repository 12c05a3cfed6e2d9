#pragma once

#include "content/content_lists.h"
#include "content/downloads/file_download.h"
#include "core/scene/only_one_in_scene.h"
#include "ui/movies/movie_screen.h"

namespace kelm {

class VideoPlayer;

/// The second movie player, for ".usme" movies that it installs beside the installed sounds. It is ready once
/// sound is, and gives each movie a player of its own on the screen, which shows from the movie's first
/// picture. A tap shows the skip button for a moment.
class MiddlewareMovieSystemScene : public MovieScreen, public OnlyOneInSceneAttribute {
public:
    static constexpr string_view USME_EXTENTION = MovieConst::FILE_EXTENSION;

    /// Empty while the scene is not loaded.
    static Ref<MiddlewareMovieSystemScene> Instance() { return s_instance; }
    static bool IsValid() { return bool(s_instance); }
    static bool IsInValid() { return !IsValid(); }
    static bool IsInitialized() { return s_isInitialized; }
    /// For the connecting indicator.
    static bool IsDownloading();
    static bool IsNotDownloading() { return !IsDownloading(); }

    /// The server's folder of movies.
    static string DownloadPath();
    /// The folder of installed movies.
    static string StoragePath();
    /// A file name may leave out its ".usme". Where an install comes from, with a time stamp that gets it
    /// past caches.
    static string ToDownloadPath(string_view fileName);
    static string ToStoragePath(string_view fileName);
    static bool IsDownloaded(string_view fileName);
    /// What is no movie, or stalls for `timeout` seconds, is an error and leaves the device as it was.
    static void Install(const string& fileName, Action<> onCompleted, Action<> onError,
                        Action<float> onUpdate = {}, float timeout = DOWNLOAD_STALL_SECONDS);
    /// Deletes every installed movie.
    static void CacheClear();

    /// Adds the scene; a second one destroys itself, leaving the first.
    static void LoadAdditive(Action<> onCompleted);
    /// Destroys the scene's objects and forgets the installs and whoever waits for the scene.
    static void Clear();
    static void SetActive(bool isActive);
    /// Calls back once the scene is ready; `onError` when sound could not be made ready.
    static void CallOrAdd(Action<> onSuccess, Action<> onError = {});
    /// Plays to the end, or until the player skips. Without the scene, or a name, it completes at once.
    static void Play(const string& fileName, Action<> onCompleted);

    /// Completes the movie that is playing, if any, first.
    void DoPlay(const string& fileName, Action<> onCompleted);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    bool IsPlaying() const override { return m_isPlaying; }
    void Complete() override;
    void Stop();
    /// Until the scene is ready the screen is hidden, and so is the skip button.
    void Setup(Action<> onCompleted);
    /// Shows the movie's first picture, and completes at its end.
    void FollowThePlayer();

    static inline Ref<MiddlewareMovieSystemScene> s_instance;
    static inline bool s_isInitialized = false;
    /// Whoever waits for the scene to be ready, and what each does when sound cannot be made ready.
    static inline List<Action<>> s_onInitializeCompleted;
    static inline List<Action<>> m_onInitializeFailure;

    Ref<VideoPlayer> m_handle; ///< The player of the movie that plays.
    bool m_isPlaying = false;
};

} // namespace kelm
