#pragma once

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
    /// A destroyed row lets go of its conditions.
    void OnDestroy() override { mCanRelease = Gate{}; }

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
    /// A destroyed row lets go of its listeners, and of its conditions where it has any.
    void OnDestroy() override {
        Row<Icon>::OnDestroy();
        mReleased = mHold = mReleasedOrHold = {};
    }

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

/// A `Row` whose cells are those on it and below it, hidden ones included, found once: at its first use.
template <class Row>
class KeptCellsRow : public Row {
protected:
    using Cell = typename Row::CellType;

    List<Ref<Cell>> Cells() const override {
        if (!std::exchange(m_isInit, true)) m_uiList = this->template GetComponentsInChildren<Cell>(true);
        return m_uiList;
    }

private:
    mutable List<Ref<Cell>> m_uiList;
    mutable bool m_isInit = false;
};

/// The `Cell` components on `row`'s object and on those below it that are switched on, up to the row, in
/// hierarchy order. Whether the row itself shows does not count: a row in a closed panel finds the same cells
/// as an open one.
template <class Cell>
List<Ref<Cell>> ActiveCellsOf(const SceneNode& row) {
    const SceneObject* top = &row.OwnObject();
    List<Ref<Cell>> found;
    for (const Ref<Cell>& cell : row.template GetComponentsInChildren<Cell>(true)) {
        bool isActive = true;
        for (const SceneObject* object = &cell->OwnObject(); isActive && object != top;
             object = object->ParentObject())
            isActive = object->IsActiveSelf();
        if (isActive) found.push_back(cell);
    }
    return found;
}

/// A `Row` whose cells are those on it and its active children, found once: when it is created, or at its
/// first use before that.
template <class Row>
class ShownCellsRow : public Row {
protected:
    using Cell = typename Row::CellType;

    void OnCreate() override { Cells(); }

    List<Ref<Cell>> Cells() const override {
        if (!std::exchange(m_isInit, true)) m_uiList = ActiveCellsOf<Cell>(*this);
        return m_uiList;
    }

private:
    mutable List<Ref<Cell>> m_uiList;
    mutable bool m_isInit = false;
};

} // namespace kelm
