/*
 * Slides a menu screen's panel out and leaves the screen only when the slide has ended.
 */
#include "menu_kit/slide_menu_scene.h"

#include "ui/buttons/button_event.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

void SlideMenuSceneBase::BindBackButton() {
    m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
}

void SlideMenuSceneBase::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

bool SlideMenuSceneBase::DoOnReleasedBackButtonUI() {
    // The back key obeys the button's own tap state; false means that no slide was started.
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(Weak(this, [this] { m_onBack ? m_onBack() : OnBackByDefault(); }));
    return true;
}

} // namespace kelm
