/*
 * Builds a card's sphere board from the layout plan and keeps panel states, scrolling and zoom in
 * step. Init replaces the cells, applies the opened panels, sets the scroll range, brings the
 * furthest opened panel into view and then works out the arrow thresholds. The order matters: the
 * focus needs the panels' states, and the thresholds need the cells where the focus left them.
 * Afterwards a tap travels from a panel's button through its mReleased to the board's
 * mReleasedPanelUI, and the update compares the clip offset with the thresholds to switch the
 * arrows.
 */
#include "cards/idol_sphere/sphere_board_ui.h"

#include "cards/idol_sphere/release_conditions.h"
#include "core/names/common_atlas.h"
#include "core/names/produce_atlas.h"
#include "core/sequence.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/effects/loop_effects.h"
#include "ui/effects/motion_effects.h"
#include "ui/layout/screen_size.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_panel_data.h"

namespace kelm::idol_sphere {

KELM_COMPONENT(SphereRouteUI)
KELM_COMPONENT(SpherePanelUI)
KELM_COMPONENT(SphereBoardUI)

void SphereRouteUI::SetIsOn(bool isOn) {
    m_spriteUI->SetSpriteName(isOn ? ProduceAtlas::sphereroad_on : ProduceAtlas::sphereroad_off);
}

void SpherePanelUI::OnCreate() {
    // The lambda reads mReleased at the time of the tap, so the board can set it after the panel
    // is created.
    m_panelButtonUI->mReleased = Weak(this, [this] { mReleased(); });
}

void SpherePanelUI::SetDisp(bool isFirst, u32 panelId, u32 parentPid, u32 sphereId,
                            const Ref<SphereRouteUI>& route, int offsetX, int offsetY,
                            const Ptr<CardData>& card) {
    m_mst = SpherePanelExtensions::FindAtPanelIdAndSphereId(SpherePanelTable::List(), panelId, sphereId);
    m_validBaseUI->SetActive(bool(m_mst));
    m_invalidBaseUI->SetActive(!m_mst);
    // Returning here leaves the id, the parent and the grid place as they were, 0 in a new cell,
    // so FindAtPanelId does not find the cell under this panel's id.
    if (!m_mst) {
        m_warningLabelUI->SetText(
            Format("panelId: {0}\nsphereId: {1}\nhas no\nsphere_panel\nrow", panelId, sphereId));
        return;
    }
    m_isFirst = isFirst;
    m_panelId = panelId;
    m_parentPid = parentPid;
    m_panelOffsetX = offsetX;
    m_panelOffsetY = offsetY;
    m_route = route;
    m_releaseLevelBaseUI->SetActive(m_mst->ReleaseLevel() != 0);
    m_releaseLevelLabelUI->SetText(SYSTEM_TEXT_ID::IDOL_SPHERE_NEED_LEVEL_BALLOON, m_mst->ReleaseLevel());
    m_panelFaceUI->SetDisp(card, *m_mst);
    m_numberLabelUI->SetText(m_mst->PanelId());
    // Comes after the label's text is set, since the balloon is sized from the text as printed.
    m_releaseLevelBaseUI->SetWidth(m_releaseLevelLabelUI->PrintedSize().x +
                                   static_cast<float>(m_releaseLevelBaseWidthOffset));
}

void SpherePanelUI::SetReleaseDisp(bool canRelease, bool isReleased, bool isPulse, bool isTutorial) {
    m_canRelease = canRelease;
    m_isReleased = isReleased;
    m_baseSpriteUI->SetSpriteName(canRelease ? ProduceAtlas::sphereicon_base_red
                                             : ProduceAtlas::sphereicon_base);
    // Grey is for panels still out of reach; an opened panel keeps its colours and is marked by
    // the get icon instead.
    m_grayOutUI->SetGrayOutInChildren(!isReleased && !canRelease);
    m_getIconUI->SetActive(isReleased);
    const bool pulses = canRelease && isPulse;
    m_pulseUI->SetIsEnabled(pulses);
    // A pulse can be stopped in mid-beat, so the scale is put back to 1 by hand.
    if (!pulses) m_pulseUI->GetSceneObject()->SetLocalScale(Vec3(1));
    if (m_mst) m_releaseLevelBaseUI->SetActive(m_mst->ReleaseLevel() != 0 && !isReleased);
    if (m_route) m_route->SetIsOn(canRelease || isReleased);
    if (!isTutorial) return;
    // Only the touch goes: on the board grey means that a panel cannot be released yet, and a held panel
    // greyed would read as that.
    const bool isTarget = IsFirst() && !isReleased;
    m_panelButtonUI->SetColliderEnabled(isTarget);
    m_panelButtonUI->SafeGetComponent<Collider>()->SetDragsView(false);
    m_tapIconUI->SetActive(isTarget);
}

void SpherePanelUI::PlayReleaseEffect() {
    // Only plays the icon's scaling; whether the icon is visible is decided in SetReleaseDisp.
    m_getIconScaleUI->Play();
}

void SphereBoardUI::Init(bool isTutorial, u32 sphereId, const Ptr<CardData>& card) {
    const auto arrows = {m_leftScrollArrowUI, m_rightScrollArrowUI, m_bottomScrollArrowUI,
                         m_topScrollArrowUI};
    const auto hideArrows = [&] {
        for (const Ref<UILoopMove>& arrow : arrows) arrow->SetActive(false);
    };
    // Leaves before m_isInit is set, so on a board not yet set up the update does not touch the
    // hidden arrows.
    if (SpherePanelTable::FindAllAtSphereId(sphereId).empty()) return hideArrows();
    m_isTutorial = isTutorial;

    // The clip takes the screen's shape: a taller screen shows more of a tall board.
    const Vec2 laid = m_panelUI->Size();
    // Keeps the laid-out width and takes the height from the screen's ratio. A clip of 1000 by 500
    // on a screen of 2000 by 1500 becomes 750 high, a difference of 250.
    const float height = ScreenSize::Height() / ScreenSize::Width() * laid.x;
    m_heightDifference = height - laid.y;
    // The strip for the left arrow comes off the width, and the centre moves right by half of it
    // so that the right edge stays. With an offset of 40 and a width of 1000, the clip runs from
    // -460 to 500.
    m_panelUI->SetBaseClipRegion({m_leftScrollArrowOffset * 0.5f, 0},
                                 {laid.x - m_leftScrollArrowOffset, height});

    // Destruction waits for the frame's end; detached, the old cells are out of the board's bounds at once.
    for (const Ref<SceneObject>& cell : m_cellList) {
        cell->SetParent(nullptr, false);
        cell->DestroySceneObject();
    }
    m_cellList.clear();
    m_panelList.clear();
    CreateCells(sphereId, card);

    // A sphere whose rows have no root makes no panel, and its board no rows to count.
    m_isHorizontalOnly = true;
    if (!m_panelList.empty()) {
        const auto [minY, maxY] = std::ranges::minmax(m_panelList, {}, &SpherePanelUI::PanelOffsetY);
        // Counts grid rows, those of the routes included, and both ends, hence the 1. Panels at
        // -2, 0 and 2 make 5 rows and scroll sideways only; one more at 4 makes 7 and frees both
        // directions.
        m_isHorizontalOnly = maxY->PanelOffsetY() - minY->PanelOffsetY() + 1 <= HORIZONTAL_SCROLL_PANEL_COUNT;
    }
    UpdateDisp(*card);
    // Measures the cells where they were created; FocusFurthestReleased then moves the range by
    // the same shift as the cells, so this must come first.
    SetScrollRange();
    m_scrollViewUI->SetMovement(m_isHorizontalOnly ? ScrollView::Movement::Horizontal
                                                   : ScrollView::Movement::Unrestricted);
    FocusFurthestReleased();
    CalcArrowThresholds();
    // Where each ends up is the base of its bounce from now on.
    for (const auto& [arrow, shift] : {std::pair(m_bottomScrollArrowUI, -m_heightDifference * 0.5f),
                                       std::pair(m_topScrollArrowUI, m_heightDifference * 0.5f)}) {
        // Each arrow takes half of the added height: with a difference of 250, the bottom one goes
        // down by 125 and the top one up by 125.
        arrow->AddLocalPositionY(shift);
        arrow->defaultPos(arrow->GetLocalPosition());
    }
    hideArrows();

    m_scaleButtonUI->mReleased = Weak(this, [this] { ChengeScale(); });
    UpdateScaleIcon();
    m_isInit = true;
}

void SphereBoardUI::CreateCells(u32 sphereId, const Ptr<CardData>& card) {
    const List<SphereCellPlan> plans = LayoutSphereBoard(IdolSphereTable::FindAllAtSphereId(sphereId));
    // As long as the plan, so that a panel's routeIndex can be used directly. Entries of other
    // kinds stay empty, and a route's entry is filled before its panel asks for it.
    List<Ref<SphereRouteUI>> routes(plans.size());
    for (size_t i = 0; i < plans.size(); ++i) {
        const SphereCellPlan& plan = plans[i];
        Ref<SceneObject> cell;
        switch (plan.kind) {
        case SphereCellPlan::Kind::START: cell = Instantiate(m_startPanelUI, m_panelScaler); break;
        case SphereCellPlan::Kind::ROUTE: {
            routes[i] = Instantiate(m_routePanelUI, m_panelScaler);
            cell = routes[i]->GetSceneObject();
            // Up and down share one quarter turn; the plan's position alone tells them apart.
            cell->SetLocalEulerAngles({0, 0, plan.route == RouteType::RIGHT ? 0.f : 90.f});
            break;
        }
        case SphereCellPlan::Kind::PANEL: {
            const Ref<SpherePanelUI> panel = Instantiate(m_spherePanelUI, m_panelScaler);
            panel->SetDisp(plan.isFirst, plan.panelId, plan.parentPid, sphereId,
                           plan.routeIndex >= 0 ? routes[plan.routeIndex] : nullptr, plan.x, plan.y, card);
            // The glide starts before the tap is reported, and the handler gets the panel's id,
            // not the panel.
            panel->mReleased = Weak(this, [this, target = Ref<SpherePanelUI>(panel)] {
                if (m_isFocusWhenSelectedPanel) FocusBySelectedPanelUI(target);
                mReleasedPanelUI(target->PanelId());
            });
            m_panelList.push_back(panel);
            cell = panel->GetSceneObject();
            break;
        }
        }
        cell->SetActive(true);
        // Positions stay unscaled because the zoom sits on the parent, m_panelScaler. Code that
        // needs distances in the view multiplies them by m_scale.
        cell->SetLocalPosition({plan.x * m_panelSize.x, plan.y * m_panelSize.y, 0});
        m_cellList.push_back(cell);
    }
}

void SphereBoardUI::UpdateDisp(const CardData& card) {
    const PtrList<PanelData> released = MngPanelData::FindAllAtCardUniqId(card.UniqId());
    const auto isReleased = [&](u32 id) {
        return Any(released, [=](const Ptr<PanelData>& panel) { return panel->PanelId() == id; });
    };
    for (const Ref<SpherePanelUI>& panel : m_panelList) {
        if (!panel->Mst()) continue;
        const bool opened = isReleased(panel->PanelId());
        // A root, with parent 0, is reachable at once. Any other panel needs a parent that is
        // opened and has a cell on this board; an opened parent that was not drawn does not count.
        const bool reachable =
            !opened && (panel->ParentPanelId() == 0 ||
                        (FindAtPanelId(panel->ParentPanelId()) && isReleased(panel->ParentPanelId())));
        // The conditions are walked only for a reachable panel, and all_of stops at the first
        // unmet one, which keeps the player data read per refresh small.
        const bool isPulse =
            reachable && std::ranges::all_of(IdolSphereTask::CalcConditionList(*panel->Mst(), card),
                                             &ReleaseCondition::IsMeet);
        panel->SetReleaseDisp(reachable, opened, isPulse, m_isTutorial);
    }
}

Ref<SpherePanelUI> SphereBoardUI::FindAtPanelId(u32 panelId) const {
    for (const Ref<SpherePanelUI>& panel : m_panelList)
        if (panel->PanelId() == panelId) return panel;
    return nullptr;
}

bool SphereBoardUI::CanReleasePanelById(u32 panelId) const {
    // Answers from the state that UpdateDisp last applied, so it must run after an opening before
    // this is asked. An id without a cell gives false.
    const Ref<SpherePanelUI> panel = FindAtPanelId(panelId);
    return panel && panel->CanRelease();
}

Ref<SpherePanelUI> SphereBoardUI::TutorialTargetPanelUI() const {
    for (const Ref<SpherePanelUI>& panel : m_panelList)
        if (panel->IsFirst() && !panel->IsReleased()) return panel;
    return nullptr;
}

void SphereBoardUI::FocusBySelectedPanelUI(const Ref<SpherePanelUI>& panel) {
    const Vec3 p = panel->GetSceneObject()->LocalPosition();
    // The view moves opposite to the panel. At scale 0.5 and offset 99, a panel at x 400 gives
    // -200 + 99 = -101. A board that scrolls sideways only stays at height 0.
    const Vec2 target(-p.x * m_scale + m_moveOffsetX, m_isHorizontalOnly ? 0 : -p.y * m_scale);
    m_springPanelUI->SpringTo(target);
}

Rect SphereBoardUI::CellBounds() const {
    Vec2 min(0), max(0);
    for (size_t i = 0; i < m_cellList.size(); ++i) {
        const Vec3 p = m_cellList[i]->LocalPosition();
        // The first cell seeds both corners; starting from 0 would pull the origin into the bounds
        // even when no cell lies there. Without cells the bounds are all 0.
        min = i == 0 ? Vec2(p) : glm::min(min, Vec2(p));
        max = i == 0 ? Vec2(p) : glm::max(max, Vec2(p));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void SphereBoardUI::SetScrollRange() {
    const Rect bounds = CellBounds();
    const float s = m_scale;
    // The range is centred on the scaled cells, then widened by the margin on both sides. Cells
    // from x 0 to 800 at scale 0.5 put its centre at 200 and count for 400 of its width. The width
    // gives up the arrow's strip, and the height gains what the clip gained.
    m_scrollRangeUI->SetLocalPosition(
        {(bounds.x + bounds.width * 0.5f) * s, (bounds.y + bounds.height * 0.5f) * s, 0});
    m_scrollRangeUI->SetSize({bounds.width * s + 2 * m_scrollRangeOffset.x - m_leftScrollArrowOffset,
                              m_heightDifference + bounds.height * s + 2 * m_scrollRangeOffset.y});
}

void SphereBoardUI::FocusFurthestReleased() {
    Ref<SpherePanelUI> furthest;
    int furthestX = 0;
    for (const Ref<SpherePanelUI>& panel : m_panelList) {
        const int x = static_cast<int>(panel->GetSceneObject()->LocalPosition().x);
        // Furthest means furthest right. The comparison is strict, so of several opened panels at
        // the same x the first in the list wins.
        if (panel->IsReleased() && (!furthest || x > furthestX)) {
            furthest = panel;
            furthestX = x;
        }
    }
    // With nothing opened, the board only moves by the offset. With the furthest panel at (400,
    // 120) and offset 99, the shift is (-301, -120), which brings that panel to (99, 0).
    Vec3 shift(m_moveOffsetX, 0, 0);
    if (furthest) {
        shift = -furthest->GetSceneObject()->LocalPosition();
        shift.x += m_moveOffsetX;
        if (m_isHorizontalOnly) shift.y = 0;
    }
    // The cells themselves move, not the clip, and the scroll range goes with them so that it
    // still surrounds them.
    for (const Ref<SceneObject>& cell : m_cellList) cell->AddLocalPosition(shift);
    m_scrollRangeUI->AddLocalPosition(shift);
}

void SphereBoardUI::CalcArrowThresholds() {
    const Rect bounds = CellBounds();
    const float s = m_scale;
    const float ox = m_scrollRangeOffset.x - m_panelSize.x * 0.5f * s;
    // Thresholds are values of the clip offset. With a margin of 300, a step of 100, scale 1, an
    // arrow offset of 40 and cells from -300 to 700, ox is 250, the left threshold -90 and the
    // right one 450. They depend on the scale and the cells' places, so a change of either calls
    // for a new calculation.
    m_leftThreshold = ox + bounds.x * s - m_leftScrollArrowOffset;
    m_rightThreshold = (bounds.x + bounds.width) * s - ox;
    // The vertical thresholds keep their old values here, which does no harm because UpdateArrows
    // tests m_isHorizontalOnly before it reads them.
    if (m_isHorizontalOnly) return;
    const float oy = m_scrollRangeOffset.y - m_panelSize.y * 0.5f * s;
    // A taller clip shows half the difference more at each end, so both vertical thresholds move
    // inwards by that half.
    m_bottomThreshold = oy + bounds.y * s + m_heightDifference * 0.5f;
    m_topThreshold = (bounds.y + bounds.height) * s - oy - m_heightDifference * 0.5f;
}

void SphereBoardUI::ChengeScale() {
    m_isZoomOut = !m_isZoomOut;
    m_scale = m_isZoomOut ? m_zoomOutScale : 1;
    m_panelScaler->SetLocalPosition({0, 0, 0});
    m_panelScaler->SetLocalScale({m_scale, m_scale, 1});
    // Both calculations read m_scale, so they follow its change.
    SetScrollRange();
    CalcArrowThresholds();
    const Vec2 c = m_panelUI->ClipOffset();
    // Keeps the point at m_moveOffsetX where it is in the view. With zoom 0.5 and offset 99, d is
    // 49.5: a clip offset of 200 becomes 100 - 49.5 = 50.5, and zooming in gives (50.5 + 49.5) /
    // 0.5 = 200 again.
    const float z = m_zoomOutScale, d = m_moveOffsetX * (1 - z);
    const Vec2 moved = m_isZoomOut ? Vec2(c.x * z - d, c.y * z) : Vec2((c.x + d) / z, c.y / z);
    m_panelUI->SetClipOffset(moved);
    // The panel's position is the negative of its clip offset; changing one without the other
    // would move the clip window on the screen.
    m_panelUI->SetLocalPosition({-moved.x, -moved.y, 0});
    m_scrollViewUI->UpdateScrollBars();
    // A glide still under way aims at a target worked out for the old scale and would pull the
    // view off its new place.
    m_springPanelUI->Stop();
    UpdateScaleIcon();
}

void SphereBoardUI::UpdateScaleIcon() {
    m_scaleIconUI->SetSpriteName(m_isZoomOut ? CommonAtlas::buttonicon_glass_l
                                             : CommonAtlas::buttonicon_glass_l_minus);
}

void SphereBoardUI::Drag(Vec2 delta) {
    // Successive calls count as one press, so a drag can be fed in small steps.
    if (!m_scrollViewUI->IsPressed()) m_scrollViewUI->Press(true);
    m_scrollViewUI->Drag(delta);
}

void SphereBoardUI::OnUpdate() {
    if (m_isInit) UpdateArrows();
}

void SphereBoardUI::UpdateArrows() {
    const Vec2 c = m_panelUI->ClipOffset();
    // A clip offset above the left threshold means the view has moved right, away from the first
    // cells. Both side arrows show at once when the offset lies between the two thresholds.
    m_leftScrollArrowUI->SetActive(c.x > m_leftThreshold);
    m_rightScrollArrowUI->SetActive(c.x < m_rightThreshold);
    m_bottomScrollArrowUI->SetActive(!m_isHorizontalOnly && c.y > m_bottomThreshold);
    m_topScrollArrowUI->SetActive(!m_isHorizontalOnly && c.y < m_topThreshold);
}

} // namespace kelm::idol_sphere
