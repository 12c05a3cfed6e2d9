/*
 * Keeps the show's elapsed time and works out from it when a sound must start and at which
 * position. Play either calls m_onDelayed at once or leaves a wait that OnUpdate counts down.
 */
#include "vr/scene/sound_delay_manager.h"

#include "content/sound/middleware_sound_manager.h"
#include "platform/scene/time.h"

namespace kelm::vr {

KELM_COMPONENT(SoundDelayManager)

void SoundDelayManager::Init(float delay) {
    m_delay = delay;
    m_elapsedTime = 0;
    m_initialized = true;
}

SoundDelayManager::Timing SoundDelayManager::TimingOf(float delay, float elapsed, float latency) {
    const float since = std::max(0.f, elapsed);
    // At most one of the two is above zero. With a delay of 3 and a latency of 0.25, an elapsed
    // time of 1 waits 1.75 seconds and starts at 0; an elapsed time of 5 starts at once at 2250.
    return {std::max(0.f, delay - since - latency),
            static_cast<int>(std::max(0.f, latency + (since - delay)) * 1000)};
}

void SoundDelayManager::Play() {
    const Timing timing = TimingOf(m_delay, m_elapsedTime, MiddlewareSoundManager::EstimatedLatencySec());
    m_playProsess.reset();
    if (timing.wait <= 0) return m_onDelayed(timing.start);
    m_playProsess = Wait{Time::DeltaTime(), timing.wait, timing.start, Time::FrameCount()};
}

void SoundDelayManager::Pause(bool pause) {
    if (!m_initialized) return;
    m_onPause(pause);
    // The restart is left to OnUpdate, which first adds the frame to the elapsed time.
    if (!pause) m_playRequest = true;
}

void SoundDelayManager::Stop(Action<> onCompleted) {
    m_playProsess.reset();
    onCompleted();
}

void SoundDelayManager::OnUpdate() {
    // The frame that began the wait has been counted already.
    if (m_playProsess && m_playProsess->frame != Time::FrameCount()) {
        if (m_playProsess->waited >= m_playProsess->wait)
            m_onDelayed(std::exchange(m_playProsess, std::nullopt)->start);
        else
            m_playProsess->waited += Time::DeltaTime();
    }
    if (!m_initialized) return;
    m_elapsedTime += Time::DeltaTime();
    if (std::exchange(m_playRequest, false)) Play();
}

} // namespace kelm::vr
