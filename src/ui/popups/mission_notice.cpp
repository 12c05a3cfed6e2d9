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
        Init();
        m_onCompleted = std::move(onCompleted);
        m_sound = SeTypeExt::Play(m_seType);
        m_missionNameUI->SetText(mission.MissionName);
        m_buttonUI->mReleased = Weak(this, &MissionNoticeBanner::Finish);
        m_baseUI->SetActive(true);

        m_tween.Kill();
        const Vec2 start = m_defaultPos + Vec2(m_slideInDistance, 0);
        m_baseUI->SetLocalPosition(start.x, start.y);
        const auto slideIn = [this, start](float t) {
            m_baseUI->SetLocalPositionX(std::lerp(start.x, m_defaultPos.x, t));
        };
        const auto slideOut = [this](float t) {
            m_baseUI->SetLocalPositionY(std::lerp(m_defaultPos.y, m_defaultPos.y + m_slideOutDistance, t));
        };
        m_tween =
            Tweens::Sequence()
                .Append(Tweens::To(Weak(this, slideIn), 0, 1, m_slideInDuration).SetEase(m_slideInEase))
                .AppendInterval(m_waitDuration)
                .Append(Tweens::To(Weak(this, slideOut), 0, 1, m_slideOutDuration).SetEase(m_slideOutEase))
                .SetUnscaled()
                .OnComplete(m_buttonUI->mReleased);
    }

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tween.Kill(); }

    /// Keeps where the layout rests the banner, once, and hides it until the first notice.
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        const Vec3 rest = m_baseUI->LocalPosition();
        m_defaultPos = {rest.x, rest.y};
        m_baseUI->SetActive(false);
    }

    void Finish() {
        m_sound.Stop();
        m_baseUI->SetActive(false);
        m_tween.Kill();
        m_onCompleted.Take()();
    }

    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_missionNameUI;
    SeType m_seType = SeType::COMMON_GET;
    float m_slideInDuration = 0.5f, m_waitDuration = 2.2f, m_slideOutDuration = 0.3f;
    float m_slideInDistance = 440, m_slideOutDistance = 110;
    Ease m_slideInEase = Ease::OutExpo, m_slideOutEase = Ease::InQuad;
    bool m_isInit = false;
    Vec2 m_defaultPos{};
    SoundController m_sound;
    Tween m_tween;
    Action<> m_onCompleted;
    KELM_FIELDS(m_baseUI, m_buttonUI, m_missionNameUI, m_seType, m_slideInDuration, m_waitDuration,
                m_slideOutDuration, m_slideInDistance, m_slideOutDistance, m_slideInEase, m_slideOutEase)
};
KELM_COMPONENT(MissionNoticeBanner)

void MissionNoticeUI::Open(const Ptr<MissionMst>& mission, Action<> onCompleted) {
    const Ref<MissionNoticeBanner> banner = MissionNoticeBanner::Instance();
    mission&& banner ? banner->Open(*mission, std::move(onCompleted)) : onCompleted();
}

} // namespace kelm
