#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/button_event.h"

namespace kelm {

/// An icon whose button is `m_baseUI`, on the same object in its piece. The button's three callbacks are
/// set-only through the icon.
class ButtonIcon : public CachableBehaviour {
public:
    void mReleased(Action<> released) { m_baseUI->mReleased = std::move(released); }
    void mHold(Action<> hold) { m_baseUI->mHold = std::move(hold); }
    void mReleasedOrHold(Action<> releasedOrHold) { m_baseUI->mReleasedOrHold = std::move(releasedOrHold); }

    const Ref<UIButtonEvent>& BaseUI() const { return m_baseUI; }

protected:
    Ref<UIButtonEvent> m_baseUI;
    KELM_FIELDS(m_baseUI)
};

} // namespace kelm
