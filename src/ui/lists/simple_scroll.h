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

/// A list of `Data` shown in recycled cells. `Cell` derives from `ScrollItemBehaviour` and has
/// `SetDisp(const Data&)`. A screen's list is a name, and a `ScrollList` piece with the cell inside:
///
///     class FriendListUI : public UISimpleScrollBase<FriendItemUI, Ptr<FriendData>> {};
///
///     <ScrollList name="listUI" with="FriendListUI" rowHeight="100"><ListCell
///     with="FriendItemUI"/></ScrollList>
///
/// `Scroll` is the multi-line scroll that it runs on: the kit's own, or a screen's name for one.
template <class Cell, class Data, class Scroll = MultilineScrollUI>
class UISimpleScrollBase : public Scroll, public IScroll {
    static_assert(std::derived_from<Scroll, MultilineScrollUI>);
    static_assert(std::derived_from<Cell, IUISimpleScrollItem<Data>>);

public:
    Ref<ScrollView> UIScrollView() override { return Scroll::UIScrollView(); }
    Ref<WrapContent> UIWrapContent() override { return Scroll::UIWrapContent(); }
    int ItemCount() override { return Scroll::ItemCount(); }

    /// Rebuilds the list at its start, with the list's binding as the cells' `mInitializedItem` in place of
    /// any set before. `onCompleted` runs inside the call. A list of three or more cells a row scrolls only
    /// when its items need more rows than the pool less two, the rows that a scroll keeps out of sight; one
    /// of fewer keeps the rule of the rebuild.
    void ClearAndCreate(List<Data> items, const Action<>& onCompleted = {}) {
        m_list = std::move(items);
        const int count = static_cast<int>(m_list.size());
        this->mInitializedItem = Weak(this, [this](const MultilineScrollUI::OnInitializeItemData& item) {
            Bind(item.mValue.template As<Cell>(), item.mIndex);
        });
        this->SetIsResetClip(true);
        this->ClearAndCreate2(count, Weak(this, [this, count, onCompleted] {
                                  if (const int lines = this->Lines(); lines >= 3)
                                      this->SetIsEnable(lines * (this->ItemCount() - 2) < count);
                                  if (onCompleted) onCompleted();
                              }));
    }

    /// For as many items in another order: back to the start without rebuilding. The list must hold at least
    /// as many items as the one the list was built for; a cell past its end fails to bind.
    void ResetPosition(List<Data> items) {
        m_list = std::move(items);
        this->ResetPosition();
    }
    using Scroll::ResetPosition;

    /// Shows the items on the cells where they are, for as many items as before or fewer: each cell gets only
    /// `SetDisp`, so the callbacks of its last binding stay. A cell for which the list is too short is given
    /// no item.
    void SetList(List<Data> items) {
        m_list = std::move(items);
        for (const Ref<Cell>& cell : ItemList()) cell->SetDisp(ItemAt(cell->Index()));
    }

    /// Has every cell, hidden ones too, show its item anew by its `UpdateDisp`: a hidden cell may never have
    /// held an item, so a cell's `UpdateDisp` copes with having none.
    void UpdateDisp() {
        for (const Ref<Cell>& cell : ItemList()) cell->UpdateDisp();
    }

    const List<Data>& Items() const { return m_list; }
    /// The cells, inactive ones too.
    List<Ref<Cell>> ItemList() const {
        List<Ref<Cell>> cells;
        for (const Ref<ScrollItemBehaviour>& cell : this->List()) cells.push_back(cell.As<Cell>());
        return cells;
    }
    void ForEach(const Action<Ref<Cell>>& visit) const {
        for (const Ref<Cell>& cell : ItemList()) visit(cell);
    }
    /// With each cell's place in `ItemList`.
    void ForEach(const Action<Ref<Cell>, int>& visit) const {
        const List<Ref<Cell>> cells = ItemList();
        for (int i = 0; i < cells.Count(); ++i) visit(cells[i], i);
    }

protected:
    /// Before a cell is given its item: the place to set its callbacks.
    virtual void OnInitializedItem(const Ref<Cell>& /*cell*/, int /*index*/, const Data& /*data*/) {}
    /// Once for each cell, before its first item: the place for callbacks that need not change with the item.
    virtual void OnCreatedItem(const Ref<Cell>& /*cell*/) {}

private:
    Data ItemAt(int index) const { return std::cmp_less(index, m_list.size()) ? m_list[index] : Data{}; }
    void OnCreated(const Ref<ScrollItemBehaviour>& cell) override { OnCreatedItem(cell.As<Cell>()); }
    void Bind(const Ref<Cell>& cell, int index) {
        const Data data = m_list[index];
        OnInitializedItem(cell, index, data);
        cell->SetDisp(data);
    }

    List<Data> m_list;
};

/// One whose cells each have an `Action<> mReleased`; the list raises its own with the released cell's item.
template <class Cell, class Data, class Scroll = MultilineScrollUI>
class UIReleasedScrollBase : public UISimpleScrollBase<Cell, Data, Scroll> {
public:
    Action<Data> mReleased;

protected:
    void OnInitializedItem(const Ref<Cell>& cell, int, const Data& data) override {
        cell->mReleased = Weak(this, [this, data] { mReleased(data); });
    }
    void OnDestroy() override { mReleased = {}; }
};

} // namespace kelm
