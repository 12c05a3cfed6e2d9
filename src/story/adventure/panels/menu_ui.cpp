#include "story/adventure/panels/menu_ui.h"

#include "platform/widgets/sprite.h"

namespace kelm::adventure {

KELM_COMPONENT(MenuUI)

void MenuUI::OnCreate() {
    m_openButtonUI->mReleased = Weak(this, &MenuUI::Toggle);
    m_autoButtonUI->mReleased = Weak(this, [this] { OnAuto(); });
    m_skipButtonUI->mReleased = Weak(this, [this] { OnSkip(); });
    m_logButtonUI->mReleased = Weak(this, [this] { OnLog(); });
    m_hideButtonUI->mReleased = Weak(this, [this] { OnHide(); });
    for (const auto& button : GetComponentsInChildren<UIButtonEvent>(true))
        button->mCanRelease = Weak(this, &MenuUI::IsNotMoving);
}

void MenuUI::Init(bool canSkip) {
    m_slide.Kill();
    SetIsOpen(false);
    SetLocalPositionX(m_closedPosX);
    m_skipButtonUI->SetActive(canSkip);
}

void MenuUI::SetAutoModeState(bool isAuto) {
    m_autoButtonUI->SetSpriteName(isAuto ? "button_adv_auto_on" : "button_adv_auto");
}

void MenuUI::SetIsOpen(bool isOpen) {
    m_isOpen = isOpen;
    m_arrowUI->SetSpriteName(isOpen ? "window_frame_adv_arrow_right" : "window_frame_adv_arrow_left");
}

void MenuUI::Toggle() {
    SetIsOpen(!m_isOpen);
    const auto place = [this](float x) { SetLocalPositionX(x); };
    const float target = m_isOpen ? m_openedPosX : m_closedPosX;
    m_slide = TweenUtils::To(this, place, GetLocalPositionX(), target, m_openDuration);
    m_slide.SetEase(m_openEase).SetUnscaled();
}

} // namespace kelm::adventure
