#include "content/sound/se_player.h"
#include "master/quests/mission.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/popups/new_item_popups.h"
#include "ui/shared_instance.h"

namespace kelm {

class MissionNoticeBanner : public CachableBehaviour, public SharedInstance<MissionNoticeBanner> {
public:
    void Open(const MissionMst& mission, Action<> onCompleted) {
        m_onCompleted = std::move(onCompleted);
        m_sound = SeTypeExt::Play(m_seType);
        m_missionNameUI->SetText(mission.MissionName);
        m_buttonUI->mReleased = Weak(this, &MissionNoticeBanner::Finish);
        m_baseUI->SetActive(true);
        m_baseUI->SetLocalPosition(m_slideInDistance, 0);

        m_tween.Kill();
        m_tween = Tweens::Sequence()
                      .Append(Tweens::To(Weak(m_baseUI.Get(), &SceneNode::SetLocalPositionX),
                                         m_slideInDistance, 0, m_slideInDuration)
                                  .SetEase(Ease::OutExpo))
                      .AppendInterval(m_waitDuration)
                      .Append(Tweens::To(Weak(m_baseUI.Get(), &SceneNode::SetLocalPositionY), 0,
                                         m_slideOutDistance, m_slideOutDuration)
                                  .SetEase(Ease::InQuad))
                      .SetUnscaled()
                      .OnComplete(m_buttonUI->mReleased);
    }

private:
    void OnDestroy() override { m_tween.Kill(); }

    void Finish() {
        m_sound.Stop();
        m_baseUI->SetActive(false);
        m_tween.Kill();
        m_onCompleted.Take()();
    }

    /// Rests at its parent's origin.
    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_missionNameUI;
    SeType m_seType = SeType::COMMON_GET;
    float m_slideInDuration = 0.5f, m_waitDuration = 2.2f, m_slideOutDuration = 0.3f;
    float m_slideInDistance = 440, m_slideOutDistance = 110;
    SoundController m_sound;
    Tween m_tween;
    Action<> m_onCompleted;
    KELM_FIELDS(m_baseUI, m_buttonUI, m_missionNameUI, m_seType, m_slideInDuration, m_waitDuration,
                m_slideOutDuration, m_slideInDistance, m_slideOutDistance)
};
KELM_COMPONENT(MissionNoticeBanner)

void MissionNoticeUI::Open(const Ptr<MissionMst>& mission, Action<> onCompleted) {
    const Ref<MissionNoticeBanner> banner = MissionNoticeBanner::Instance();
    mission&& banner ? banner->Open(*mission, std::move(onCompleted)) : onCompleted();
}

} // namespace kelm
