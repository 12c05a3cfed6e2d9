#include "platform/video/video_player.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/audio/playback.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/video/movie_file.h"

namespace kelm {
namespace {

/// The pictures follow the frame clock, and jump to the sound once they are this many seconds off it.
constexpr double MAX_DRIFT = 0.1;

} // namespace

KELM_COMPONENT(VideoPlayer)

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play(const std::filesystem::path& file) {
    Stop();
    m_isPlaying = true;
    try {
        m_movie = std::make_unique<MovieFile>(file);
        m_texture = New<Texture>(m_movie->Width(), m_movie->Height());
        if (m_movie->AdvanceTo(0)) m_texture->SetPixels(m_movie->Pixels());
        if (m_movie->HasSound())
            m_sound = Playback::Start({.Category = m_soundCategory, .LengthSeconds = m_movie->Seconds()}, {},
                                      [this] { return m_movie->OpenSound(); });
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
}

void VideoPlayer::Stop() {
    if (m_sound) m_sound->Stop();
    m_sound = nullptr;
    m_movie.reset();
    m_texture = nullptr;
    m_seconds = 0;
    m_isPlaying = false;
}

void VideoPlayer::OnUpdate() {
    if (!m_isPlaying) return;
    m_seconds += Time::UnscaledDeltaTime();
    const bool isSounding = m_sound && m_sound->GetStatus() != Playback::Status::Removed;
    if (isSounding && std::abs(m_seconds - m_sound->Seconds()) > MAX_DRIFT) m_seconds = m_sound->Seconds();

    // A file that did not open plays on with no picture and never ends: the player leaves it by stopping it.
    if (!m_movie) return;
    if (m_movie->IsAtEnd() && !isSounding) {
        Stop();
        OnEnd();
    } else if (m_movie->AdvanceTo(m_seconds)) {
        m_texture->SetPixels(m_movie->Pixels());
    }
}

} // namespace kelm
