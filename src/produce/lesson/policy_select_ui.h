#pragma once

#include "core/enums/lesson_policy_type.h"
#include "core/selectable.h"
#include "platform/scene/component.h"
#include "ui/buttons/check_box.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {
class Label;
class Sprite;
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
    /// Calls back with each decision, and stays open.
    void Open(const Ptr<LessonData>& lessonData, bool isTutorial, Action<PolicyData> onCompleted);
    void Close() { SetActive(false); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Once: the five members made from the container's template, in the order of the course's positions, and
    /// the window hidden.
    void Prepare();
    void OnReleased(LESSON_POLICY_TYPE type);
    void OnDecide(LESSON_POLICY_TYPE type);

    ContainerUI m_memberUIContainer;
    List<Ref<FooterButtonUI>> m_footerButtonUIList; ///< Vocal, dance, style.
    Ref<UIButtonEvent> m_hotButtonUI;
    Ref<Sprite> m_hotButtonSpriteUI; ///< "button_hotmode_on" while hot mode is chosen.
    Ref<Label> m_hotStaminaLabelUI;
    Ref<HotCheckUI> m_hotCheckUI;

    SimpleCheckBoxUI m_hotCheckBox;
    Selectable<LESSON_POLICY_TYPE> m_selectedFooterButtonType{LESSON_POLICY_TYPE::NONE};
    SelectableBool m_isHot{false};
    Ptr<LessonData> m_lessonData;
    Action<PolicyData> m_onCompleted;
    List<Ref<MemberUI>> m_uiList;
    KELM_FIELDS(m_memberUIContainer, m_footerButtonUIList, m_hotButtonUI, m_hotButtonSpriteUI,
                m_hotStaminaLabelUI, m_hotCheckUI)
};

} // namespace kelm::lesson
