#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Sprite;
}

namespace kelm::adventure {

/// The drawer at the edge of the screen. It opens and closes by its own handle, and refuses taps meanwhile.
class MenuUI : public CachableBehaviour {
public:
    /// Closed, with the arrow pointing the way it will open.
    void Init();
    /// Slides between the two places, in real time.
    void Open(bool isOpen);
    void SetAutoModeState(bool isAuto);
    void SetArrowSpriteName(bool isOpen);
    void CanSkip(bool canSkip);
    bool IsMoving() const { return m_isMoving; }
    bool IsNotMoving() const { return !m_isMoving; }

    /// The release gate of every button but the drawer's unbound show button.
    void mCanRelease(const Func<bool()>& canRelease);
    void mReleasedShowButtonUI(Action<> onReleased);
    void mReleasedAutoButtonUI(Action<> onReleased) { m_autoButtonUI->mReleased = std::move(onReleased); }
    void mReleasedSkipButtonUI(Action<> onReleased) { m_skipButtonUI->mReleased = std::move(onReleased); }
    void mReleasedOpenButtonUI(Action<> onReleased) { m_openButtonUI->mReleased = std::move(onReleased); }
    void mReleasedHideButtonUI(Action<> onReleased) { m_hideButtonUI->mReleased = std::move(onReleased); }
    void mReleasedLogButtonUI(Action<> onReleased) { m_logButtonUI->mReleased = std::move(onReleased); }

    void IsGrayOut(bool isGrayOut);
    void IsGrayOutAutoButtonUI(bool isGrayOut) { m_autoButtonUI->SetGrayOut(isGrayOut); }
    void IsGrayOutSkipButtonUI(bool isGrayOut) { m_skipButtonUI->SetGrayOut(isGrayOut); }
    void IsGrayOutOpenButtonUI(bool isGrayOut) { m_openButtonUI->SetGrayOut(isGrayOut); }
    void IsGrayOutHideButtonUI(bool isGrayOut) { m_hideButtonUI->SetGrayOut(isGrayOut); }
    void IsGrayOutLogButtonUI(bool isGrayOut) { m_logButtonUI->SetGrayOut(isGrayOut); }

private:
    List<Ref<UIButtonEvent>> GatedButtons() const;

    OptionalRef<UIButtonEvent> m_showButtonUI;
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

    bool m_isMoving = false;
    KELM_FIELDS(m_showButtonUI, m_openButtonUI, m_autoButtonUI, m_skipButtonUI, m_logButtonUI, m_hideButtonUI,
                m_arrowUI, m_openDuration, m_openEase, m_openedPosX, m_closedPosX)
};

} // namespace kelm::adventure
