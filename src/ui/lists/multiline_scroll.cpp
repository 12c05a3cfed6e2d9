#include "ui/lists/multiline_scroll.h"

#include "base/error.h"
#include "base/numeric.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/wrap_content.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {
namespace {

List<Ref<ScrollItemBehaviour>> CellsOf(const Ref<SceneObject>& row) {
    if (const auto own = row->GetComponent<ScrollItemBehaviour>()) return {own};
    List<Ref<ScrollItemBehaviour>> cells;
    for (const Ref<Transform>& child : row->GetAllChild()) {
        if (const auto cell = child->GetComponent<ScrollItemBehaviour>()) cells.push_back(cell);
    }
    return cells;
}

} // namespace

KELM_COMPONENT(UIScrollBounds)

float ScrollItemBehaviour::Alpha() const {
    const Ref<Widget> widget = GetComponent<Widget>();
    return widget ? widget->Alpha() : 0;
}

void ScrollItemBehaviour::SetAlpha(float alpha) {
    SetAlphaIfNotNull(GetComponent<Widget>(), alpha);
}

EndlessScrollUI& MultilineScrollUI::Strip() {
    m_scrollUI.SetDefaultSceneObject(GetSceneObject());
    return m_scrollUI;
}

int MultilineScrollUI::Lines() {
    if (m_lines > 0) return m_lines;
    const Ref<SceneObject> row = Strip().ScrollItemObj();
    const List<Ref<ScrollItemBehaviour>> cells = CellsOf(row);
    if (cells.empty()) Throw(ErrorKind::Format, "The list {} has no cell in its row", GetRootPath());
    m_lines = static_cast<int>(cells.size());
    if (const Ref<Grid> grid = row->GetComponent<Grid>(); grid && cells.front()->GetSceneObject() != row) {
        for (; m_lines < grid->MaxPerLine(); ++m_lines)
            Instantiate(cells.front(), row)->SetName(cells.front()->Name());
        grid->Reposition();
    }
    return m_lines;
}

void MultilineScrollUI::SetLimit(int limit) {
    m_realLimit = limit;
    Strip().SetLimit(limit);
}

void MultilineScrollUI::SetLimitSafe(int limit) {
    m_realLimit = limit;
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
    Create(Lines(), Limit(), {}, [this, count, &onCompleted] {
        SetIsEnable(count);
        if (onCompleted) onCompleted();
    });
}

void MultilineScrollUI::ClearAndCreate(const Action<>& onCompleted) {
    Clear(Weak(this, [this, onCompleted] { Create(onCompleted); }));
}

void MultilineScrollUI::Create(int lines, int limit, OnInitializeItem onInitializeItem,
                               const Action<>& onCompleted) {
    Lines(); // fills the template's grid first
    const int rows = lines == 1 ? limit : (limit + lines - 1) / lines;
    Strip().Create(
        rows,
        [this, lines, limit](const Ref<SceneObject>& row, int poolIndex) {
            BuildRow(row, poolIndex, lines, limit);
        },
        Weak(this,
             [this, lines, limit, onInitializeItem](const Ref<SceneObject>&, int poolIndex, int row) {
                 FillRow(poolIndex, row, lines, limit, onInitializeItem);
             }),
        onCompleted);
}

void MultilineScrollUI::BuildRow(const Ref<SceneObject>& row, int poolIndex, int lines, int limit) {
    const List<Ref<ScrollItemBehaviour>> cells = CellsOf(row);
    for (int column = 0; column < std::min(lines, cells.Count()); ++column) {
        const Ref<ScrollItemBehaviour>& cell = cells[column];
        m_cells.push_back(cell);
        OnCreated(cell);
        const int index = poolIndex * lines + column;
        cell->SetIndex(index);
        cell->SetActive(index < limit);
        if (index >= limit) continue;
        if (index < m_realLimit || m_realLimit >= limit) {
            cell->SetAlpha(1);
            continue;
        }
        // The placeholder ends its row: the cells after it are left out of the list and never bound, so they
        // are set inactive, or they would show the template and take a tap as the first item.
        cell->SetAlpha(0);
        for (int rest = column + 1; rest < cells.Count(); ++rest) cells[rest]->SetActive(false);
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

void MultilineScrollUI::Clear(const Action<>& onCompleted) {
    m_cells.clear();
    Strip().Clear(onCompleted);
}

void MultilineScrollUI::FillRow(int poolIndex, int row, int lines, int limit,
                                const OnInitializeItem& onInitializeItem) {
    for (int column = 0; column < lines; ++column) {
        // A row that ended at a placeholder left fewer cells, so those of later rows moved up; all of them
        // lie past the items, and are hidden whichever they are.
        const int at = poolIndex * lines + column;
        if (at >= m_cells.Count()) continue;
        const Ref<ScrollItemBehaviour> cell = m_cells[at];
        const int index = row * lines + column;
        cell->SetIndex(index);
        cell->SetActive(index < limit);
        if (index >= limit) continue;
        if (index >= m_realLimit && m_realLimit < limit) {
            cell->SetAlpha(0);
            return;
        }
        cell->SetAlpha(1);
        onInitializeItem({cell, index});
        // An index that the predicate refuses keeps its cell shown and indexed, but the cell is not bound.
        if (!mCanInitializeItem(index)) continue;
        Bind(cell);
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

void UIScrollBounds::OnLateUpdate() {
    constexpr int FITTING_SPARE = 20;
    if (!m_scrollViewUI || !m_wrapContentUI || !m_scrollBarUI) return;
    if (!m_isArrowActive) return;
    const float value = m_scrollBarUI->Value();
    const bool fits = m_widgetSize <= m_scrollViewSize - FITTING_SPARE;
    SetActiveIfNotNull(mLeftArrow, !fits && value > m_epsilon);
    SetActiveIfNotNull(mRightArrow, !fits && value < 1 - m_epsilon);
}

} // namespace kelm
