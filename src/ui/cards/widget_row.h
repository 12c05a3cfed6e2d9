#pragma once

#include <optional>

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/gate.h"

namespace kelm {

/// The base of a row whose cells are the `Cell` components below it, in order, hidden ones included.
template <class Cell>
class CellRow : public CachableBehaviour {
public:
    using CellType = Cell;

    void SetColliderEnabledAll(bool enabled) {
        for (const Ref<Cell>& cell : Cells()) {
            if constexpr (requires { cell->SetColliderEnabledAll(enabled); }) {
                cell->SetColliderEnabledAll(enabled);
            } else {
                cell->SetColliderEnabled(enabled);
            }
        }
    }

protected:
    virtual List<Ref<Cell>> Cells() const { return this->template GetComponentsInChildren<Cell>(true); }
};

/// A row whose cells all take taps by the row's own gate.
template <class Cell>
class WidgetRow : public CellRow<Cell> {
public:
    /// Decides for every cell whether it takes a tap.
    Gate mCanRelease;

protected:
    /// Puts each cell under the row's gate, and calls `fill(cell, index)`.
    template <class F>
    void Fill(F fill) {
        int index = 0;
        for (const Ref<Cell>& cell : this->Cells()) {
            cell->mCanRelease = Weak(this, [this] { return mCanRelease(); });
            fill(cell, index++);
        }
    }
};

/// A row of icons, whose taps and holds it reports with the icon's `Subject`. `Row` is `WidgetRow` for a row
/// whose gate its icons take, `CellRow` for one that leaves each icon's own.
template <template <class> class Row, class Icon, class... Subject>
class IconRowOn : public Row<Icon> {
public:
    Action<Subject...> mReleased, mHold, mReleasedOrHold;

protected:
    void Report(const Ref<Icon>& icon, const Subject&... subject) {
        auto released = Weak(this, [=, this](const auto&...) { mReleased(subject...); });
        auto hold = Weak(this, [=, this](const auto&...) { mHold(subject...); });
        auto releasedOrHold = Weak(this, [=, this](const auto&...) { mReleasedOrHold(subject...); });
        if constexpr (requires { icon->mReleased = released; }) {
            icon->mReleased = std::move(released);
            icon->mHold = std::move(hold);
            icon->mReleasedOrHold = std::move(releasedOrHold);
        } else { // an icon whose callbacks are set-only
            icon->mReleased(std::move(released));
            icon->mHold(std::move(hold));
            icon->mReleasedOrHold(std::move(releasedOrHold));
        }
    }
};

template <class Icon, class... Subject>
using IconRow = IconRowOn<WidgetRow, Icon, Subject...>;

/// A `Row` whose cells are those on it and its active children, found once: when the row is first shown, or
/// filled while shown. What it is given before it was ever shown, as a row in a closed panel is, it shows
/// when it is.
template <class Row, class Data>
class ShownCellsRow : public Row {
public:
    /// Now, or for the cells that the row finds once it is first shown.
    void SetColliderEnabledAll(bool enabled) {
        if (!m_isInit && !this->IsActiveInHierarchy()) {
            m_waitingColliderEnabled = enabled;
            return;
        }
        Row::SetColliderEnabledAll(enabled);
    }

protected:
    using Cell = typename Row::CellType;

    /// Calls `Show` now, or once the row is first shown.
    void ShowWhenShown(const Data& data) {
        if (!m_isInit && !this->IsActiveInHierarchy()) {
            m_waitingData = data;
            return;
        }
        Show(data);
    }
    virtual void Show(const Data& data) = 0;

    void OnCreate() override {
        Cells();
        if (m_waitingData) Show(*std::exchange(m_waitingData, std::nullopt));
        if (m_waitingColliderEnabled)
            Row::SetColliderEnabledAll(*std::exchange(m_waitingColliderEnabled, std::nullopt));
    }

    /// Whether the row has found its cells.
    bool IsInit() const { return m_isInit; }

    List<Ref<Cell>> Cells() const override {
        if (!m_isInit && this->IsActiveInHierarchy()) {
            m_isInit = true;
            m_uiList = this->template GetComponentsInChildren<Cell>(false);
        }
        return m_uiList;
    }

private:
    mutable List<Ref<Cell>> m_uiList;
    mutable bool m_isInit = false;
    std::optional<Data> m_waitingData;
    std::optional<bool> m_waitingColliderEnabled;
};

} // namespace kelm
