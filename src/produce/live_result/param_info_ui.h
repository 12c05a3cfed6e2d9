#pragma once

#include "core/scene/cachable_behaviour.h"
#include "live_kit/result/effect_sound.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class QuestLiveResultData;
} // namespace kelm

namespace kelm::live_result {

/// What a live has earned the course.
class ParamInfoUI : public CachableBehaviour {
public:
    /// Puts it off the screen.
    void SetDisp(const QuestLiveResultData& rewards);
    /// Slides it in and pops its lines up one after another.
    TweenSequence GetSequence();
    /// In place with every line shown, as at the end of the sequence.
    void Complete();

private:
    void OnCreate() override { Init(); }
    /// The list of lines, once.
    void Init();

    Ref<SceneObject> m_baseUI;
    Ref<Label> m_dearLabelUI, m_fanCountUI, m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardCountUI,
        m_itemCountUI;
    float m_offsetY = -16;     ///< The rise of each line.
    float m_atPosition = 0.1f; ///< Seconds between the lines' starts.
    float m_duration = 0.2f;   ///< Seconds of one line's pop-in.
    float m_moveFrom = -1400, m_moveTo = 0;
    float m_moveDuration = 0.35f;
    Ease m_moveEase = Ease::OutCubic;
    float m_moveInterval = 0.35f;       ///< From the start of the slide to the first line.
    EffectSeController m_moveAnimSound; ///< As each line pops in.
    /// The three kinds of star, cards, items, affection and fans, in the order they pop in.
    List<Ref<Label>> m_labelUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_baseUI, m_dearLabelUI, m_fanCountUI, m_vocalStarUI, m_danceStarUI, m_styleStarUI,
                m_cardCountUI, m_itemCountUI, m_offsetY, m_atPosition, m_duration, m_moveFrom, m_moveTo,
                m_moveDuration, m_moveEase, m_moveInterval, m_moveAnimSound)
};

} // namespace kelm::live_result
