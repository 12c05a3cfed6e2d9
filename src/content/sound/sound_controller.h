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

    float Volume() const;
    void SetVolume(float volume) const;
    /// Stops whatever the source is playing by now.
    void Stop() const;
    /// A sound that has merely played to its end is not stopped.
    bool IsStop() const;

private:
    Ref<SoundSource> m_handle;
};

} // namespace kelm
