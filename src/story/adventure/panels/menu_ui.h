#pragma once

#include "platform/tween/tween.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Sprite;
}

namespace kelm::adventure {

/// The drawer at the edge of the screen. It opens and closes by its own handle, and refuses taps meanwhile.
class MenuUI : public Component {
public:
    Action<> OnAuto, OnSkip, OnLog, OnHide;

    /// Closed.
    void Init(bool canSkip);
    void SetAutoModeState(bool isAuto);
    bool IsNotMoving() const { return !m_slide.IsActive(); }

private:
    void OnCreate() override;
    void Toggle();
    void SetIsOpen(bool isOpen);

    Ref<UIButtonEvent> m_openButtonUI;
    Ref<UIButtonEvent> m_autoButtonUI;
    Ref<UIButtonEvent> m_skipButtonUI;
    Ref<UIButtonEvent> m_logButtonUI;
    Ref<UIButtonEvent> m_hideButtonUI;
    Ref<Sprite> m_arrowUI;
    float m_openDuration = 0.25f;
    Ease m_openEase = Ease::OutCubic;
    float m_openedPosX = 0;
    float m_closedPosX = 0;

    bool m_isOpen = false;
    Tween m_slide;
    KELM_FIELDS(m_openButtonUI, m_autoButtonUI, m_skipButtonUI, m_logButtonUI, m_hideButtonUI, m_arrowUI,
                m_openDuration, m_openEase, m_openedPosX, m_closedPosX)
};

} // namespace kelm::adventure
