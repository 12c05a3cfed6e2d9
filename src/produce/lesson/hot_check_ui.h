#pragma once

#include "core/enums/lesson_policy_type.h"
#include "platform/scene/component.h"

namespace kelm {
class Label;
class LessonData;
class StaminaRecoveryUI;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::lesson {

/// Confirms the stamina that hot mode costs, by way of a refill if there is too little.
class HotCheckUI : public Component {
public:
    /// A cancel does not call back.
    void Open(const LessonData& lessonData, LESSON_POLICY_TYPE policy, Action<> onCompleted);
    void Close(Action<> onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<Label> m_messageLabelUI;
    Ref<SceneObject> m_enoughUI;
    Ref<SceneObject> m_shortUI;
    List<Ref<Label>> m_staminaLabels;
    Ref<Label> m_afterLabelUI;
    Ref<UIButtonEvent> m_cancelButtonUI;
    Ref<UIButtonEvent> m_okButtonUI;
    Ref<StaminaRecoveryUI> m_staminaRecoveryUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_messageLabelUI, m_enoughUI, m_shortUI, m_staminaLabels,
                m_afterLabelUI, m_cancelButtonUI, m_okButtonUI, m_staminaRecoveryUI)
};

} // namespace kelm::lesson
