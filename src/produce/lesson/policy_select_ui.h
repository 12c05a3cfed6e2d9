#pragma once

#include "core/enums/lesson_policy_type.h"
#include "platform/scene/component.h"
#include "ui/buttons/check_box.h"

namespace kelm {
class Label;
class LessonData;
} // namespace kelm

namespace kelm::lesson {

class FooterButtonUI;
class HotCheckUI;
class MemberUI;

/// The choice: what the lessons stress, and whether in hot mode.
struct PolicyData {
    LESSON_POLICY_TYPE m_policyType = LESSON_POLICY_TYPE::NONE;
    bool m_isHot = false;
};

/// Asks what a course's lessons should stress. One tap selects a policy and a second decides it.
class PolicySelectUI : public Component {
public:
    /// Calls back with the choice, and stays open.
    void Open(const Ptr<LessonData>& course, bool isTutorial, Action<PolicyData> onDecided);
    void Close() { SetActive(false); }

private:
    void OnReleased(LESSON_POLICY_TYPE type);
    void ToggleHot();

    List<Ref<MemberUI>> m_members;
    List<Ref<FooterButtonUI>> m_buttons;
    Ref<UIButtonEvent> m_hotButtonUI;
    Ref<Label> m_hotStaminaLabelUI;
    Ref<HotCheckUI> m_hotCheckUI;

    SimpleCheckBoxUI m_hotCheckBox;
    Ptr<LessonData> m_course;
    LESSON_POLICY_TYPE m_selected = LESSON_POLICY_TYPE::NONE;
    bool m_isHot = false;
    Action<PolicyData> m_onDecided; ///< Empty once decided.
    KELM_FIELDS(m_members, m_buttons, m_hotButtonUI, m_hotStaminaLabelUI, m_hotCheckUI)
};

} // namespace kelm::lesson
