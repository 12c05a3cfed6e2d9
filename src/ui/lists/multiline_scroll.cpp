#include "ui/lists/multiline_scroll.h"

#include "base/numeric.h"
#include "core/format.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/wrap_content.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {
namespace {

/// The cell in slot `slot` (from 0) of a row: the row's first cell when a row has one, else the cell on the
/// row's child named by the slot's number from 1 in four digits. Empty where the row has no such cell.
Ref<ScrollItemBehaviour> CellOf(const Ref<SceneObject>& row, int lines, int slot) {
    if (lines == 1) return row->GetComponentInChildren<ScrollItemBehaviour>(true);
    const Ref<SceneObject> child = row->FindSceneObject(ZeroFill(slot + 1, 4));
    return child ? child->GetComponent<ScrollItemBehaviour>() : nullptr;
}

} // namespace

KELM_COMPONENT(UIScrollBounds)

void ScrollItemBehaviour::Init() {
    if (std::exchange(m_isInited, true)) return;
    if (m_parentUI) return;
    m_parentUI = GetComponent<Widget>();
    CachableBehaviour::SetActive(false);
}

void ScrollItemBehaviour::OnCreate() {
    Init();
    OnCreateCell();
}

float ScrollItemBehaviour::Alpha() {
    Init();
    const Ref<Widget> widget = m_parentUI;
    return widget ? widget->Alpha() : 0;
}

void ScrollItemBehaviour::SetAlpha(float alpha) {
    Init();
    SetAlphaIfNotNull(m_parentUI, alpha);
}

void ScrollItemBehaviour::SetActive(bool isActive) {
    Init();
    CachableBehaviour::SetActive(isActive);
}

void ScrollItemBehaviour::SetIsValid(bool isValid) {
    Init();
    SetAlpha(isValid ? 1 : 0);
}

EndlessScrollUI& MultilineScrollUI::Strip() {
    mScrollUI.SetDefaultSceneObject(GetSceneObject());
    return mScrollUI;
}

void MultilineScrollUI::SetLimit(int limit) {
    mRealLimit = limit;
    Strip().SetLimit(limit);
}

void MultilineScrollUI::SetLimitSafe(int limit) {
    mRealLimit = limit;
    Strip().SetLimit(std::max(2, limit));
}

const Func<bool(int)>& MultilineScrollUI::TakesEveryIndex() {
    static const Func<bool(int)> takes = [](int) { return true; };
    return takes;
}

void MultilineScrollUI::ClearAndCreate2(int count, const Action<>& onCompleted) {
    SetIsEnable(true);
    SetLimitSafe(count);
    Clear();
    Create(Lines(), Limit(), {}, Weak(this, [this, count, onCompleted] {
               SetIsEnable(count);
               if (onCompleted) onCompleted();
           }));
}

void MultilineScrollUI::ClearAndCreate(const Action<>& onCompleted) {
    Clear(Weak(this, [this, onCompleted] { Create(onCompleted); }));
}

void MultilineScrollUI::Create(int lines, int limit, OnInitializeItem onInitializeItem,
                               const Action<>& onCompleted) {
    const int rows = lines == 1 ? limit : (limit + lines - 1) / lines;
    Strip().Create(
        rows,
        [this, lines, limit](const EndlessScrollUI::OnCreateData& data) {
            BuildRow(data.mSceneObject, data.mIndex, lines, limit);
        },
        Weak(this,
             [this, lines, limit, onInitializeItem](const EndlessScrollUI::OnInitializeItemData& data) {
                 FillRow(data.mWrapIndex, data.mRealIndex, lines, limit, onInitializeItem);
             }),
        onCompleted);
}

void MultilineScrollUI::BuildRow(const Ref<SceneObject>& row, int poolIndex, int lines, int limit) {
    for (int slot = 0; slot < lines; ++slot) {
        const Ref<ScrollItemBehaviour> cell = CellOf(row, lines, slot);
        if (!cell) continue;
        mList.push_back(cell);
        OnCreated(cell);
        const int index = poolIndex * lines + slot;
        cell->SetIndex(index);
        cell->SetActive(index < limit);
        if (index >= limit) continue;
        if (index < mRealLimit || mRealLimit >= limit) {
            cell->SetAlpha(1);
            continue;
        }
        // The placeholder ends its row. The cells after it are left out of the list: they hid themselves when
        // they were set up.
        cell->SetAlpha(0);
        return;
    }
}

