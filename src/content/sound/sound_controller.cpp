/*
 * Passes calls on to the held source; without one, the volume reads 0, changes are ignored and the
 * sound counts as stopped.
 */
#include "content/sound/sound_controller.h"

#include "platform/audio/sound_source.h"

namespace kelm {

float SoundController::Volume() const {
    return m_handle ? m_handle->Volume() : 0;
}

void SoundController::SetVolume(float volume) const {
    if (m_handle) m_handle->SetVolume(volume);
}

void SoundController::Stop() const {
    if (m_handle) m_handle->Stop();
}

bool SoundController::IsStop() const {
    return !m_handle || m_handle->Status() == SoundStatus::Stop;
}

} // namespace kelm
