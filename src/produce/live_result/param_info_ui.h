#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class QuestLiveResultData;
} // namespace kelm

namespace kelm::live_result {

/// What a live has earned the course.
class ParamInfoUI : public Component {
public:
    /// Puts it off the screen.
    void SetDisp(const QuestLiveResultData& rewards);
    /// Slides it in and pops its lines up one after another.
    TweenSequence GetSequence();

private:
    Ref<SceneObject> m_baseUI;
    List<Ref<Label>> m_labels; ///< The three kinds of star, cards, items, affection and fans.
    float m_moveFrom = -1400;
    float m_offsetY = -16;
    float m_atPosition = 0.1f;
    KELM_FIELDS(m_baseUI, m_labels, m_moveFrom, m_offsetY, m_atPosition)
};

} // namespace kelm::live_result
