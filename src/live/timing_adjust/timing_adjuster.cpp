/*
 * Collects how far each tap lies from the beat while the music plays, then reports the average.
 * The timer drives it: `OnCheck` lets the clock run, and `OnInterval` looks for the music's end at
 * each beat.
 */
#include "live/timing_adjust/timing_adjuster.h"

#include "content/sound/bgm_player.h"
#include "live/timing_adjust/tap_music.h"
#include "live/timing_adjust/timing_timer.h"
#include "platform/audio/sound_source.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"

namespace kelm::timing_adjust {

KELM_COMPONENT(TimingAdjuster)

void TimingAdjuster::Play(float intervalTime, float startTime) {
    m_isPlaying = true;
    m_isPause = false;
    m_touchTimeList.clear();
    m_interval = intervalTime;
    m_timer->Init(intervalTime, startTime);
    m_timer->mCheck = Weak(this, &TimingAdjuster::OnCheck);
    m_timer->mInterval = Weak(this, &TimingAdjuster::OnInterval);
    m_screenTouchUI->mTapDown = Weak(this, &TimingAdjuster::TouchEvent);
    m_music = PlayTapMusic();
    // `OnCheck` also tests `m_music`, so the clock stays still in this case.
    if (!m_music) return mEnded(0);
    m_cueSheetName = m_music->CueSheet;
}

void TimingAdjuster::SetIsPause(bool isPause) {
    m_isPause = isPause;
    Stop();
}

void TimingAdjuster::Stop() {
    m_isPlaying = false;
    BgmPlayer::Stop();
}

// Adding half an interval puts the beats on its multiples: with 1.2 s and a first beat at 0.6, a
// tap at 0.65 becomes 1.25, so 0.05 late.
void TimingAdjuster::TouchEvent() {
    m_animEvent->Play();
    // Also after the music has ended: the result is taken when it ends, and the next `Play` starts afresh.
    m_touchTimeList.push_back(RoundToHundredths(RangeRound(m_timer->ElapsedTime() + m_interval * 0.5f)));
}

bool TimingAdjuster::OnCheck() const {
    return m_isPlaying && !m_isPause && m_music;
}

void TimingAdjuster::OnInterval() {
    if (!HasPlayedToEnd(*m_music)) return;
    // Lowered before the callback, so the clock stops and the result is reported once.
    m_isPlaying = false;
    mEnded(GetCorrectValue());
}

} // namespace kelm::timing_adjust
