#pragma once

#include "base/ref.h"

namespace kelm {

class SoundSource;

/// The source on which a sound was started. Without one, when nothing could be played, it does nothing.
class SoundController {
public:
    SoundController() = default;
    SoundController(Ref<SoundSource> source) : m_handle(std::move(source)) {}

    const Ref<SoundSource>& Handle() const { return m_handle; }
    bool IsValid() const { return bool(m_handle); }
    bool IsInvalid() const { return !IsValid(); }

    float Volume() const;
    void SetVolume(float volume) const;
    /// Stops whatever the source is playing by now.
    void Stop() const;
    /// A sound that has merely played to its end is not stopped.
    bool IsStop() const;

private:
    Ref<SoundSource> m_handle;
};

/// For a controller that may not have been made.
namespace SoundControllerExt {
inline void StopIfNotNull(const SoundController* controller) {
    if (controller) controller->Stop();
}
/// False without a controller, where `IsStop` of a controller over no source is true.
inline bool IsStopIfNotNull(const SoundController* controller) {
    return controller && controller->IsStop();
}
} // namespace SoundControllerExt

} // namespace kelm
