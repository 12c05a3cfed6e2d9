#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIOnceScale;
class UISpriteNumber;
} // namespace kelm

namespace kelm::lesson {

/// The lessons left in the course, in digit sprites.
class LessonRemainCountUI : public CachableBehaviour {
public:
    void SetDisp(u32 count);
    /// With a pulse.
    void SetDispWithTween(u32 count);

private:
    Ref<UISpriteNumber> m_spriteNumberUI;
    Ref<UIOnceScale> m_onceScaleUI;
    KELM_FIELDS(m_spriteNumberUI, m_onceScaleUI)
};

/// The turns until the next live.
class NextLiveCountUI : public CachableBehaviour {
public:
    void SetDisp(u32 count);
    /// With a pulse.
    void SetDispWithTween(u32 count);

private:
    Ref<Label> m_labelUI;
    Ref<UIOnceScale> m_onceScaleUI;
    KELM_FIELDS(m_labelUI, m_onceScaleUI)
};

} // namespace kelm::lesson