void MultilineScrollUI::ShowFromIndex(int row) {
    if (row <= 0) return;
    SetAlpha(0);
    CallWaitForEndOfFrame(Weak(this, [this, row] {
        MoveRelativeYFromIndex(row);
        SetAlpha(1);
    }));
}

void MultilineScrollUI::ShowAfterStepping(int steps) {
    if (steps <= 0) return;
    SetAlpha(0);
    CallWaitForEndOfFrame(Weak(this, [this, steps] {
        for (int step = 0; step < steps; ++step) MoveRelativeYFromIndex(1);
        SetAlpha(1);
    }));
}

void MultilineScrollUI::Clear(const Action<>& onCompleted) {
    mList.clear();
    Strip().Clear(onCompleted);
}

void MultilineScrollUI::FillRow(int poolIndex, int row, int lines, int limit,
                                const OnInitializeItem& onInitializeItem) {
    for (int column = 0; column < lines; ++column) {
        // A row that ended at a placeholder left fewer cells, so those of later rows moved up; all of them
        // lie past the items, and are hidden whichever they are.
        const int at = poolIndex * lines + column;
        if (at >= mList.Count()) continue;
        const Ref<ScrollItemBehaviour> cell = mList[at];
        const int index = row * lines + column;
        cell->SetIndex(index);
        cell->SetActive(index < limit);
        if (index >= limit) continue;
        if (index >= mRealLimit && mRealLimit < limit) {
            cell->SetAlpha(0);
            return;
        }
        cell->SetAlpha(1);
        onInitializeItem({cell, index});
        // An index that the predicate refuses keeps its cell shown and indexed, but the cell is not bound.
        if (!All(mCanInitializeItem, index)) continue;
        mInitializedItem({cell, index});
    }
}

void UIScrollBounds::OnCreate() {
    m_scrollViewUI = GetComponentInParent<ScrollView>();
    m_wrapContentUI = GetComponent<WrapContent>();
    if (m_scrollViewUI) m_scrollBarUI = m_scrollViewUI->GetScrollBar();
    SetActiveIfNotNull(mLeftArrow, false);
    SetActiveIfNotNull(mRightArrow, false);
}

void UIScrollBounds::CalcSize() {
    const Ref<ScrollView> view = m_scrollViewUI;
    const Ref<WrapContent> wrap = m_wrapContentUI;
    if (!view || !wrap) return;
    // A vertical range counts its rows downwards from 0, so both of its ends are rows.
    const int min = wrap->MinIndex(), max = wrap->MaxIndex();
    const int count = std::abs(min < 0 ? max - min + 1 : max - min);
    m_widgetUI = SafeGetComponent<Widget>();
    m_widgetSize = count == 0 ? 2 : ToInt(static_cast<float>(count) * wrap->ItemSize());
    if (!m_scrollBarUI) m_scrollBarUI = m_widgetUI->SafeGetComponent<ScrollBar>();
    const Vec2 clip = view->GetPanel()->LocalRect().Size();
    switch (view->GetMovement()) {
    case ScrollView::Movement::Vertical: {
        const float x = m_widgetUI->GetLocalPositionX();
        view->SetVerticalScrollBar(m_scrollBarUI);
        m_widgetUI->SetPivot(Pivot::Top);
        m_widgetUI->SetHeight(static_cast<float>(m_widgetSize));
        m_scrollViewSize = ToInt(std::trunc(clip.y));
        m_widgetUI->SetLocalPositionX(x);
        break;
    }
    case ScrollView::Movement::Horizontal:
        view->SetHorizontalScrollBar(m_scrollBarUI);
        m_widgetUI->SetPivot(Pivot::Left);
        m_widgetUI->SetWidth(static_cast<float>(m_widgetSize));
        m_scrollViewSize = ToInt(std::trunc(clip.x));
        break;
    case ScrollView::Movement::Unrestricted: break;
    }
}

void UIScrollBounds::OnUpdate() {
    constexpr int FITTING_SPARE = 20;
    if (!m_scrollViewUI || !m_wrapContentUI || !m_scrollBarUI) return;
    if (!m_isArrowActive) return;
    const float value = m_scrollBarUI->Value();
    const bool fits = m_widgetSize <= m_scrollViewSize - FITTING_SPARE;
    SetActiveIfNotNull(mLeftArrow, !fits && value > m_epsilon);
    SetActiveIfNotNull(mRightArrow, !fits && value < 1 - m_epsilon);
}

} // namespace kelm
