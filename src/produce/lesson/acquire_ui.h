#pragma once

#include "core/scene/cachable_behaviour.h"
#include "produce/lesson/acquire_effect_data.h"

#include <unordered_map>

namespace kelm {
class Label;
class LessonData;
class UIOnceScale;
} // namespace kelm

namespace kelm::lesson {

template <class T>
using AcquireTypeMap =
    std::unordered_map<LessonAcquireType, T, LessonAcquireTypeComparer, LessonAcquireTypeComparer>;

/// A counter of one kind: its number, the label that shows it and the label's pulse.
class AcquireCounterUI : public CachableBehaviour {
protected:
    /// Grows by `num` and shows `text` of the new number with a pulse; nothing for 0.
    template <class... Text>
    void Add(u32 num, const Text&... text);

    u32 m_num = 0;
    Ref<Label> m_labelUI;
    Ref<UIOnceScale> m_onceScaleUI;
    KELM_FIELDS(m_labelUI, m_onceScaleUI)
};

/// One kind's total over the course.
class AcquireElemUI : public AcquireCounterUI {
public:
    /// Without a pulse.
    void SetDisp(u32 num);
    /// Grows and pulses; nothing for 0.
    void Add(u32 num);
};

/// What one kind has gained this turn, with a plus; empty while nothing has.
class AcquireAddElemUI : public AcquireCounterUI {
public:
    void SetDisp();
    /// Grows and pulses; nothing for 0.
    void Add(u32 num);
};

/// Five counters, one for each kind, in the order of `LessonAcquireType`.
template <class Elem>
class AcquireRowUI : public CachableBehaviour {
public:
    /// The counter of the data's kind grows by its amount.
    void Add(const AcquireEffectData& data) { m_dict.at(data.m_type)->Add(data.m_num); }

protected:
    void OnCreate() override {
        m_dict = {{LessonAcquireType::VOCAL_STAR, m_vocalStarUI},
                  {LessonAcquireType::DANCE_STAR, m_danceStarUI},
                  {LessonAcquireType::STYLE_STAR, m_styleStarUI},
                  {LessonAcquireType::CARD, m_cardUI},
                  {LessonAcquireType::ITEM, m_itemUI}};
    }

    Ref<Elem> m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI;
    KELM_FIELDS(m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI)

protected:
    AcquireTypeMap<Ref<Elem>> m_dict;
};

/// The course's totals of the five kinds.
class AcquireUI : public AcquireRowUI<AcquireElemUI> {
public:
    void SetDisp(const LessonData& course);
};

/// What the turn has added of the five kinds.
class AcquireAddUI : public AcquireRowUI<AcquireAddElemUI> {
public:
    /// Every counter back to nothing.
    void SetDisp();
};

} // namespace kelm::lesson
