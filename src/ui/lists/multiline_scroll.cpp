#include "ui/lists/multiline_scroll.h"

#include "base/error.h"
#include "base/numeric.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"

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
    return widget ? widget->Alpha() : 1;
}

void ScrollItemBehaviour::SetAlpha(float alpha) {
    SafeGetComponent<Widget>()->SetAlpha(alpha);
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
    m_itemCount = limit;
    Strip().SetLimit((limit + Lines() - 1) / Lines());
}

void MultilineScrollUI::Rebuild(int count, const Action<>& onCompleted) {
    Clear();
    SetLimit(count);
    const int rows = (count + Lines() - 1) / Lines();
    const auto collect = [this](const Ref<SceneObject>& row, int) {
        for (const Ref<ScrollItemBehaviour>& cell : CellsOf(row)) {
            m_cells.push_back(cell);
            OnCreated(cell);
        }
    };
    Strip().Create(rows, collect, Weak(this, [this](const Ref<SceneObject>&, int poolIndex, int row) {
                       FillRow(poolIndex, row);
                   }));
    // Rows decide, whatever the number of cells to a row: a list whose rows all fit has nothing to scroll.
    SetIsEnable(rows);
    if (onCompleted) onCompleted();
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

void MultilineScrollUI::FillRow(int poolIndex, int row) {
    for (int column = 0; column < m_lines; ++column) {
        const Ref<ScrollItemBehaviour> cell = m_cells[poolIndex * m_lines + column];
        cell->SetIndex(row * m_lines + column);
        cell->SetActive(cell->Index() < m_itemCount);
        if (cell->Index() < m_itemCount) Bind(cell);
    }
}

void UIScrollBounds::CalcSize() {
    const Ref<ScrollView> view = GetComponentInParent<ScrollView>();
    const Ref<WrapContent> wrap = GetComponent<WrapContent>();
    if (!view || !wrap) return;
    const int min = wrap->MinIndex(), max = wrap->MaxIndex();
    const int count = std::abs(min < 0 ? max - min + 1 : max - min);
    m_widgetSize = count == 0 ? 2 : ToInt(static_cast<float>(count) * wrap->ItemSize());
    const Vec2 clip = view->GetPanel()->LocalRect().Size();
    if (view->GetMovement() == ScrollView::Movement::Vertical) m_scrollViewSize = ToInt(clip.y);
    if (view->GetMovement() == ScrollView::Movement::Horizontal) m_scrollViewSize = ToInt(clip.x);
}

void UIScrollBounds::OnLateUpdate() {
    constexpr int FITTING_SPARE = 20;
    const Ref<ScrollView> view = GetComponentInParent<ScrollView>();
    const bool fits = m_widgetSize && *m_widgetSize <= m_scrollViewSize - FITTING_SPARE;
    const bool scrolls =
        m_isArrowActive && !fits && view && (view->ShouldMoveHorizontally() || view->ShouldMoveVertically());
    const Vec2 amount = scrolls ? view->DragAmount() : Vec2(0);
    SetActiveIfNotNull(m_leftArrow, scrolls && amount.x + amount.y > m_epsilon);
    SetActiveIfNotNull(m_rightArrow, scrolls && amount.x + amount.y < 1 - m_epsilon);
}

} // namespace kelm
