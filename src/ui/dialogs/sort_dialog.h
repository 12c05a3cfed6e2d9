#pragma once

#include "base/ptr.h"
#include "core/selectable.h"
#include "ui/buttons/check_box.h"
#include "ui/buttons/toggle_button.h"
#include "ui/dialogs/dialog.h"

namespace kelm {

/// The frame of every sort and filter dialog, laid out by the `SortDialog` piece: the ways out, the decide
/// button and the button that clears or ticks all filters.
class SortDialogFrame : public CachableBehaviour {
protected:
    /// Wires the frame of a dialog opened already. `onAllClear` is given true to untick every filter and
    /// false to tick them all.
    void OpenFrame(Action<> onDecide, Action<bool> onAllClear) {
        WireFrame(std::move(onDecide));
        WatchAllClear(std::move(onAllClear));
    }
    /// The first half of `OpenFrame`, for a dialog that wires its own buttons in between: the all-clear
    /// state set back to false, the ways out, the decide and all buttons.
    void WireFrame(Action<> onDecide);
    /// The second half: each change of the all-clear state calls `onAllClear`, then the label follows.
    void WatchAllClear(Action<bool> onAllClear);
    /// The all button's label follows the clear-all state.
    void UpdateDisp();

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_filters;
    Ref<SceneObject> m_sorts;

private:
    Ref<UIButtonEvent> m_fadeUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<UIButtonEvent> m_decideButtonUI;
    OptionalRef<UIButtonEvent> m_allButtonUI;
    /// True once the all button has unticked every filter.
    SelectableBool m_isAllClear{false};

    KELM_FIELDS(m_uiDialog, m_filters, m_sorts, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_allButtonUI)
};

/// The dialog of a list with one filter enum and one sort enum. A list's own dialog names its two button
/// groups and builds its decided data:
///
///     class ItemSortDialogUI : public SortDialogUIBase<ItemSortData, ITEM_FILTER_FLAG, ItemSortType,
///                                                      ItemFilterButtonUIList, ItemSortButtonUIList> {
///     protected:
///         Ptr<ItemSortData> OnDecided(const List<ITEM_FILTER_FLAG>&, ItemSortType, bool) override;
///     };
template <class Data, class Filter = typename Data::FilterFlag, class Sort = typename Data::SortKey,
          class FilterList = SimpleCheckBoxUIList<Filter>, class SortList = SimpleToggleButtonUIList<Sort>>
class SortDialogUIBase : public SortDialogFrame {
public:
    /// `onCompleted` gets the decided data once the dialog has closed, and only if the player has changed
    /// something. `data` is only read.
    void Open(const Data& data, Action<Ptr<Data>> onCompleted) {
        m_data = data;
        m_uiDialog->Open();
        m_filterButtonUIList.SetSceneObject(m_filters);
        m_filterButtonUIList.InitSelectedList(data.FilterList());
        m_sortButtonUIList.SetSceneObject(m_sorts);
        m_sortButtonUIList.InitSelectedType(data.SortType());
        OpenFrame(Weak(this, [this, onCompleted] { Decide(onCompleted); }),
                  Weak(this, [this](bool isAllClear) { m_filterButtonUIList.SetIsAllClear(isAllClear); }));
        DoOpen();
    }

protected:
    /// Runs last in `Open`, for a dialog that shows more than its groups.
    virtual void DoOpen() {}
    /// New data of the list's kind made from the chosen values. A dialog that builds none hands on null.
    virtual Ptr<Data> OnDecided(const List<Filter>& filterList, Sort sortType, bool isDesc) {
        (void)filterList, (void)sortType, (void)isDesc;
        return nullptr;
    }

private:
    void Decide(const Action<Ptr<Data>>& onCompleted) {
        if (!m_filterButtonUIList.IsChanged() && !m_sortButtonUIList.IsChanged()) return m_uiDialog->Close();
        Ptr<Data> decided = OnDecided(m_filterButtonUIList.SelectedList().ToList(),
                                      m_sortButtonUIList.SelectedType(), m_data.IsDesc());
        m_uiDialog->Close([onCompleted, decided] { onCompleted(decided); });
    }

    Data m_data;
    FilterList m_filterButtonUIList;
    SortList m_sortButtonUIList;
};

/// The frame with a second group of check boxes, in the grid `moreFilters` below the first: the all button
/// clears or ticks both groups, and a change of either counts.
template <class Filter, class MoreFilter>
class FilterPairDialogFrame : public SortDialogFrame {
protected:
    /// An empty list ticks every box of its group.
    void OpenFilters(const List<Filter>& filters, const List<MoreFilter>& moreFilters, Action<> onDecide) {
        m_uiDialog->Open();
        m_filterButtonUIList.SetSceneObject(m_filters);
        m_filterButtonUIList.InitSelectedList(filters);
        m_moreFilterButtonUIList.SetSceneObject(m_moreFilters);
        m_moreFilterButtonUIList.InitSelectedList(moreFilters);
        OpenFrame(std::move(onDecide), Weak(this, [this](bool isAllClear) {
                      m_filterButtonUIList.SetIsAllClear(isAllClear);
                      m_moreFilterButtonUIList.SetIsAllClear(isAllClear);
                  }));
    }
    bool IsFilterChanged() const {
        return m_filterButtonUIList.IsChanged() || m_moreFilterButtonUIList.IsChanged();
    }

    Ref<SceneObject> m_moreFilters;
    SimpleCheckBoxUIList<Filter> m_filterButtonUIList;
    SimpleCheckBoxUIList<MoreFilter> m_moreFilterButtonUIList;

    KELM_MORE_FIELDS(SortDialogFrame, m_moreFilters)
};

} // namespace kelm
