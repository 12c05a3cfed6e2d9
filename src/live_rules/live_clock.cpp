/*
 * Keeps the music time of a live, runs callbacks when it reaches set points, and freezes the
 * game's time scale during a pause. The free functions forward to the current clock or fall back
 * to a default. Music time moves only when it is advanced, set or reset, and a `LiveTimedAction`
 * also needs its own `Update` to notice that.
 */
#include "live_rules/live_clock.h"

#include "core/sequence.h"
#include "core/time_scale_utils.h"
#include "platform/scene/time.h"

namespace kelm {

LiveTimeData::LiveTimeData(Ptr<kelm::MusicMst> music)
    : m_musicMst(std::move(music)), m_musicLength(m_musicMst->Length()) {}

float LiveTimeData::GetMusicProgress() const {
    if (m_musicTime <= 0) return 0;
    // The division is reached only with a time above 0 and below the length, so a length of 0
    // cannot divide.
    return m_musicTime >= m_musicLength ? 1 : m_musicTime / m_musicLength;
}

float LiveTimeData::AdvanceTheMusicTime(float deltaTime) {
    SetMusicTime(m_musicTime + deltaTime);
    // Going backwards keeps the lower indexes valid as due actions are taken out. `HasIndex`
    // covers a callback that empties the list, and an action added by a callback lands behind the
    // walk and waits for the next advance.
    for (int i = m_actionList.Count() - 1; i >= 0; --i)
        if (m_actionList.HasIndex(i) && m_actionList[i].IsTiming(m_musicTime)) TakeAt(m_actionList, i).Call();
    return m_musicTime;
}

void LiveTimeData::Dispose() {
    for (LiveTimeAction& action : m_actionList) action.Dispose();
    m_actionList.clear();
}

void LiveTimeData::Pause(bool isPause) {
    // Without this return a second pause would store the scale 0 over the saved one, and resuming
    // would leave the game stopped.
    if (std::exchange(m_isPause, isPause) == isPause) return;
    if (isPause) m_timeScale = TimeScaleUtils::Value();
    TimeScaleUtils::SetValue(isPause ? 0 : m_timeScale);
}

namespace LiveTimeManager {
namespace {
Ptr<LiveTimeData> current;
}

void SetInstance(Ptr<LiveTimeData> clock) {
    current = std::move(clock);
}

const Ptr<LiveTimeData>& TimeData() {
    return current;
}

bool IsInvalid() {
    return !current;
}

float DeltaTime() {
    return Time::DeltaTime();
}

float MusicTime() {
    return current ? current->MusicTime() : 0;
}

float CallMusicTime() {
    return current ? current->CallMusicTime() : 0;
}

float MusicDeltaTime() {
    return current ? current->GetMusicDeltaTime() : 0;
}

float MusicProgress() {
    return current ? current->GetMusicProgress() : 0;
}

float RemainingTime() {
    return current ? current->GetRemainingTime() : 0;
}

bool IsPause() {
    return !current || current->IsPause();
}

bool IsEnd() {
    return !current || current->IsEnd();
}

void ResetTime() {
    if (current) current->ResetTime();
}

void SetMusicTime(float time) {
    if (current) current->SetMusicTime(time);
}

float AdvanceTheMusicTime(float deltaTime) {
    const Ptr<LiveTimeData> clock = current; // an action may take the clock away
    return clock ? clock->AdvanceTheMusicTime(deltaTime) : 0;
}

float AdvanceTheMusicTime() {
    return AdvanceTheMusicTime(Time::DeltaTime());
}

void AddAction(float time, Action<> action) {
    if (current) current->AddAction(time, std::move(action));
}

void Pause(bool isPause) {
    if (current) current->Pause(isPause);
}

} // namespace LiveTimeManager

void LiveTimeManager::SetTimeScale(float timeScale) {
    TimeScaleUtils::SetValue(timeScale);
}

float LiveTimeManager::GetTimeScale() {
    return TimeScaleUtils::Value();
}

// Made at music time 12 with `endingTime` 3, it is due at 15.
LiveTimedAction::LiveTimedAction(float endingTime, Action<> onEnded)
    : m_startingTime(LiveTimeManager::MusicTime()), m_endingTime(m_startingTime + endingTime),
      m_onEnded(std::move(onEnded)) {}

void LiveTimedAction::Update() {
    if (m_end || LiveTimeManager::MusicTime() < m_endingTime) return;
    // The end is marked and the callback moved out before it runs, since it may add to the
    // manager's list and so relocate this object.
    m_end = true;
    m_onEnded.Take()();
}

void LiveTimedActionManager::Update() {
    // By index, since a callback may add more; an action touches nothing of itself after its callback.
    for (int i = 0; i < m_list.Count(); ++i) m_list[i].Update();
    RemoveWhere(m_list, [](const LiveTimedAction& action) { return action.IsEnd(); });
}

void LiveTimedActionManager::Dispose() {
    for (LiveTimedAction& action : m_list) action.Dispose();
    m_list.clear();
}

} // namespace kelm
