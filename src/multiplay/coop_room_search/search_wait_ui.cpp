/*
 * Animates the icons of a search's wait dialog and governs its cancel button. The dialog starts
 * the endless hop when it opens and swaps it for a finite spin on success, passing the caller's
 * callback through to the end of that spin. Both animations share one tween handle and begin with
 * Init, which stops the other before it resets the icons. Empty entries in the icon list are
 * skipped.
 */
#include "multiplay/coop_room_search/search_wait_ui.h"

#include "content/sound/se_player.h"
#include "core/enums/position_type.h"
#include "core/random_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm {

void SearchWaitAnimationUI::SetIconPose(int index, float angle, float height) {
    if (!m_list[index]) return;
    m_list[index]->SetLocalEulerAngleY(angle);
    m_list[index]->SetLocalPositionY(height);
}

void SearchWaitAnimationUI::Init() {
    m_tweenSeq.Kill(true);
    for (int i = 0; i < m_list.Count(); ++i) {
        if (!m_list[i]) continue;
        SetIconPose(i, 0, 0);
        // List indexes start at 0 and the position values used here at 1, so the icon at index 2
        // gets the sprite of position 3.
        m_list[i]->SetSpriteNameAndSnap(ToSortIconSpriteName(static_cast<POSITION_TYPE>(i + 1)));
    }
}

void SearchWaitAnimationUI::PlayLoop() {
    Init();
    TweenSequence all = Tweens::Sequence();
    for (int i = 0; i < m_list.Count(); ++i) {
        if (!m_list[i]) continue;
        const auto rise = [this, i](float t) {
            SetIconPose(i, std::clamp(t, 0.f, 1.f) * 360, std::clamp(t, 0.f, 1.f) * m_loopHeight);
        };
        const auto fall = [this, i](float t) {
            // The rise ends at 360 degrees, which looks the same as the 0 used here, so the icon
            // falls without a jump in its turn.
            SetIconPose(i, 0, std::clamp(1 - t, 0.f, 1.f) * m_loopHeight);
        };
        const Tween hop = Tweens::Sequence()
                              .Append(TweenUtils::To(this, rise, 0, 1, m_loopTime).SetEase(Ease::Linear))
                              .Append(TweenUtils::To(this, fall, 0, 1, m_loopTime).SetEase(Ease::Linear))
                              .SetEase(m_loopEaseType);
        // Starts are staggered by index: at the default delay of 0.2 s, index 3 starts at 0.6 s.
        // With 1 s each way, five icons make a round of 2.8 s, and the whole round then repeats.
        all = all.Insert(i * m_delay, hop);
    }
    m_tweenSeq = all.SetLoops(Tween::ENDLESS, m_loopType).SetUnscaled();
}

void SearchWaitAnimationUI::PlaySuccess(Action<> onCompleted) {
    Init();
    TweenSequence all = Tweens::Sequence();
    for (int i = 0; i < m_list.Count(); ++i) {
        if (!m_list[i]) continue;
        const auto spin = [this, i](float t) {
            // With the default of 2 turns, t = 0.5 gives 360 degrees and t = 1 gives 720, so a
            // whole count ends facing front.
            SetIconPose(i, std::clamp(t, 0.f, 1.f) * m_rotCount * 360, 0);
        };
        all = all.Insert(0, TweenUtils::To(this, spin, 0, 1, m_time).SetEase(m_easeType));
    }
    m_tweenSeq = all.SetLoops(m_loopCount, LoopType::Incremental)
                     .SetUnscaled()
                     .OnCompleteSafe(this, Weak(this, [this, onCompleted] {
                                         Init();
                                         if (onCompleted) onCompleted();
                                     }));
}

void SearchWaitAnimationUI::AllPreview() {
    PlayLoop();
    CallWaitForSeconds((RandomUtils::Range(299) + 1) * 0.01f, Weak(this, [this] { PlayOneShot(); }));
}

void SearchWaitAnimationUI::OnDestroy() {
    m_tweenSeq.Kill();
    m_tweenSeq = nullptr;
}

void SearchWaitUI::OnCreate() {
    // Looks the callback up at the tap, not now, so that each search can set its own after the
    // button is wired.
    m_searchCancelButtonUI->mReleased = Weak(this, [this] { mReleasedSearchCancelUI(); });
    m_searchCancelButtonUI->mCanRelease =
        Weak(this, [this] { return m_isSearching && mCanReleasedSearchCancelUI(); });
}

void SearchWaitUI::Init() {
    // Undoes what the last success switched off, so that the dialog can be used again.
    m_isSearching = true;
    m_searchCancelButtonUI->SetActive(true);
}

void SearchWaitUI::Open(Action<> onCompleted) {
    Init();
    m_uiDialog->Open();
    m_animationUI->PlayLoop();
    if (onCompleted) onCompleted();
}

void SearchWaitUI::PlaySuccess(Action<> onCompleted) {
    m_isSearching = false;
    m_searchCancelButtonUI->SetActive(false);
    SeTypeExt::Play(SeType::EXPEDITION_END);
    m_animationUI->PlaySuccess(std::move(onCompleted));
}

void SearchWaitUI::Close() {
    m_uiDialog->Close();
}

void SearchWaitUI::CompleteClose() {
    m_uiDialog->CompleteClose();
}

KELM_COMPONENT(SearchWaitAnimationUI)
KELM_COMPONENT(SearchWaitUI)

} // namespace kelm
