/*
 * Slides the menu drawer between two x positions and passes bindings on to its buttons. The drawer
 * only records that it is moving; refusing taps is left to the condition that the owner gives to
 * `mCanRelease`.
 */
#include "story/adventure/panels/menu_ui.h"

#include "core/names/common_atlas.h"
#include "platform/widgets/sprite.h"

namespace kelm::adventure {

KELM_COMPONENT(MenuUI)

void MenuUI::Init() {
    SetLocalPositionX(m_closedPosX);
    SetArrowSpriteName(false);
}

void MenuUI::Open(bool isOpen) {
    m_isMoving = true;
    // The slide starts from the end position and not from where the drawer is now, so a call in
    // mid-slide makes it jump there first.
    const float from = isOpen ? m_closedPosX : m_openedPosX;
    const float to = isOpen ? m_openedPosX : m_closedPosX;
    // A slide still running goes on beside this one.
    TweenUtils::To(
        this, [this](float x) { SetLocalPositionX(x); }, from, to, m_openDuration)
        .SetEase(m_openEase)
        .SetUnscaled()
        .OnCompleteSafe(this, [this] { m_isMoving = false; });
    // Runs as soon as the slide has been started, so the arrow turns at the beginning of the
    // movement.
    SetArrowSpriteName(isOpen);
}

void MenuUI::SetAutoModeState(bool isAuto) {
    m_autoButtonUI->SetSpriteName(isAuto ? CommonAtlas::button_adv_auto_on : CommonAtlas::button_adv_auto);
}

void MenuUI::SetArrowSpriteName(bool isOpen) {
    m_arrowUI->SetSpriteName(isOpen ? CommonAtlas::window_frame_adv_arrow_right
                                    : CommonAtlas::window_frame_adv_arrow_left);
}

void MenuUI::CanSkip(bool canSkip) {
    if (m_skipButtonUI) m_skipButtonUI->SetActive(canSkip);
}

List<Ref<UIButtonEvent>> MenuUI::GatedButtons() const {
    // Both the release gate and the graying go by this list, so a new button added here gets both.
    // The show button is left out, because it may be unbound.
    return {m_autoButtonUI, m_skipButtonUI, m_openButtonUI, m_hideButtonUI, m_logButtonUI};
}

void MenuUI::mCanRelease(const Func<bool()>& canRelease) {
    for (const Ref<UIButtonEvent>& button : GatedButtons()) button->mCanRelease = canRelease;
}

void MenuUI::mReleasedShowButtonUI(Action<> onReleased) {
    // Without a show button the action is dropped.
    if (m_showButtonUI) m_showButtonUI->mReleased = std::move(onReleased);
}

void MenuUI::IsGrayOut(bool isGrayOut) {
    for (const Ref<UIButtonEvent>& button : GatedButtons()) button->SetGrayOut(isGrayOut);
}

} // namespace kelm::adventure
