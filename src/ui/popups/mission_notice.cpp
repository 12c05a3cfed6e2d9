/*
 * Slides a mission banner in, holds it and slides it out as one tween sequence, while a tap and
 * the end of that sequence share a single finish action. The static entry forwards to the
 * registered banner, or runs the callback itself so that a waiting flow still goes on. Both slides
 * are measured from the rest position that the first initialisation keeps.
 */
#include "ui/popups/mission_notice.h"

#include "master/quests/mission.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"

namespace kelm {

KELM_COMPONENT(MissionNoticeUI)

void MissionNoticeUI::Open(const Ptr<MissionMst>& mst, Action<> onCompleted) {
    // The callback is moved only when this branch is taken, so the next line still holds it whole.
    if (mst && m_instance) return m_instance->DoOpen(*mst, std::move(onCompleted));
    if (onCompleted) onCompleted();
}

void MissionNoticeUI::OnDestroy() {
    // A copy that is not the registered one leaves the registration alone.
    if (m_instance == this) m_instance = nullptr;
    m_tween.Kill();
}

void MissionNoticeUI::Init() {
    // Creation and the first open both come here. A second pass could read a position in mid-slide
    // and keep it as the rest position.
    if (std::exchange(m_isInit, true)) return;
    const Vec3 rest = m_baseUI->LocalPosition();
    m_defaultPos = {rest.x, rest.y};
    m_baseUI->SetActive(false);
}

void MissionNoticeUI::DoOpen(const MissionMst& mst, Action<> onCompleted) {
    Init();
    m_sound = SeTypeExt::Play(m_seType);
    // Whichever comes first of a tap and the end of the slide-out; it runs once.
    auto callback = New<Action<>>(std::move(onCompleted));
    // The callback runs last: if it opens the next notice, the hiding and killing above it have
    // already been done and cannot hit the new banner.
    const Action<> finish = Weak(this, [this, callback] {
        m_sound.Stop();
        m_baseUI->SetActive(false);
        m_tween.Kill();
        m_tween = {};
        if (const Action<> done = callback->Take()) done();
    });
    m_buttonUI->mReleased = finish;
    m_missionNameUI->SetText(mst.MissionName());
    m_baseUI->SetActive(true);

    m_tween.Kill();
    const float startX = m_defaultPos.x + m_slideInDistance;
    // Y is set back as well, because an earlier slide-out leaves the base above its rest position.
    m_baseUI->SetLocalPosition(startX, m_defaultPos.y);
    // With a rest x of 0 and a distance of 440, t = 0 gives 440, t = 0.5 gives 220 and t = 1 gives
    // 0.
    const auto slideIn = [this, startX](float t) {
        m_baseUI->SetLocalPositionX(std::lerp(startX, m_defaultPos.x, t));
    };
    const auto slideOut = [this](float t) {
        m_baseUI->SetLocalPositionY(std::lerp(m_defaultPos.y, m_defaultPos.y + m_slideOutDistance, t));
    };
    // With the default fields this lasts 0.5 + 2.2 + 0.3 = 3 seconds.
    m_tween = Tweens::Sequence()
                  .Append(Tweens::To(Weak(this, slideIn), 0, 1, m_slideInDuration).SetEase(m_slideInEase))
                  .AppendInterval(m_waitDuration)
                  .Append(Tweens::To(Weak(this, slideOut), 0, 1, m_slideOutDuration).SetEase(m_slideOutEase))
                  .SetUnscaled()
                  .OnComplete(finish);
}

} // namespace kelm
