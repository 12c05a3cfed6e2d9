#pragma once

#include "ui/lists/simple_scroll.h"
#include "userdata/cards/card_data.h"

namespace kelm {

/// A cell of such a grid: a card, or a gap (null) that keeps the last row full and is hidden.
template <class Settings>
class CardCellBase : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CardData>> {
public:
    Action<Ptr<CardData>> mReleased, mHold;

    void SetSettings(const Settings& settings) { m_settings = settings; }
    void SetDisp(const Ptr<CardData>& data) override {
        m_data = data;
        SetIsValid(bool(data));
        if (data) Show(data);
    }
    void UpdateDisp() override { SetDisp(m_data); }
    const Ptr<CardData>& Data() const { return m_data; }

protected:
    virtual void Show(const Ptr<CardData>& data) = 0;
    /// Has the taps on the cell's icon raise the cell's events with the card that it shows when they come, so
    /// it is done once and not at every bind.
    template <class Icon>
    void ForwardTaps(Icon& icon) {
        icon.mReleased = Weak(this, [this](const Ptr<CardData>&) { mReleased(m_data); });
        icon.mHold = Weak(this, [this](const Ptr<CardData>&) { mHold(m_data); });
    }

    Ptr<CardData> m_data;
    Settings m_settings;
};

/// A recycled grid of cards whose cells all show a `Settings` alike. A cell has `SetSettings` and the events
/// `mReleased` and `mHold`, which the grid's own forward.
template <class Cell, class Settings, class Scroll = MultilineScrollUI<Cell>>
class CardGridBase : public UISimpleScrollBase<Cell, Ptr<CardData>, Scroll> {
public:
    Action<Ptr<CardData>> mReleased, mHold;

protected:
    /// Holds for the cells there are and for those bound later.
    template <class T, class V>
    void Change(T Settings::*field, V&& value) {
        m_settings.*field = std::forward<V>(value);
        for (const Ref<Cell>& cell : this->ItemList()) cell->SetSettings(m_settings);
    }

    /// Each cell takes the grid's settings and events as it is given a card; `Change` reaches the cells
    /// there are already.
    void OnInitializedItem(const Ref<Cell>& cell, int /*index*/, const Ptr<CardData>& /*data*/) override {
        cell->SetSettings(m_settings);
        cell->mReleased = Weak(this, [this](const Ptr<CardData>& card) { mReleased(card); });
        cell->mHold = Weak(this, [this](const Ptr<CardData>& card) { mHold(card); });
    }

    Settings m_settings;
};

} // namespace kelm
