#pragma once

#include "app/scene_base.h"
#include "live/pickers/carousel_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

/// A screen with a carousel, which the player leaves by deciding or by going back.
class PickerSceneBase : public MenuSceneBase {
protected:
    /// `SetWays`, then `SlideIn`.
    void Open(Action<> onDecide, Action<> onBack, Action<> onSlidIn = {});
    /// Connects the two ways out, each after the slide-out: `onDecide` and `onBack`. Without them, as when
    /// the scene was started directly, both lead to the free live's set-up.
    void SetWays(Action<> onDecide, Action<> onBack);
    /// Readies the slide-in and plays it as the first one.
    void SlideIn(Action<> onSlidIn = {});
    void DoPreMove(Action<> onCompleted) override;
    /// Lets go of the way back, as the screen goes.
    void DropBack() { m_onBack = {}; }

    Ref<CarouselUI> m_carouselUI;

private:
    bool DoOnReleasedBackButtonUI() final;

    Ref<UIButtonEvent> m_backButtonUI, m_decideButtonUI;
    Ref<SlideUIBase> m_slideUI;
    Action<> m_onBack;
    KELM_FIELDS(m_carouselUI, m_backButtonUI, m_decideButtonUI, m_slideUI)
};

} // namespace kelm
