#pragma once

#include "core/callbacks.h"
#include "core/format.h"
#include "core/scene/cachable_behaviour.h"
#include "core/scene/component_utils.h"
#include "platform/widgets/widget.h"
#include "ui/activable.h"
#include "ui/lists/endless_scroll.h"

namespace kelm {

class ScrollBar;
class Widget;

/// The base of a list's cells. A cell fades through `m_parentUI`, the widget given in its layout or else the
/// one on its own object. One given none hides itself when it is first set up, so that a row's cells that no
/// item reaches stay hidden; the list shows each cell that it gives an index.
class ScrollItemBehaviour : public CachableBehaviour, public IScrollItem {
public:
    /// Once, when created or at the first call below: without `m_parentUI`, takes the widget on this object
    /// and hides the object.
    void Init();
    /// Which item of the list the cell shows now.
    int Index() const override { return m_index; }
    void SetIndex(int index) override { m_index = index; }
    /// Of `m_parentUI`; 0 without one.
    float Alpha() override;
    void SetAlpha(float alpha) override;
    /// Shows or hides the cell's object.
    void SetActive(bool isActive) override;
    void SetIsValid(bool isValid);

protected:
    /// A cell's own set-up when it is created, after `Init`.
    virtual void OnCreateCell() {}

private:
    void OnCreate() final;

    OptionalRef<Widget> m_parentUI;
    bool m_isInited = false;
    int m_index = 0;

    KELM_FIELDS(m_parentUI)
};

/// Always true: the gate that a multi-line list starts with.
const Func<bool(int)>& TakesEveryIndex();

/// A recycling list of cells, `mLines` to a row, held by its owner. With one to a row the cell is a component
/// of the row template itself; with more, the cells sit on its children "0001" upwards. Cells past the end
/// are inactive. The strip keeps at least two rows of data, so a list of none or one item still has a second
/// cell (and with one item a row of more cells its second): that placeholder stays active but at alpha 0,
/// where it draws nothing and takes no touch, and it is never bound.
///
/// Its owner is the component that holds it: `SetOwner` before it builds gives the strip the owner's object
/// as its root (unless the layout gave one) and binds the strip's callbacks to the owner's life.
template <class T>
class MultilineScrollUI : public IScrollUI, public IResettablePosition {
    static_assert(std::derived_from<T, IScrollItem>);

public:
    /// A cell, and the index of the item that it shows now.
    struct OnInitializeItemData {
        Ref<T> mValue;
        int mIndex = 0;
    };
    using OnInitializeItem = Action<OnInitializeItemData>;

    /// Told of every cell that is given an item, as its owner binds it; not for an index that
    /// `mCanInitializeItem` refuses: that cell stays shown with its index, but keeps what it showed.
    OnInitializeItem mInitializedItem;
    /// Every one must take the index; by default one shared predicate that takes every index.
    Predicates<int> mCanInitializeItem{TakesEveryIndex()};

    void SetOwner(Component& owner) {
        m_owner = &owner;
        mScrollUI.SetDefaultSceneObject(owner.GetSceneObject());
    }

