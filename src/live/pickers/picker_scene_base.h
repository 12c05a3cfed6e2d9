#pragma once

#include "app/scene_base.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

/// A screen with a carousel, which the player leaves by deciding or by going back, each after the slide-out.
/// Started directly, with no one to hear back, both ways lead to the free live's set-up.
class PickerSceneBase : public MenuSceneBase {
protected:
    /// Readies the slide-in and plays it as the first one.
    void SlideIn(Action<> onSlidIn = {});
    /// Connects the back button to the back handling, and the decide button to the slide-out and then
    /// `onDecide`.
    void RegisterWays(Action<> onDecide);
    /// The way back that the scene holds, which may be none.
    virtual const Action<>& OnBackAction() const = 0;
    void DoPreMove(Action<> onCompleted) override;
    bool DoOnReleasedBackButtonUI() override;

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    Ref<SlideUIBase> m_slideUI;
    KELM_FIELDS(m_backButtonUI, m_decideButtonUI, m_slideUI)
};

} // namespace kelm
