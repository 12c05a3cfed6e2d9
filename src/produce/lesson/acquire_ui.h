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

/// One kind's total over the course.
class AcquireElemUI : public CachableBehaviour {
public:
    /// Without a pulse.
    void SetDisp(u32 num);
    /// Grows and pulses; nothing for 0.
    void Add(u32 num);

private:
    Ref<Label> m_labelUI;
    Ref<UIOnceScale> m_onceScaleUI;
    u32 m_num = 0;
    KELM_FIELDS(m_labelUI, m_onceScaleUI)
};

/// What one kind has gained this turn, with a plus; empty while nothing has.
class AcquireAddElemUI : public CachableBehaviour {
public:
    void SetDisp();
    /// Grows and pulses; nothing for 0.
    void Add(u32 num);

private:
    Ref<Label> m_labelUI;
    Ref<UIOnceScale> m_onceScaleUI;
    u32 m_num = 0;
    KELM_FIELDS(m_labelUI, m_onceScaleUI)
};

/// The course's totals of the five kinds.
class AcquireUI : public CachableBehaviour {
public:
    void SetDisp(const LessonData& course);
    void Add(const AcquireEffectData& data);

private:
    void OnCreate() override;

    Ref<AcquireElemUI> m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI;
    KELM_FIELDS(m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI)

    AcquireTypeMap<Ref<AcquireElemUI>> m_dict;
};

/// What the turn has added of the five kinds.
class AcquireAddUI : public CachableBehaviour {
public:
    /// Every counter back to nothing.
    void SetDisp();
    void Add(const AcquireEffectData& data);

private:
    void OnCreate() override;

    Ref<AcquireAddElemUI> m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI;
    KELM_FIELDS(m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardUI, m_itemUI)

    AcquireTypeMap<Ref<AcquireAddElemUI>> m_dict;
};

} // namespace kelm::lesson
