/*
 * Turns presses on the two call pads into sounds and ratings. OnCreate wires the pads once, and
 * Load later builds the judge from the song's chart. A press tells the judge when a call starts,
 * its end asks for a rating, and OnCall passes that rating on.
 */
#include "live/kit/call/call_manager.h"

#include "content/sound/se_player.h"
#include "live/kit/call/call_controller.h"
#include "live/kit/song/call_info_manager.h"
#include "live/rules/live_clock.h"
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
    // Touching and letting go share one sound.
    pad.OnTap = pad.OnRelease = [sounds] { SeTypeExt::Play(sounds.tap); };
    pad.OnLongPress = [sounds] { SeTypeExt::Play(sounds.longPress); };
    pad.OnFlick = [sounds](CallController::DirectionType direction) {
        using enum CallController::DirectionType;
        // Flicks to the left and to the right both fall through to the side sound.
        SeTypeExt::Play(direction == UP ? sounds.up : direction == DOWN ? sounds.down : sounds.side);
    };
}

} // namespace

void CallManager::OnCreate() {
    ConnectSounds(*m_leftController, LEFT_SOUNDS);
    ConnectSounds(*m_rightController, RIGHT_SOUNDS);
    for (const Ref<CallController>& pad : {m_leftController, m_rightController}) {
        pad->OnPressDown = Weak(this, [this] {
            // The pads are live before Load has finished, so there may be no judge yet.
            if (m_judge) m_judge->CallStart(LiveTimeManager::CallMusicTime());
        });
        pad->OnInputed = Weak(this, &CallManager::Judge);
    }
}

void CallManager::Load(const MusicMst& music, Action<> onEnded) {
    // Bpm and count are copied, because the music reference may be gone when the chart arrives.
    const Action<> setUp = Weak(this, [this, onEnded, bpm = music.Bpm, count = music.CallJudgmentCount] {
        m_judge.emplace(CallInfoManager::Chart().Touchs, bpm, count);
        // A new judge knows nothing of an earlier SetIsIgnoreCount, so the remembered flag is
        // applied again.
        m_judge->SetIsIgnoreCount(m_isIgnoreCount);
        onEnded();
    });
    CallInfoManager::Load(music.MusicId, setUp, setUp);
}

void CallManager::SetIsIgnoreCount(bool ignore) {
    m_isIgnoreCount = ignore;
    if (m_judge) m_judge->SetIsIgnoreCount(ignore);
}

void CallManager::DoUpdate(float callMusicTime) {
    if (m_judge) m_judge->Update(callMusicTime);
}

void CallManager::Judge(float heldSeconds, Vec2 position) {
    if (!m_judge) return;
    // Without a result from the judge, OnCall is not raised.
    if (const auto result = m_judge->Judge(heldSeconds, LiveTimeManager::CallMusicTime()))
        OnCall(*result, position);
}

} // namespace kelm
