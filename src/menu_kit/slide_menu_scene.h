#pragma once

#include "app/scene_base.h"
#include "ui/buttons/button_event.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

/// A menu screen whose panel slides out before it moves on. Its back button and the back key slide it out
/// and then return by `m_onBack`, which the screen that opened it gave, or else by `OnBackByDefault`.
class SlideMenuSceneBase : public MenuSceneBase {
protected:
    /// The way back when the screen was opened by its type alone, or from the footer.
    virtual void OnBackByDefault() = 0;

    /// Has the back button do what the back key does.
    void BindBackButton();
    void DoPreMove(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;

    Ref<UIButtonEvent> m_backButtonUI;
    Ref<SlideUIBase> m_slideUI;
    Action<> m_onBack;
    KELM_FIELDS(m_backButtonUI, m_slideUI)
};

} // namespace kelm
