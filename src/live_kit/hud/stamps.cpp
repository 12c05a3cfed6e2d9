/*
 * Offers the first stamps of the table in a dialog and plays a stamp as a balloon that rises,
 * waits and fades. The picker builds its items once and binds them afresh at each opening, and the
 * picked stamp travels through the dialog's closer to the caller. The balloon's Play calls narrow
 * an id to a record, then to a sprite name and two times, and end in one tween that always starts
 * from the rest state.
 */
#include "live_kit/hud/stamps.h"

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

KELM_COMPONENT(StampItemUI)
KELM_COMPONENT(StampSelectUI)
KELM_COMPONENT(StampMessageUI)

void StampItemUI::SetDisp(const StampMst& stamp) {
    m_textUI->SetSpriteName(stamp.SpriteName());
}

void StampItemUI::mReleased(Action<> onReleased) {
    m_baseUI->mReleased = std::move(onReleased);
}

void StampSelectUI::Init() {
    // OnCreate and Open both come here; whichever is first builds the items, and later calls leave
    // the list alone.
    if (std::exchange(m_isInit, true)) return;
    m_stampItemUIList = m_stampItemUIContainer.Instantiate<StampItemUI>(m_count);
}

void StampSelectUI::Open(Action<Ptr<StampMst>> onCompleted) {
    Init();
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    // These closers carry no callback, so leaving by the fade or the close button never reaches
    // onCompleted.
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;

    const List<Ptr<StampMst>>& stamps = StampTable::List();
    for (int i = 0; i < m_stampItemUIList.Count(); ++i) {
        StampItemUI& item = *m_stampItemUIList[i];
        // With 5 stamps and 12 items, items 0 to 4 are bound and 5 to 11 are hidden.
        item.SetActive(i < stamps.Count());
        if (i >= stamps.Count()) continue;
        const auto pick = [onCompleted, stamp = stamps[i]] { onCompleted(stamp); };
        item.SetDisp(*stamps[i]);
        item.mReleased(m_uiDialog->Closer(pick));
    }
}

void StampSelectUI::CompleteClose() {
    m_uiDialog->CompleteClose();
}

void StampMessageUI::Init() {
    // Killed before the reset, since a running tween would go on writing the height and alpha set
    // below.
    m_tweener.Kill();
    m_baseUI->SetLocalPositionY(0);
    m_baseUI->SetAlpha(1);
    m_baseUI->SetActive(false);
}

void StampMessageUI::Play(u32 stampId) {
    Play(StampTable::FindOrFirst(&StampMst::StampId, stampId));
}

void StampMessageUI::Play(const Ptr<StampMst>& stamp) {
    if (stamp) Play(stamp->SpriteName(), stamp->PlayTime(), stamp->DispTime());
}

void StampMessageUI::Play(string_view spriteName, float animTime, float time) {
    m_spriteUI->SetSpriteName(spriteName);
    if (m_isSnap) m_spriteUI->Snap();
    PlayAnimation(animTime, time);
}

void StampMessageUI::PlayAnimation(float animTime, float dispTime) {
    Init();
    m_baseUI->SetActive(true);
    m_tweener = Tweens::Sequence()
                    .Append(UpdatePosition(animTime))
                    .Append(UpdateAlpha(animTime, dispTime))
                    .SetUnscaled()
                    .OnComplete(Weak(this, [this] {
                        if (m_baseUI) m_baseUI->SetActive(false);
                    }));
}

Tween StampMessageUI::UpdatePosition(float t) {
    return Tweens::To(Weak(m_baseUI, &Widget::SetLocalPositionY), 0, m_height, t).SetEase(m_easeType);
}

Tween StampMessageUI::UpdateAlpha(float t, float delay) {
    const Tween fade = Tweens::To(Weak(m_baseUI, &Widget::SetAlpha), 1, 0, t).SetEase(Ease::Linear);
    // With t = 0.3 and delay = 2 the rise ends at 0.3, the fade starts at 2.3 and the balloon is
    // hidden at 2.6.
    return Tweens::Sequence().AppendInterval(delay).Append(fade);
}

} // namespace kelm
