/*
 * Runs a widget tween on demand and reports its end through a callback that Play stores and Stop
 * takes out.
 */
#include "live_kit/hud/tween_player.h"

namespace kelm {

KELM_COMPONENT(TweenPlayer)

void TweenPlayer::OnCreate() {
    m_tweener->OnFinished += Weak(this, [this] { Stop(true); });
    SetActive(false);
}

void TweenPlayer::Play(Action<> onCompleted) {
    m_onCompleted = std::move(onCompleted);
    m_tweener->Replay();
    m_tweener->SetActive(true);
    SetActive(true);
}

void TweenPlayer::Stop(bool callEvent) {
    m_tweener->SetActive(false);
    // Taken out before the call, so a callback that starts a new play does not lose the one it
    // stores.
    const Action<> onCompleted = m_onCompleted.Take();
    if (callEvent) onCompleted();
}

} // namespace kelm
