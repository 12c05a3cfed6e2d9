#pragma once

#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {

/// A list cell that is one button, "baseUI", and tells its tap, its hold and either of them.
class TapRowItemUI : public ScrollItemBehaviour {
public:
    Action<> mReleased, mHold, mReleasedOrHold;

protected:
    void OnCreateCell() override {
        m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
        m_baseUI->mHold = Weak(this, [this] { mHold(); });
        m_baseUI->mReleasedOrHold = Weak(this, [this] { mReleasedOrHold(); });
    }

    Ref<UIButtonEvent> m_baseUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI)
};

/// A list of such cells, which tells the same with the cell's item. A list whose callbacks are not set
/// ignores taps.
template <class Cell, class Data, class Scroll = MultilineScrollUI<Cell>>
class TapRowListUI : public UISimpleScrollBase<Cell, Data, Scroll> {
public:
    Action<Data> mReleased, mHold, mReleasedOrHold;

protected:
    void OnInitializedItem(const Ref<Cell>& cell, int, const Data& data) override {
        cell->GetSceneObject()->GetParent()->SetLocalPositionX(0);
        cell->mReleased = Weak(this, [this, data] { mReleased(data); });
        cell->mHold = Weak(this, [this, data] { mHold(data); });
        cell->mReleasedOrHold = Weak(this, [this, data] { mReleasedOrHold(data); });
    }
    void OnDestroy() override { mReleased = mHold = mReleasedOrHold = {}; }
};

} // namespace kelm
