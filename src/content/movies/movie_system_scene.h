#pragma once

#include "content/movies/movie_screen.h"
#include "core/scene/only_one_in_scene.h"

namespace kelm {

class VideoPlayer;

/// Plays a movie over everything else. A tap shows the skip button for a moment. Reached through
/// `MovieUtils`.
class MovieSystemScene : public MovieScreen, public OnlyOneInSceneAttribute {
public:
    /// Empty while the scene is not loaded.
    static Ref<MovieSystemScene> Instance() { return s_instance; }
    static bool IsValid() { return bool(s_instance); }
    static bool IsInValid() { return !IsValid(); }
    /// Destroys the scene's objects. A movie that is playing ends without its callback.
    static void Clear();
    /// Shows or hides the scene; nothing while it is not loaded.
    static void SetActive(bool isActive);

    /// Completes the movie that is playing, if any, first.
    void Play(const string& file, Action<> onCompleted);

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool IsPlaying() const override;
    void Complete() override;
    /// The player stops and the screen goes blank.
    void Stop();

    static inline Ref<MovieSystemScene> s_instance;

    Ref<VideoPlayer> m_mediaPlayer;

    KELM_MORE_FIELDS(MovieScreen, m_mediaPlayer)
};

} // namespace kelm
