#pragma once

#include "content/sound/se_player.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"

namespace kelm {

class Label;
class UIButtonEvent;
struct MissionMst;

/// A banner over any screen that names a mission just achieved. It slides in from the side, rests, slides
/// up out of sight and calls back; a tap ends it at once.
class MissionNoticeUI : public CachableBehaviour {
public:
    /// The banner that `Open` shows; the system scene registers its own.
    static void SetInstance(const Ref<MissionNoticeUI>& instance) { m_instance = instance; }
    /// Calls back at once for a null row, or while no banner is registered. An open while a banner shows
    /// starts it again with the new row; the earlier callback is then never called.
    static void Open(const Ptr<MissionMst>& mst, Action<> onCompleted);

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    /// Keeps where the layout rests the banner, once, and hides it until the first notice.
    void Init();
    void DoOpen(const MissionMst& mst, Action<> onCompleted);

    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_missionNameUI;
    SeType m_seType = SeType::COMMON_GET;
    float m_slideInDuration = 0.5f; // seconds
    Ease m_slideInEase = Ease::OutExpo;
    float m_slideInDistance = 440; // to the right of the rest position
    float m_waitDuration = 2.2f;   // seconds
    float m_slideOutDuration = 0.3f;
    Ease m_slideOutEase = Ease::InQuad;
    float m_slideOutDistance = 110; // above the rest position
    KELM_FIELDS(m_baseUI, m_buttonUI, m_missionNameUI, m_seType, m_slideInDuration, m_slideInEase,
                m_slideInDistance, m_waitDuration, m_slideOutDuration, m_slideOutEase, m_slideOutDistance)

    Tween m_tween;
    bool m_isInit = false;
    Vec2 m_defaultPos{};
    SoundController m_sound;
    static inline Ref<MissionNoticeUI> m_instance;
};

} // namespace kelm
