#pragma once

#include "platform/scene/component.h"

namespace kelm {

class Button;
class Picture;
class VideoPlayer;

/// Plays a movie over everything else. A tap shows the skip button for a moment. Reached through
/// `MovieUtils`.
class MovieSystemScene : public Component {
public:
    /// Empty while the scene is not loaded.
    static Ref<MovieSystemScene> Instance() { return s_instance; }
    /// Destroys the scene's objects. A movie that is playing ends without its callback.
    static void Clear();

    /// Completes the movie that is playing, if any, first.
    void Play(const string& file, Action<> onCompleted);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Complete();
    void Stop();

    static inline Ref<MovieSystemScene> s_instance;

    Ref<Button> m_hitUI;
    Ref<Button> m_skipButtonUI;
    Ref<Picture> m_screenUI;
    Ref<VideoPlayer> m_mediaPlayer;
    float m_skipButtonVisibleTime = 2;
    int m_targetFrameRate = 30;

    double m_skipButtonHideTime = 0;
    optional<int> m_defaultFrameRate; ///< The rate to go back to; set while a movie plays.
    Action<> m_onCompleted;

    KELM_FIELDS(m_hitUI, m_skipButtonUI, m_screenUI, m_mediaPlayer, m_skipButtonVisibleTime,
                m_targetFrameRate)
};

} // namespace kelm
