#pragma once

#include "core/callbacks.h"
#include "core/scene/cachable_behaviour.h"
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

/// A recycling list of cells, `mLines` to a row. The row template is a cell, or has the cells as its
/// children. Cells past the end are inactive. The strip keeps at least two rows of data, so a list of none or
/// one item still has a second cell (and with one item a row of more cells its second): that placeholder
/// stays active but at alpha 0, where it draws nothing and takes no touch, and it is never bound.
class MultilineScrollUI : public CachableBehaviour, public IScrollUI, public IResettablePosition {
public:
    /// A cell, and the index of the item that it shows now.
    struct OnInitializeItemData {
        Ref<ScrollItemBehaviour> mValue;
        int mIndex = 0;
    };
    using OnInitializeItem = Action<OnInitializeItemData>;

    /// Told of every cell that is given an item, as its owner binds it; not for an index that
    /// `mCanInitializeItem` refuses: that cell stays shown with its index, but keeps what it showed.
    OnInitializeItem mInitializedItem;
    /// Every one must take the index; by default one shared predicate that takes every index.
    Predicates<int> mCanInitializeItem{TakesEveryIndex()};

    /// Rebuilds the list for so many items, at its start; whether it scrolls follows the count
    /// (`SetIsEnable`). `onCompleted` runs inside the call.
    void ClearAndCreate2(int count, const Action<>& onCompleted = {});
    void ClearAndCreate(int limit, const Action<>& onCompleted = {}) { ClearAndCreate2(limit, onCompleted); }
    /// Builds again as `Create` does, without touching the limits.
    void ClearAndCreate(const Action<>& onCompleted = {});
    /// Builds with the template's cells to a row, the strip's limit and no item callback.
    void Create(const Action<>& onCompleted = {}) { Create(Lines(), Limit(), {}, onCompleted); }
    /// Builds the rows for `limit` items, `lines` to a row; `onInitializeItem` hears of each cell that is
    /// given one of the real items, before `Bind`. Call `Clear` first where there are rows already.
    void Create(int lines, int limit, OnInitializeItem onInitializeItem, const Action<>& onCompleted = {});
    void Clear(const Action<>& onCompleted = {});
    /// The real number of items, and the strip's limit for them: never below 2 with `SetLimitSafe`, and
    /// raised to 2 by the strip with `SetLimit`.
    void SetLimit(int limit);
    void SetLimitSafe(int limit);
    void SetRangeLimit(int limit) { Strip().SetRangeLimit(limit); }
    /// Back to the start, with every cell bound again.
    void ResetPosition() override { Strip().ResetPosition(); }
    void ResetPositionAndMomentum() {
        ResetPosition();
        ResetCurrentMomentum();
    }
    void SetIsResetClip(bool isResetClip) { Strip().SetIsResetClip(isResetClip); }
    /// Moves on by so many rows from where the list stands, as the strip bounds it.
    void MoveRelativeYFromIndex(int index) { Strip().MoveRelativeYFromIndex(index); }
    void MoveRelative(Vec2 offset) { Strip().MoveRelative(offset); }
    void MoveRelativeX(float x) { Strip().MoveRelativeX(x); }
    void MoveRelativeY(float y) { Strip().MoveRelativeY(y); }
    void MoveAbsolute(Vec2 offset) { Strip().MoveAbsolute(offset); }
    void MoveAbsoluteX(float x) { Strip().MoveAbsoluteX(x); }
    void MoveAbsoluteY(float y) { Strip().MoveAbsoluteY(y); }
    void ResetCurrentMomentum() { Strip().ResetCurrentMomentum(); }
    void Scroll(float delta) override { Strip().Scroll(delta); }
    void SetClipOffsetX(float x) { Strip().SetClipOffsetX(x); }
    /// Where the strip found its view at first.
    float DefaultClipOffsetX() { return Strip().DefaultClipOffsetX; }
    float DefaultPositionY() { return Strip().DefaultPositionY; }
    float DefaultClipOffsetY() { return Strip().DefaultClipOffsetY; }
    float DefaultClipCenterY() { return Strip().DefaultClipCenterY; }
    /// `MoveRelativeYFromIndex` once the list has settled at the end of the frame, hidden until then; a row
    /// of 0 or less leaves the list as it is.
    void ShowFromIndex(int row);
    /// The same, moving one row at a time `steps` times, so that no cap on one move applies to the whole.
    void ShowAfterStepping(int steps);

    /// Cells to a row.
    int Lines() const { return mLines; }
    /// The size of the pool of rows.
    int ItemCount() { return Strip().Count(); }
    /// The rows of data.
    int Limit() { return Strip().Limit(); }

    bool IsEnable() { return Strip().IsEnable(); }
    /// Whether the player can scroll. (`SetEnabled` is the component's own.)
    void SetIsEnable(bool isEnable) { Strip().SetEnabled(isEnable); }
    /// Scrolling only for a count of at least the row pool less one. A list whose rows all fit keeps it on
    /// to no effect: its view cannot be dragged and its bar stays hidden.
    void SetIsEnable(int limit) { SetIsEnable(limit >= ItemCount() - 1); }
    void SetAlpha(float alpha) override { Strip().SetAlpha(alpha); }
    /// Shows or hides the strip's object.
    void SetActive(bool isActive) override { Strip().SetActive(isActive); }
    Ref<ScrollView> UIScrollView() { return Strip().UIScrollView(); }
    Ref<WrapContent> UIWrapContent() { return Strip().UIWrapContent(); }

    /// The cells found as the rows were built, in that order; inactive ones too.
    const kelm::List<Ref<ScrollItemBehaviour>>& List() const { return mList; }

protected:
    /// A cell has joined the pool, before its first `Bind`: the place for what stays with it however often it
    /// is bound again.
    virtual void OnCreated(const Ref<ScrollItemBehaviour>& /*cell*/) {}

private:
    static const Func<bool(int)>& TakesEveryIndex();
    EndlessScrollUI& Strip();
    void BuildRow(const Ref<SceneObject>& row, int poolIndex, int lines, int limit);
    void FillRow(int poolIndex, int row, int lines, int limit, const OnInitializeItem& onInitializeItem);

    EndlessScrollUI mScrollUI;
    /// Cells to a row: on the row object itself, or its child, with 1; else on its children "0001" upwards.
    int mLines = 1;
    kelm::List<Ref<ScrollItemBehaviour>> mList;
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
