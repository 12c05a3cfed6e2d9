#pragma once

#include "base/enum.h"
#include "base/list.h"
#include "userdata/record.h"

namespace kelm {

struct IdolSphereMst;

namespace idol_sphere {

/// The grid cell of the start, left of the root.
constexpr int START_PANEL_OFFSET_X = 0;
constexpr int START_PANEL_OFFSET_Y = 0;

/// Which way a branch leaves its panel: its first child goes right, the second up, the third down.
KELM_ENUM(RouteType, RIGHT, UP, DOWN);

/// One cell of a board on its grid: x to the right, y upwards, panels two steps apart with a route between.
struct SphereCellPlan {
    KELM_NESTED_ENUM(Kind, START, ROUTE, PANEL);

    Kind kind = Kind::START;
    int x = 0, y = 0;
    RouteType route = RouteType::RIGHT;
    u32 panelId = 0;
    u32 parentPid = 0;
    bool isFirst = false;
    /// For a panel, the index in the plan of the route that leads to it; -1 for none.
    int routeIndex = -1;
};

/// The cells of a board in the order they are made: the start, the route to the root and the root, then each
/// child's route and panel, depth first. A fourth child and later is not drawn, and its own children are laid
/// out from its parent's cell, where they may share a cell with a drawn sibling's subtree. A row that names a
/// panel already on the path from the root as its child is skipped, so a looping table cannot make the board
/// endless. Empty without a root (a row of parent 0).
List<SphereCellPlan> LayoutSphereBoard(const List<Ptr<IdolSphereMst>>& rows);

} // namespace idol_sphere
} // namespace kelm
