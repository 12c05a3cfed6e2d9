#pragma once

#include "base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/geometry.h"

namespace kelm {

/// Lines its children up in cells, rightwards and downwards. It does so by itself before they are first
/// drawn, and again whenever the number of children to arrange has changed.
class Grid : public Component {
public:
    /// The direction in which a line is filled.
    KELM_NESTED_ENUM(Arrangement, Horizontal, Vertical);

    /// Arranges now.
    void Reposition();
    /// Raised after each arrangement, for whatever is laid out around the grid.
    Event<> OnRepositioned;

    Vec2 CellSize() const { return m_cell; }
    void SetCellSize(Vec2 size) { m_cell = size; }
    void SetArrangement(Arrangement arrangement) { m_arrangement = arrangement; }
    int MaxPerLine() const { return m_maxPerLine; }
    void SetMaxPerLine(int count) { m_maxPerLine = count; }
    void SetPivot(Pivot pivot) { m_pivot = pivot; }

protected:
    void OnBegin() override { Reposition(); }

private:
    void OnLateUpdate() override;
    /// Places the `m_arranged` children that it takes.
    void Arrange();
    bool Takes(const SceneObject& child) const { return !m_hideInactive || child.IsActiveSelf(); }
    int CountChildren() const;

    Arrangement m_arrangement = Arrangement::Horizontal;
    Vec2 m_cell{100, 100};
    /// 0 for one endless line.
    int m_maxPerLine = 0;
    /// Which cell's middle lies at the grid's position: `Center` centres the whole arrangement.
    Pivot m_pivot = Pivot::TopLeft;
    /// Whether inactive children give up their cells.
    bool m_hideInactive = true;
    int m_arranged = -1;

    KELM_FIELDS(m_arrangement, m_cell, m_maxPerLine, m_pivot, m_hideInactive)
};

} // namespace kelm
