/*
 * Starts cues by name and steers the sounds they become. All sounds of a source share one mix: the
 * setters change it and pass it on to every playback in the list, and `Play` gives it to each new
 * one. The status is worked out on demand from that list and from the frame of the last failure.
 */
#include "platform/audio/sound_source.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_bank.h"
#include "platform/scene/time.h"

namespace kelm {
namespace {

constexpr int BUS_COUNT = 2;

bool IsRemoved(const Ptr<Playback>& playback) {
    return playback->GetStatus() == Playback::Status::Removed;
}

} // namespace

KELM_COMPONENT(SoundSource)
KELM_COMPONENT(SoundListener)

Ptr<Playback> SoundSource::Play() {
    ++m_playCount;
    std::erase_if(m_playbacks, IsRemoved);
    // Brings the position up to date before the new sound starts with this mix.
    ApplyMix();
    try {
        const Ptr<SoundBank> bank = CueSheets::Find(CueSheet);
        const CueInfo* cue = bank ? bank->Find(CueName) : nullptr;
        if (!cue) Throw(ErrorKind::InvalidData, "there is no such cue");
        // Milliseconds become seconds: a `StartTime` of 1500 gives 1.5, and a negative one starts
        // at 0.
        const PlaybackSettings settings{CueSheet,
                                        CueName,
                                        cue->Category,
                                        double(cue->LengthMs) / 1000,
                                        std::max(0, StartTime) / 1000.0,
                                        IsLoop,
                                        cue->IsExclusive};
        // The opener borrows `bank` and `cue` by reference, which works because `Start` calls it
        // before returning. If it throws, nothing is added to the list.
        m_playbacks.push_back(Playback::Start(settings, m_mix, [&] { return bank->OpenWave(*cue); }));
        m_errorFrame = -1;
        return m_playbacks.back();
    } catch (const Error& error) {
        Log::Warning("Cannot play \"{}\" of cue sheet \"{}\": {}", CueName, CueSheet, error.what());
    }
    m_errorFrame = Time::FrameCount();
    // This playback stays out of `m_playbacks`, so it affects neither `Status` nor `TimeMs`.
    auto removed = New<Playback>(PlaybackSettings(), m_mix);
    removed->Stop();
    return removed;
}

void SoundSource::Stop() {
    // The list is emptied, so `Status` then gives `Stop` rather than `PlayEnd`, even if the last
    // sound had already ended.
    for (const Ptr<Playback>& playback : std::exchange(m_playbacks, {})) playback->Stop();
    m_errorFrame = -1;
}

void SoundSource::Pause(bool isPaused) {
    m_mix.IsPaused = isPaused;
    ApplyMix();
}

SoundStatus SoundSource::Status() const {
    // The newest sound that is not removed decides, so one still playing hides the error of a
    // later failed `Play`.
    for (auto it = m_playbacks.rbegin(); it != m_playbacks.rend(); ++it)
        if (!IsRemoved(*it))
            return (*it)->GetStatus() == Playback::Status::Prep ? SoundStatus::Prep : SoundStatus::Playing;
    if (m_errorFrame == Time::FrameCount()) return SoundStatus::Error;
    return !m_playbacks.empty() && m_playbacks.back()->HasEnded() ? SoundStatus::PlayEnd : SoundStatus::Stop;
}

i64 SoundSource::TimeMs() const {
    return m_playbacks.empty() ? 0 : std::llround(m_playbacks.back()->Seconds() * 1000);
}

void SoundSource::SetVolume(float volume) {
    m_mix.Volume = volume;
    ApplyMix();
}

void SoundSource::SetBusSendLevel(int bus, float level) {
    if (bus >= 0 && bus < BUS_COUNT) m_sendLevels[bus] = level;
    ApplyMix();
}

void SoundSource::SetBusSendLevelOffset(int bus, float offset) {
    if (bus >= 0 && bus < BUS_COUNT) m_sendOffsets[bus] = offset;
    ApplyMix();
}

void SoundSource::OnLateUpdate() {
    // Only the position changes without a setter call, so other sources need no update each frame.
    if (Use3dPositioning) ApplyMix();
}

void SoundSource::ApplyMix() {
    // The sum is not clamped: level 1 with offset -0.25 sends 0.75.
    m_mix.DirectLevel = m_sendLevels[0] + m_sendOffsets[0];
    m_mix.ReverbLevel = m_sendLevels[1] + m_sendOffsets[1];
    m_mix.Position = Use3dPositioning && !IsDestroyed() ? optional(Position()) : std::nullopt;
    for (const Ptr<Playback>& playback : m_playbacks) playback->SetMix(m_mix);
}

void SoundListener::OnLateUpdate() {
    Audio::SetListener(Position(), ForwardAxis(), UpAxis());
}

} // namespace kelm
