/*
 * Takes calls from two pads and rates them against the song's chart within a limited number of
 * calls. DoUpdate walks the chart and hands each timing to m_checker; a press gives the checker
 * its start time, and the release goes through Judge to the OnCall listener. Both pads share the
 * one checker and the one counter.
 */
#include "live_kit/call/call_manager.h"

#include "base/numeric.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/se_player.h"
#include "live_kit/call/call_controller.h"
#include "live_kit/song/call_info_manager.h"
#include "live_rules/live_clock.h"
#include "master/live/music.h"

namespace kelm {

KELM_COMPONENT(CallManager)

namespace {

struct PadSounds {
    SeType tap, longPress, up, down, side;
};

constexpr PadSounds LEFT_SOUNDS{SeType::CALL_LEFT_TAP, SeType::CALL_LEFT_LONG_PRESS, SeType::CALL_LEFT_UP,
                                SeType::CALL_LEFT_DOWN, SeType::CALL_LEFT_SIDE};
constexpr PadSounds RIGHT_SOUNDS{SeType::CALL_RIGHT_TAP, SeType::CALL_RIGHT_LONG_PRESS, SeType::CALL_RIGHT_UP,
                                 SeType::CALL_RIGHT_DOWN, SeType::CALL_RIGHT_SIDE};

void ConnectSounds(CallController& pad, PadSounds sounds) {
    // The end of a long press sounds like a tap, and both sideways flicks share one sound. The
    // handlers hold only a copy of the sounds, so they do not depend on the manager.
    pad.OnTap = pad.OnRelease = [sounds] { SeTypeExt::Play(sounds.tap); };
    pad.OnLongPress = [sounds] { SeTypeExt::Play(sounds.longPress); };
    pad.OnFlickUp = [sounds] { SeTypeExt::Play(sounds.up); };
    pad.OnFlickDown = [sounds] { SeTypeExt::Play(sounds.down); };
    pad.OnFlickLeft = pad.OnFlickRight = [sounds] { SeTypeExt::Play(sounds.side); };
}

} // namespace

void CallManager::OnCreate() {
    for (const Ref<CallController>& pad : {m_leftController, m_rightController}) {
        // Start and end of a call are both read from CallMusicTime, so the checker compares times
        // of the same clock.
        pad->OnPressDown = Weak(this, [this] { m_checker.CallStart(LiveTimeManager::CallMusicTime()); });
        pad->OnInputed = Weak(this, &CallManager::Judge);
    }
    MiddlewareSoundManager::CallOrAdd(Weak(this, &CallManager::SetupCllSe));
}

void CallManager::OnDestroy() {
    m_onCall = nullptr;
    if (m_callCounter) m_callCounter->Dispose();
}

void CallManager::SetupCllSe() {
    ConnectSounds(*m_leftController, LEFT_SOUNDS);
    ConnectSounds(*m_rightController, RIGHT_SOUNDS);
}

void CallManager::Load(const MusicMst& mst, Action<> onEnded) {
    Load(mst.MusicId(), mst.Bpm(), mst.CallJudgmentCount(), std::move(onEnded));
}

void CallManager::Load(u32 musicId, u32 bpm, u32 canCallCount, Action<> onEnded) {
    // Made before the chart is asked for, since Judge drops every call while there is no counter.
    // A failed load therefore still leaves calls that can be counted and rated.
    m_callCounter.emplace(ToInt(canCallCount), 0, ToInt(canCallCount));
    CallInfoManager::Load(musicId,
                          Weak(this,
                               [this, bpm, onEnded] {
                                   // The chart is set up before the caller hears of the end, so
                                   // DoUpdate can walk it from then on.
                                   Setup(CallInfoManager::Chart().Touchs(), bpm);
                                   onEnded();
                               }),
                          onEnded);
}

void CallManager::Setup(List<CallInfo::Touch> setting, u32 bpm) {
    // A second Setup replaces the creator and with it the listener, which is why the listener is
    // connected anew each time.
    m_creator.emplace(std::move(setting), bpm);
    m_creator->OnStartTiming(
        Weak(this, [this](const CallTimingData& data) { m_checker.SetTimingData(data); }));
}

void CallManager::DoUpdate(float musicTime) {
    if (m_creator) m_creator->Update(musicTime);
}

void CallManager::DoCall(string_view, SeType seType) {
    SeTypeExt::Play(seType);
}

void CallManager::Judge(float heldSeconds, Vec2 position) {
    // With an allowance of 2, the third release ends here and the listener hears nothing of it,
    // unless the count is ignored.
    if (!m_callCounter || (m_callCounter->IsMin() && IsNotIgnoreCount())) return;
    // Spent before the rating is known, so a badly timed call costs as much as a good one.
    m_callCounter->Decrement();
    m_onCall(m_checker.JudgeCallTiming(heldSeconds, LiveTimeManager::CallMusicTime()), position);
}

} // namespace kelm
