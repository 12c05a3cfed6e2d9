/*
 * Runs a two-tap choice of lesson policy with an optional hot mode. A tap on a footer button
 * reaches OnReleased, which at first only changes the selected value; a second tap on the same
 * button goes on to OnDecide, by way of the hot-mode check when that is on. The selected type and
 * the hot flag are the shared state, and the handlers set in OnCreate make the buttons follow
 * them. Open supplies the lesson data and the callback that the taps rely on.
 */
#include "produce/lesson/policy_select_ui.h"

#include "content/sound/se_player.h"
#include "core/names/lesson_atlas.h"
#include "platform/widgets/sprite.h"
#include "produce/lesson/hot_check_ui.h"
#include "produce/lesson/member_rig_2d_ui_list.h"
#include "ui/buttons/button_event.h"
#include "ui/images/card_image.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

/// A policy's button, which rises while it is selected.
class FooterButtonUI : public Component {
public:
    /// Called when the button is released; set by the window.
    Action<> mReleased;

    LESSON_POLICY_TYPE Type() const { return m_type; }
    void SetDisp(bool isSelected) { m_tapIconUI->SetActive(isSelected); }
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }
    void OnUpdate(float y) { m_baseUI->SetLocalPositionY(y); }

    /// Rises from `m_from` to `m_to` when it becomes the selected one, and back down, in real time.
    void SetIsSelected(LESSON_POLICY_TYPE selected) {
        // With the default heights, going from one policy to another sends the old button from 16
        // to 0 and the new one from 0 to 16; a button whose state stays the same returns here, so
        // its tween is not restarted.
        const bool isSelected = selected == m_type;
        if (isSelected == m_isSelected) return;
        m_isSelected = isSelected;
        SetDisp(isSelected);
        // The running tween is stopped first, or two would write the same local Y. The new one
        // starts from the fixed end, not from the height reached so far.
        m_tween.Kill();
        m_tween = TweenUtils::To(this, Weak(this, &FooterButtonUI::OnUpdate), isSelected ? m_from : m_to,
                                 isSelected ? m_to : m_from, m_duration)
                      .SetEase(m_ease)
                      .SetUnscaled();
    }

private:
    void OnCreate() override {
        m_baseUI->mReleased = Weak(this, [this] {
            if (mReleased) mReleased();
        });
        SetDisp(false);
        OnUpdate(m_from);
    }
    void OnDestroy() override { m_tween.Kill(); }

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_tapIconUI;
    LESSON_POLICY_TYPE m_type{};
    float m_from = 0;
    float m_to = 16;
    float m_duration = 0.2f;
    Ease m_ease = Ease::OutBack;
    bool m_isSelected = false;
    Tween m_tween;
    KELM_FIELDS(m_baseUI, m_tapIconUI, m_type, m_from, m_to, m_duration, m_ease)
};

class MemberUI : public Component {
public:
    void SetInitDisp(const LessonMemberData& member) {
        const Ptr<CardData> card = member.CardData();
        // A place without a card hides its whole slot; a later call with a card shows it again.
        SetActive(bool(card));
        if (!card) return;
        m_imageUI->SetDispRimless(card, Weak(this, [this, card] {
                                      m_imageUI->SetUvRectX(
                                          card->Mst()->GetImageOffsetFloat(card->IsAwaked()));
                                  }));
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

void PolicySelectUI::Prepare() {
    // A filled list marks the work as done. Open calls this before SetActive(true), so an OnCreate
    // that runs after it finds the list filled and does not hide the window again.
    if (!m_uiList.empty()) return;
    m_uiList = InstantiateByPosition<MemberUI>(m_memberUIContainer);
    SetActive(false);
}

void PolicySelectUI::OnCreate() {
    Prepare();
    m_selectedFooterButtonType.mChanged = Weak(this, [this] {
        for (const auto& button : m_footerButtonUIList)
            button->SetIsSelected(m_selectedFooterButtonType.Value());
    });
    // A tap on the box only flips m_isHot; the sprite and the check mark then change together
    // here.
    m_isHot.mChanged = Weak(this, [this] {
        m_hotButtonSpriteUI->SetSpriteName(m_isHot.Value() ? LessonAtlas::button_hotmode_on
                                                           : LessonAtlas::button_hotmode_off);
        m_hotCheckBox.SetIsSelected(m_isHot.Value());
    });
}

void PolicySelectUI::OnDestroy() {
    m_selectedFooterButtonType.Dispose();
    m_isHot.Dispose();
}

void PolicySelectUI::Open(const Ptr<LessonData>& lessonData, bool isTutorial,
                          Action<PolicyData> onCompleted) {
    m_lessonData = lessonData;
    m_onCompleted = std::move(onCompleted);
    Prepare();
    SetActive(true);
    for (int i = 0; i < m_uiList.Count(); ++i)
        if (const auto member = ElementAtOrDefault(lessonData->MemberList(), i))
            m_uiList[i]->SetInitDisp(*member);
    for (const auto& button : m_footerButtonUIList)
        button->mReleased = Weak(this, [this, type = button->Type()] { OnReleased(type); });

    m_hotCheckBox = SimpleCheckBoxUI(m_hotButtonUI);
    m_hotCheckBox.SetReleased(Weak(this, [this] { m_isHot.Not(); }));
    m_hotCheckBox.SetIsSelectedWithoutTween(false);
    m_hotStaminaLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, lessonData->HotStamina());
    // Without its collider the box takes no taps, so the tutorial's player cannot flip m_isHot.
    if (isTutorial) m_hotCheckBox.SetColliderEnabled(false);
}

// From NONE, a tap on dance selects it, a tap on vocal moves the selection, and another tap on
// vocal decides. In hot mode that last tap opens the check instead, which is handed OnDecide as
// its callback.
void PolicySelectUI::OnReleased(LESSON_POLICY_TYPE type) {
    if (type != m_selectedFooterButtonType.Value()) {
        SeTypeExt::Play(SeType::MIX_SELECT);
        m_selectedFooterButtonType.SetValue(type);
        return;
    }
    SeTypeExt::Play(SeType::MIX_DECIDE);
    if (!m_isHot.Value()) return OnDecide(type);
    m_hotCheckUI->Open(*m_lessonData, type, Weak(this, [this, type] { OnDecide(type); }));
}

// The hot flag is read at the moment of the decision. The callback is called but not taken, so it
// is still there for a further decision.
void PolicySelectUI::OnDecide(LESSON_POLICY_TYPE type) {
    if (m_onCompleted) m_onCompleted({type, m_isHot.Value()});
}

} // namespace kelm::lesson
