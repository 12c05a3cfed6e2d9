#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {
class MasterSkillData;
}

namespace kelm::versus {

class ActiveMasterSkillItemUI;

/// Brings the live's master skills in from the left one after another, each pushing the earlier ones up and
/// out of sight. It runs in real time.
class ActiveMasterSkillListUI : public Component {
public:
    void SetDisp(const List<Ptr<MasterSkillData>>& skills);
    void Play();
    void PlayEnd(Action<> onCompleted);

private:
    void OnDestroy() override { m_tween.Kill(); }
    /// Moves the items from `shown - 1` having come in to `shown`.
    Tween MoveUp(int shown);

    Ref<ActiveMasterSkillItemUI> m_original;
    float m_playInterval = 0.4f;
    float m_inFrom = -520;
    float m_inDuration = 0.2f;
    float m_inIntarval = 1;
    float m_inDelay = 0.5f;
    int m_displayUINum = 2;
    float m_cellHeight = 49;
    float m_upMoveDuration = 0.8f;
    float m_endMoveDuration = 0.5f;
    List<Ref<ActiveMasterSkillItemUI>> m_uiList;
    Tween m_tween;
    KELM_FIELDS(m_original, m_playInterval, m_inFrom, m_inDuration, m_inIntarval, m_inDelay, m_displayUINum,
                m_cellHeight, m_upMoveDuration, m_endMoveDuration)
};

} // namespace kelm::versus
