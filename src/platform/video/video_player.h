#pragma once

#include "platform/scene/component.h"

#include <filesystem>

namespace kelm {

class MovieFile;
class Playback;
class Texture;

/// Plays a movie file into a texture, with its sound, on unscaled time.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// Stops what is playing and starts `file`. A missing or damaged file is a warning; it then plays on with
    /// no picture and never ends, until `Stop`.
    void Play(const std::filesystem::path& file);
    /// Releases the movie and its texture; `OnEnd` does not run.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }
    /// Holds the first picture as soon as `Play` returns; empty without a movie.
    const Ptr<Texture>& GetTexture() const { return m_texture; }
    /// For the movie's sound; the next `Play` takes it.
    void SetSoundCategory(string category) { m_soundCategory = std::move(category); }

    Action<> OnEnd;

protected:
    void OnDisable() override { Stop(); }

private:
    void OnUpdate() override;

    string m_soundCategory;
    KELM_FIELDS(m_soundCategory)

    std::unique_ptr<MovieFile> m_movie;
    Ptr<Playback> m_sound;
    Ptr<Texture> m_texture;
    double m_seconds = 0;
    bool m_isPlaying = false;
};

} // namespace kelm
