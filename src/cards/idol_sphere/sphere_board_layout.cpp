/*
 * Turns the parent and child ids of a sphere's rows into a flat list of grid cells.
 * LayoutSphereBoard places the start, the first route and the root, and LayOutChildren then
 * recurses from the root, appending to the one shared list. A route is added before the panel it
 * leads to, because the panel stores the route's index.
 */
#include "cards/idol_sphere/sphere_board_layout.h"

#include "core/sequence.h"
#include "master/cards/sphere.h"

namespace kelm::idol_sphere {

namespace {

using Kind = SphereCellPlan::Kind;

struct Layout {
    const List<Ptr<IdolSphereMst>>& rows;
    List<SphereCellPlan> cells;
    /// The panels from the root down to the one being laid out.
    List<u32> path;

    // Null when no row has the id; LayOutChildren then skips that child and whatever would hang
    // from it.
    Ptr<IdolSphereMst> RowOf(u32 panelId) const {
        const auto found = std::ranges::find_if(
            rows, [=](const Ptr<IdolSphereMst>& row) { return row->PanelId() == panelId; });
        return found == rows.end() ? nullptr : *found;
    }

    int Add(SphereCellPlan cell) {
        cells.push_back(cell);
        return static_cast<int>(cells.size()) - 1;
    }

    void AddPanel(const IdolSphereMst& row, int x, int y, int routeIndex, bool isFirst) {
        Add({.kind = Kind::PANEL,
             .x = x,
             .y = y,
             .panelId = row.PanelId(),
             .parentPid = row.ParentPid(),
             .isFirst = isFirst,
             .routeIndex = routeIndex});
    }

    void LayOutChildren(const IdolSphereMst& parent, int x, int y) {
        path.push_back(parent.PanelId());
        for (size_t i = 0; i < parent.ChildPid().size(); ++i) {
            const Ptr<IdolSphereMst> child = RowOf(parent.ChildPid()[i]);
            // Only ancestors are checked, so a panel named by two separate branches is laid out in
            // both.
            if (!child || Contains(path, child->PanelId())) continue;
            // A cell has three ways out. A fourth child has none: it is not drawn, and its own children
            // branch from this cell.
            if (i > 2) {
                LayOutChildren(*child, x, y);
                continue;
            }
            // The offsets follow the order of RouteType, which the cast of i relies on. From a
            // parent at (2, 0), the second child gets its route at (2, 1) and its panel at (2, 2).
            static constexpr int DX[] = {1, 0, 0}, DY[] = {0, 1, -1};
            const auto route = static_cast<RouteType>(i);
            const int routeIndex = Add({.kind = Kind::ROUTE, .x = x + DX[i], .y = y + DY[i], .route = route});
            AddPanel(*child, x + 2 * DX[i], y + 2 * DY[i], routeIndex, false);
            LayOutChildren(*child, x + 2 * DX[i], y + 2 * DY[i]);
        }
        // Without this, a finished sibling would count as an ancestor of the next one.
        path.pop_back();
    }
};

} // namespace

List<SphereCellPlan> LayoutSphereBoard(const List<Ptr<IdolSphereMst>>& rows) {
    Layout layout{rows, {}, {}};
    const auto root =
        std::ranges::find_if(rows, [](const Ptr<IdolSphereMst>& row) { return row->ParentPid() == 0; });
    if (root == rows.end()) return {};
    constexpr int x = START_PANEL_OFFSET_X, y = START_PANEL_OFFSET_Y;
    layout.Add({.kind = Kind::START, .x = x, .y = y});
    const int routeIndex = layout.Add({.kind = Kind::ROUTE, .x = x + 1, .y = y, .route = RouteType::RIGHT});
    layout.AddPanel(**root, x + 2, y, routeIndex, true);
    layout.LayOutChildren(**root, x + 2, y);
    // A member of a local is not moved from implicitly, so without the move the list would be
    // copied.
    return std::move(layout.cells);
}

} // namespace kelm::idol_sphere