    /// Rebuilds the list for so many items, at its start; whether it scrolls follows the count
    /// (`SetEnabled`). `onCompleted` runs inside the call.
    void ClearAndCreate2(int count, const Action<>& onCompleted = {}) {
        SetEnabled(true);
        SetLimitSafe(count);
        Clear();
        Create(Lines(), Limit(), {}, [this, count, onCompleted] {
            SetEnabled(count);
            if (onCompleted) onCompleted();
        });
    }
    void ClearAndCreate(int limit, const Action<>& onCompleted = {}) { ClearAndCreate2(limit, onCompleted); }
    /// Builds again as `Create` does, without touching the limits.
    void ClearAndCreate(const Action<>& onCompleted = {}) {
        Clear([this, onCompleted] { Create(onCompleted); });
    }
    /// Builds with the template's cells to a row, the strip's limit and no item callback.
    void Create(const Action<>& onCompleted = {}) { Create(Lines(), Limit(), {}, onCompleted); }
    /// Builds the rows for `limit` items, `lines` to a row; `onInitializeItem` hears of each cell that is
    /// given one of the real items, before `mInitializedItem`. Call `Clear` first where there are rows
    /// already.
    void Create(int lines, int limit, OnInitializeItem onInitializeItem, const Action<>& onCompleted = {}) {
        const int rows = lines == 1 ? limit : (limit + lines - 1) / lines;
        mScrollUI.Create(
            rows,
            [this, lines, limit](const EndlessScrollUI::OnCreateData& data) {
                BuildRow(data.mSceneObject, data.mIndex, lines, limit);
            },
            Weak(m_owner,
                 [this, lines, limit, onInitializeItem](const EndlessScrollUI::OnInitializeItemData& data) {
                     FillRow(data.mWrapIndex, data.mRealIndex, lines, limit, onInitializeItem);
                 }),
            onCompleted);
    }
    void Clear(const Action<>& onComplete = {}) {
        mList.clear();
        mScrollUI.Clear(onComplete);
    }
    /// The real number of items, and the strip's limit for them: never below 2 with `SetLimitSafe`, and
    /// raised to 2 by the strip with `SetLimit`.
    void SetLimitSafe(int limit) {
        mRealLimit = limit;
        mScrollUI.SetLimit(std::max(2, limit));
    }
    void SetLimit(int limit) {
        mRealLimit = limit;
        mScrollUI.SetLimit(limit);
    }
    void SetRangeLimit(int limit) { mScrollUI.SetRangeLimit(limit); }
    /// Back to the start, with every cell bound again.
    void ResetPosition() override { mScrollUI.ResetPosition(); }
    void ResetPositionAndMomentum() {
        ResetPosition();
        ResetCurrentMomentum();
    }
    void SetIsResetClip(bool isResetClip) { mScrollUI.SetIsResetClip(isResetClip); }
    /// Moves on by so many rows from where the list stands, as the strip bounds it.
    void MoveRelativeYFromIndex(int index) { mScrollUI.MoveRelativeYFromIndex(index); }
    void MoveRelative(Vec2 offset) { mScrollUI.MoveRelative(offset); }
    void MoveRelativeX(float x) { mScrollUI.MoveRelativeX(x); }
    void MoveRelativeY(float y) { mScrollUI.MoveRelativeY(y); }
    void MoveAbsolute(Vec2 offset) { mScrollUI.MoveAbsolute(offset); }
    void MoveAbsoluteX(float x) { mScrollUI.MoveAbsoluteX(x); }
    void MoveAbsoluteY(float y) { mScrollUI.MoveAbsoluteY(y); }
    void ResetCurrentMomentum() { mScrollUI.ResetCurrentMomentum(); }
    void Scroll(float delta) override { mScrollUI.Scroll(delta); }
    void SetClipOffsetX(float x) { mScrollUI.SetClipOffsetX(x); }
    /// Where the strip found its view at first.
    float DefaultClipOffsetX() const { return mScrollUI.DefaultClipOffsetX; }
    float DefaultPositionY() const { return mScrollUI.DefaultPositionY; }
    float DefaultClipOffsetY() const { return mScrollUI.DefaultClipOffsetY; }
    float DefaultClipCenterY() const { return mScrollUI.DefaultClipCenterY; }

    /// Cells to a row.
    int Lines() const { return mLines; }
    /// The size of the pool of rows.
    int ItemCount() const { return mScrollUI.Count(); }
    /// The rows of data.
    int Limit() const { return mScrollUI.Limit(); }

    bool IsEnable() { return mScrollUI.IsEnable(); }
    /// Whether the player can scroll.
    void SetEnabled(bool enabled) { mScrollUI.SetEnabled(enabled); }
    /// Scrolling only for a count of at least the row pool less one. A list whose rows all fit keeps it on
    /// to no effect: its view cannot be dragged and its bar stays hidden.
    void SetEnabled(int limit) { SetEnabled(limit >= ItemCount() - 1); }
    void SetAlpha(float alpha) override { mScrollUI.SetAlpha(alpha); }
    /// Shows or hides the strip's object.
    void SetActive(bool isActive) override { mScrollUI.SetActive(isActive); }
    Ref<ScrollView> UIScrollView() const { return mScrollUI.UIScrollView(); }
    Ref<WrapContent> UIWrapContent() const { return mScrollUI.UIWrapContent(); }

