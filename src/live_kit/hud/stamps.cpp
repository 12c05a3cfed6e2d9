#include "live_kit/hud/stamps.h"

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

KELM_COMPONENT(StampItemUI)
KELM_COMPONENT(StampSelectUI)
KELM_COMPONENT(StampMessageUI)

void StampItemUI::SetDisp(const StampMst& stamp, Action<> onReleased) {
    m_textUI->SetSpriteName(stamp.SpriteName);
    m_baseUI->mReleased = std::move(onReleased);
}

void StampSelectUI::Init() {
    if (m_stampItemUIList.empty())
        m_stampItemUIList = m_stampItemUIContainer.Instantiate<StampItemUI>(m_count);
}

void StampSelectUI::Open(Action<Ptr<StampMst>> onCompleted) {
    Init();
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;

    const List<Ptr<StampMst>>& stamps = StampTable::List();
    for (int i = 0; i < m_stampItemUIList.Count(); ++i) {
        m_stampItemUIList[i]->SetActive(i < stamps.Count());
        if (i >= stamps.Count()) continue;
        const auto pick = [onCompleted, stamp = stamps[i]] { onCompleted(stamp); };
        m_stampItemUIList[i]->SetDisp(*stamps[i], m_uiDialog->Closer(pick));
    }
}

void StampSelectUI::CompleteClose() {
    m_uiDialog->CompleteClose();
}

void StampMessageUI::Init() {
    m_tweener.Kill();
    m_baseUI->SetLocalPositionY(0);
    m_baseUI->SetAlpha(1);
    m_baseUI->SetActive(false);
}

void StampMessageUI::Play(u32 stampId) {
    Play(StampTable::FindOrFirst(&StampMst::StampId, stampId));
}

void StampMessageUI::Play(const Ptr<StampMst>& stamp) {
    if (stamp) Play(stamp->SpriteName, stamp->PlayTime, stamp->DispTime);
}

void StampMessageUI::Play(string_view spriteName, float animTime, float time) {
    m_spriteUI->SetSpriteName(spriteName);
    if (m_isSnap) m_spriteUI->Snap();
    PlayAnimation(animTime, time);
}

void StampMessageUI::PlayAnimation(float animTime, float dispTime) {
    Init();
    m_baseUI->SetActive(true);
    const Tween rise = Tweens::To(Weak(m_baseUI, &Widget::SetLocalPositionY), 0, m_height, animTime);
    const Tween fade = Tweens::To(Weak(m_baseUI, &Widget::SetAlpha), 1, 0, animTime);
    m_tweener = Tweens::Sequence()
                    .Append(rise.SetEase(m_easeType))
                    .AppendInterval(dispTime)
                    .Append(fade.SetEase(Ease::Linear))
                    .SetUnscaled()
                    .OnComplete(Weak(this, &StampMessageUI::Init));
}

} // namespace kelm
