#pragma once

#include "ui/lists/multiline_scroll.h"

namespace kelm {

/// What a list's cell does with the item it shows.
template <class T>
class IUISimpleScrollItem {
public:
    /// Shows anew the item that the cell holds.
    virtual void UpdateDisp() = 0;
    /// Takes an item to show, which may be none.
    virtual void SetDisp(const T& data) = 0;

protected:
    ~IUISimpleScrollItem() = default;
};

/// What a screen reads of any of its lists, whatever its items.
class IScroll {
public:
    virtual Ref<ScrollView> UIScrollView() = 0;
    virtual Ref<WrapContent> UIWrapContent() = 0;
    /// The size of the pool of rows.
    virtual int ItemCount() = 0;

protected:
    ~IScroll() = default;
};

/// A list of `TData` shown in recycled cells, over the multi-line list `m_scrollUI`. `TUI` derives from
/// `ScrollItemBehaviour` and has `SetDisp(const TData&)`. A screen's list names its multi-line list, and a
/// `ScrollList` piece holds the row, which with one column is the cell itself:
///
///     class FriendScrollUI : public MultilineScrollUI<FriendItemUI> {};
///     class FriendListUI : public UISimpleScrollBase<FriendItemUI, Ptr<FriendData>, FriendScrollUI> {};
///
///     <ScrollList name="listUI" with="FriendListUI" rowHeight="100"><ListCell name="ScrollItem"
///     active="false" with="FriendItemUI"/></ScrollList>
template <class TUI, class TData, class TScroll = MultilineScrollUI<TUI>>
class UISimpleScrollBase : public CachableBehaviour, public IScroll {
    static_assert(std::derived_from<TScroll, MultilineScrollUI<TUI>>);
    static_assert(std::derived_from<TUI, IUISimpleScrollItem<TData>>);

public:
    Ref<ScrollView> UIScrollView() override { return ScrollUI().UIScrollView(); }
    Ref<WrapContent> UIWrapContent() override { return ScrollUI().UIWrapContent(); }
    /// The size of the pool of rows.
    int ItemCount() override { return ScrollUI().ItemCount(); }
    int Lines() { return ScrollUI().Lines(); }
    int Limit() { return ScrollUI().Limit(); }
    bool IsEnable() { return ScrollUI().IsEnable(); }

    /// Rebuilds the list at its start, with the list's binding as the cells' `mInitializedItem` in place of
    /// any set before. `onCompleted` runs inside the call. A list of three or more cells a row scrolls only
    /// when its items need more rows than the pool less two, the rows that a scroll keeps out of sight; one
    /// of fewer keeps the rule of the rebuild.
    void ClearAndCreate(List<TData> items, const Action<>& onCompleted = {}) {
        m_list = std::move(items);
        const int count = static_cast<int>(m_list.size());
        TScroll& scroll = ScrollUI();
        scroll.mInitializedItem = Weak(this, [this](const typename TScroll::OnInitializeItemData& item) {
            Bind(item.mValue, item.mIndex);
        });
        scroll.SetIsResetClip(true);
        scroll.ClearAndCreate2(count, [this, count, onCompleted] {
            TScroll& built = ScrollUI();
            if (const int lines = built.Lines(); lines >= 3)
                built.SetEnabled(lines * (built.ItemCount() - 2) < count);
            if (onCompleted) onCompleted();
        });
    }

    /// For as many items in another order: back to the start without rebuilding. The list must hold at least
    /// as many items as the one the list was built for; a cell past its end fails to bind.
    void ResetPosition(List<TData> items) {
        m_list = std::move(items);
        ScrollUI().ResetPosition();
    }

    /// Shows the items on the cells where they are, for as many items as before or fewer: each cell gets only
    /// `SetDisp`, so the callbacks of its last binding stay. A cell for which the list is too short is given
    /// no item.
    void SetList(List<TData> items) {
        m_list = std::move(items);
        for (const Ref<TUI>& cell : ItemList()) cell->SetDisp(ItemAt(cell->Index()));
    }

    /// Has every cell, hidden ones too, show its item anew by its `UpdateDisp`: a hidden cell may never have
    /// held an item, so a cell's `UpdateDisp` copes with having none.
    void UpdateDisp() {
        for (const Ref<TUI>& cell : ItemList()) cell->UpdateDisp();
    }

    void MoveRelativeYFromIndex(int index) { ScrollUI().MoveRelativeYFromIndex(index); }
    void SetAlpha(float alpha) { ScrollUI().SetAlpha(alpha); }
    void SetIsEnable(bool isEnable) { ScrollUI().SetEnabled(isEnable); }
    void Clear(const Action<>& onComplete = {}) { ScrollUI().Clear(onComplete); }

    /// `MoveRelativeYFromIndex` once the list has settled at the end of the frame, hidden until then; a row
    /// of 0 or less leaves the list as it is.
    void ShowFromIndex(int row) {
        if (row <= 0) return;
        SetAlpha(0);
        CallWaitForEndOfFrame(Weak(this, [this, row] {
            MoveRelativeYFromIndex(row);
            SetAlpha(1);
        }));
    }
    /// The same, moving one row at a time `steps` times, so that no cap on one move applies to the whole.
    void ShowAfterStepping(int steps) {
        if (steps <= 0) return;
        SetAlpha(0);
        CallWaitForEndOfFrame(Weak(this, [this, steps] {
            for (int step = 0; step < steps; ++step) MoveRelativeYFromIndex(1);
            SetAlpha(1);
        }));
    }

    const List<TData>& Items() const { return m_list; }
    /// The cells, inactive ones too.
    const List<Ref<TUI>>& ItemList() const { return m_scrollUI.List(); }
    void ForEach(const Action<Ref<TUI>>& visit) const {
        for (const Ref<TUI>& cell : ItemList()) visit(cell);
    }
    /// With each cell's place in `ItemList`.
    void ForEach(const Action<Ref<TUI>, int>& visit) const {
        const List<Ref<TUI>>& cells = ItemList();
        for (int i = 0; i < cells.Count(); ++i) visit(cells[i], i);
    }

protected:
    /// Before a cell is given its item: the place to set its callbacks.
    virtual void OnInitializedItem(const Ref<TUI>& /*cell*/, int /*index*/, const TData& /*data*/) {}

    /// The multi-line list, with this component as its owner.
    TScroll& ScrollUI() {
        m_scrollUI.SetOwner(*this);
        return m_scrollUI;
    }

private:
    TData ItemAt(int index) const { return std::cmp_less(index, m_list.size()) ? m_list[index] : TData{}; }
    void Bind(const Ref<TUI>& cell, int index) {
        const TData data = m_list[index];
        OnInitializedItem(cell, index, data);
        cell->SetDisp(data);
    }

    TScroll m_scrollUI;
    List<TData> m_list;

    KELM_FIELDS(m_scrollUI)
};

/// One whose cells each have an `Action<> mReleased`; the list raises its own with the released cell's item.
template <class TUI, class TData, class TScroll = MultilineScrollUI<TUI>>
class UIReleasedScrollBase : public UISimpleScrollBase<TUI, TData, TScroll> {
public:
    Action<TData> mReleased;

protected:
    void OnInitializedItem(const Ref<TUI>& cell, int, const TData& data) override {
        cell->mReleased = Weak(this, [this, data] { mReleased(data); });
    }
    void OnDestroy() override { mReleased = {}; }
};

} // namespace kelm