    /// The cells found as the rows were built, in that order; inactive ones too.
    const kelm::List<Ref<T>>& List() const { return mList; }

private:
    /// The cell in slot `slot` (from 0) of a row: with one to a row the row object's own, else the one on the
    /// row's child named by the slot's number from 1 in four digits. Empty where the row has no such cell.
    static Ref<T> CellOf(const Ref<SceneObject>& row, int lines, int slot) {
        if (lines == 1) return row->GetComponent<T>();
        return FindInterface<T>(row, ZeroFill(slot + 1, 4));
    }

    void BuildRow(const Ref<SceneObject>& row, int poolIndex, int lines, int limit) {
        for (int slot = 0; slot < lines; ++slot) {
            const Ref<T> cell = CellOf(row, lines, slot);
            if (!cell) continue;
            mList.push_back(cell);
            const int index = poolIndex * lines + slot;
            cell->SetIndex(index);
            cell->SetActive(index < limit);
            if (index >= limit) continue;
            if (index < mRealLimit || mRealLimit >= limit) {
                cell->SetAlpha(1);
                continue;
            }
            // The placeholder ends its row. The cells after it are left out of the list: they hid themselves
            // when they were set up.
            cell->SetAlpha(0);
            return;
        }
    }

    void FillRow(int poolIndex, int row, int lines, int limit, const OnInitializeItem& onInitializeItem) {
        for (int column = 0; column < lines; ++column) {
            // A row that ended at a placeholder left fewer cells, so those of later rows moved up; all of
            // them lie past the items, and are hidden whichever they are.
            const int at = poolIndex * lines + column;
            if (at >= mList.Count()) continue;
            const Ref<T> cell = mList[at];
            const int index = row * lines + column;
            cell->SetIndex(index);
            cell->SetActive(index < limit);
            if (index >= limit) continue;
            if (index >= mRealLimit && mRealLimit < limit) {
                cell->SetAlpha(0);
                return;
            }
            cell->SetAlpha(1);
            if (onInitializeItem) onInitializeItem({cell, index});
            // An index that the predicate refuses keeps its cell shown and indexed, but the cell is not
            // bound.
            if (mInitializedItem && All(mCanInitializeItem, index)) mInitializedItem({cell, index});
        }
    }

    EndlessScrollUI mScrollUI;
    int mLines = 1;
    kelm::List<Ref<T>> mList;
    /// The component that holds this list.
    Component* m_owner = nullptr;
    /// The number of items; the strip's limit is at least 2 even for fewer.
    int mRealLimit = 0;

    KELM_FIELDS(mScrollUI, mLines)
};

/// Shows two arrows while the scroll view above has more towards its start or its end. After `CalcSize` a
/// list that fits with 20 units to spare shows neither.
class UIScrollBounds : public CachableBehaviour {
public:
    void SetIsArrowActive(bool isActive) { m_isArrowActive = isActive; }
    /// Sizes the widget on this object to the whole list, from the item count and size of the wrap content
    /// here, gives the scroll view its bar along the list (the one that it has, or one added here), and takes
    /// the visible length from the view's clip region. Nothing without the view or the wrap content.
    void CalcSize();

private:
    void OnCreate() override;
    void OnUpdate() override;

    OptionalRef<SceneObject> mLeftArrow;
    OptionalRef<SceneObject> mRightArrow;
    /// The share of the range at either end that counts as the end.
    float m_epsilon = 0;
    /// Found when created: the view on this object or above, the wrap content on this object, and the view's
    /// bar along its movement.
    Ref<ScrollView> m_scrollViewUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<ScrollBar> m_scrollBarUI;
    /// On this object, standing for the whole list once sized.
    Ref<Widget> m_widgetUI;
    /// In design units, along the movement.
    int m_widgetSize = 0;
    int m_scrollViewSize = 0;
    bool m_isArrowActive = false;

    KELM_FIELDS(mLeftArrow, mRightArrow, m_epsilon)
};

} // namespace kelm
