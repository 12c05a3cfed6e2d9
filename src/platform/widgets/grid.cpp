/*
 * Counts the children that take a cell, places them in child order around the pivot, and does both
 * again in a late update once the count differs.
 */
#include "platform/widgets/grid.h"

#include "platform/widgets/hierarchy.h"

namespace kelm {

KELM_COMPONENT(Grid)

int Grid::CountChildren() const {
    int count = 0;
    ForEachChild(OwnObject(), [&](const SceneObject& child) { count += Takes(child); });
    return count;
}

void Grid::Reposition() {
    m_arranged = CountChildren();
    Arrange();
    OnRepositioned();
}

void Grid::Arrange() {
    if (m_arranged == 0) return;

    const int perLine = m_maxPerLine > 0 ? std::min(m_maxPerLine, m_arranged) : m_arranged;
    const auto place = [&](int along, int line) {
        return (m_arrangement == Arrangement::Horizontal ? Vec2(along, -line) : Vec2(line, -along)) * m_cell;
    };
    const Vec2 fraction = PivotFraction(m_pivot);
    // Five children, three to a horizontal line, with cells of 100: the far corner cell is at
    // (200, -100), and a Center pivot makes the origin (-100, 50).
    const Vec2 origin = -place(perLine - 1, (m_arranged - 1) / perLine) * Vec2(fraction.x, 1 - fraction.y);
    int index = 0;
    ForEachChild(OwnObject(), [&](SceneObject& child) {
        if (!Takes(child)) return;
        child.SetLocalPosition(origin + place(index % perLine, index / perLine));
        ++index;
    });
}

void Grid::OnLateUpdate() {
    if (CountChildren() != m_arranged) Reposition();
}

} // namespace kelm
