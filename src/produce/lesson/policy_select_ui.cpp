#include "produce/lesson/policy_select_ui.h"

#include "content/sound/se_player.h"
#include "produce/lesson/hot_check_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/images/card_image.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

/// A policy's button, which rises while it is selected.
class FooterButtonUI : public Component {
public:
    LESSON_POLICY_TYPE Type() const { return m_type; }
    void SetReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }

    void SetIsSelected(LESSON_POLICY_TYPE selected) {
        const bool isSelected = selected == m_type;
        if (isSelected == m_tapIconUI->IsActiveSelf()) return;
        m_tapIconUI->SetActive(isSelected);
        m_tween.Kill();
        const auto lift = [this](float y) { m_baseUI->SetLocalPositionY(y); };
        m_tween = TweenUtils::To(this, lift, m_baseUI->GetLocalPositionY(), isSelected ? m_to : 0, m_duration)
                      .SetEase(Ease::OutBack)
                      .SetUnscaled();
    }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_tapIconUI;
    LESSON_POLICY_TYPE m_type{};
    float m_to = 16;
    float m_duration = 0.2f;
    Tween m_tween;
    KELM_FIELDS(m_baseUI, m_tapIconUI, m_type, m_to, m_duration)
};

class MemberUI : public Component {
public:
    void SetInitDisp(const LessonMemberData& member) {
        const Ptr<CardData> card = member.CardData();
        SetActive(bool(card));
        if (!card) return;
        m_imageUI->SetDispRimless(card);
        m_firstNameLabelUI->SetText(card->CardNameFirst());
        m_secondNameLabelUI->SetText(card->CardNameSecond());
    }

private:
    Ref<UICardImage> m_imageUI;
    Ref<Label> m_firstNameLabelUI;
    Ref<Label> m_secondNameLabelUI;
    KELM_FIELDS(m_imageUI, m_firstNameLabelUI, m_secondNameLabelUI)
};

KELM_COMPONENT(FooterButtonUI)
KELM_COMPONENT(MemberUI)
KELM_COMPONENT(PolicySelectUI)

void PolicySelectUI::Open(const Ptr<LessonData>& course, bool isTutorial,
                          Action<LESSON_POLICY_TYPE, bool> onDecided) {
    m_course = course;
    m_onDecided = std::move(onDecided);
    SetActive(true);
    for (int i = 0; i < m_members.Count(); ++i)
        if (const auto member = ElementAtOrDefault(course->MemberList(), i))
            m_members[i]->SetInitDisp(*member);
    for (const auto& button : m_buttons)
        button->SetReleased(Weak(this, [this, type = button->Type()] { OnReleased(type); }));

    m_hotCheckBox = SimpleCheckBoxUI(m_hotButtonUI);
    m_hotCheckBox.SetReleased(Weak(this, &PolicySelectUI::ToggleHot));
    m_hotCheckBox.SetIsSelectedWithoutTween(false);
    m_hotCheckBox.SetColliderEnabled(!isTutorial);
    m_hotStaminaLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, course->HotStamina());
}

void PolicySelectUI::ToggleHot() {
    if (!m_onDecided) return;
    m_isHot = !m_isHot;
    m_hotButtonUI->SetSpriteName(m_isHot ? "button_hotmode_on" : "button_hotmode_off");
    m_hotCheckBox.SetIsSelected(m_isHot);
}

void PolicySelectUI::OnReleased(LESSON_POLICY_TYPE type) {
    if (!m_onDecided) return;
    if (std::exchange(m_selected, type) != type) {
        SeTypeExt::Play(SeType::MIX_SELECT);
        for (const auto& button : m_buttons) button->SetIsSelected(type);
        return;
    }
    SeTypeExt::Play(SeType::MIX_DECIDE);
    const Action<> decide = Weak(this, [this] { m_onDecided.Take()(m_selected, m_isHot); });
    m_isHot ? m_hotCheckUI->Open(m_course->HotStamina(), type, decide) : decide();
}

} // namespace kelm::lesson
