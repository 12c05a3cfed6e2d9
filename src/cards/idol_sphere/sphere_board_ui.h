#pragma once

#include "cards/idol_sphere/panel_ui.h"
#include "cards/idol_sphere/sphere_board_layout.h"
#include "core/scene/cachable_behaviour.h"
#include "master/cards/sphere.h"

namespace kelm {

class CardData;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TutorialTapIconUI;
class UIButtonEvent;
class UIGrayOut;
class UILoopMove;
class UILoopScale;
class UIOnceScale;
class Widget;

namespace idol_sphere {

/// The route between two panels of a board.
class SphereRouteUI : public CachableBehaviour {
public:
    void SetIsOn(bool isOn);

private:
    Ref<Sprite> m_spriteUI;
    KELM_FIELDS(m_spriteUI)
};

/// One panel of a board: its face, its number, and whether it is opened, can be opened or is still out of
/// reach. A reachable panel whose conditions are all met pulses.
class SpherePanelUI : public CachableBehaviour {
public:
    Action<> mReleased;

    /// Without a row for the panel, the cell shows a warning instead.
    void SetDisp(bool isFirst, u32 panelId, u32 parentPid, u32 sphereId, const Ref<SphereRouteUI>& route,
                 int offsetX, int offsetY, const Ptr<CardData>& card);
    /// In the tutorial only the root, while it is not opened, takes taps, and no panel drags the board.
    void SetReleaseDisp(bool canRelease, bool isReleased, bool isPulse, bool isTutorial);
    void PlayReleaseEffect();

    bool IsFirst() const { return m_isFirst; }
    u32 PanelId() const { return m_panelId; }
    u32 ParentPanelId() const { return m_parentPid; }
    bool CanRelease() const { return m_canRelease; }
    bool IsReleased() const { return m_isReleased; }
    int PanelOffsetX() const { return m_panelOffsetX; }
    int PanelOffsetY() const { return m_panelOffsetY; }
    const Ptr<SpherePanelMst>& Mst() const { return m_mst; }
    const Ref<SceneObject>& PanelBody() const { return m_panelBodyUI; }
    /// The route that leads here.
    const Ref<SphereRouteUI>& Route() const { return m_route; }

private:
    void OnCreate() override;
    void OnDestroy() override { mReleased = {}; }

    Ref<SceneObject> m_validBaseUI, m_invalidBaseUI;
    Ref<Sprite> m_baseSpriteUI;
    Ref<UIButtonEvent> m_panelButtonUI;
    Ref<SceneObject> m_getIconUI;
    Ref<UIOnceScale> m_getIconScaleUI;
    Ref<Widget> m_releaseLevelBaseUI;
    Ref<Label> m_releaseLevelLabelUI;
    /// Added to the label's width for the balloon's, design units.
    int m_releaseLevelBaseWidthOffset = 0;
    Ref<UIGrayOut> m_grayOutUI;
    Ref<PanelUI> m_panelFaceUI;
    Ref<SceneObject> m_panelBodyUI;
    Ref<TutorialTapIconUI> m_tapIconUI;
    Ref<Label> m_numberLabelUI, m_warningLabelUI;
    Ref<UILoopScale> m_pulseUI;

    bool m_isFirst = false;
    u32 m_panelId = 0, m_parentPid = 0;
    /// The grid cell.
    int m_panelOffsetX = 0, m_panelOffsetY = 0;
    Ptr<SpherePanelMst> m_mst;
    Ref<SphereRouteUI> m_route;
    bool m_canRelease = false, m_isReleased = false;

    KELM_FIELDS(m_validBaseUI, m_invalidBaseUI, m_baseSpriteUI, m_panelButtonUI, m_getIconUI,
                m_getIconScaleUI, m_releaseLevelBaseUI, m_releaseLevelLabelUI, m_releaseLevelBaseWidthOffset,
                m_grayOutUI, m_panelFaceUI, m_panelBodyUI, m_tapIconUI, m_numberLabelUI, m_warningLabelUI,
                m_pulseUI)
};

/// A card's idol sphere as a tree of panels on a grid, in a clipped view that scrolls sideways, or both ways
/// for a tall board, and zooms out. It glides to a tapped panel and to the furthest one opened, and shows an
/// arrow at each edge beyond which more lies. Cells are made once; an opening only applies the states again.
class SphereBoardUI : public CachableBehaviour {
public:
    /// A tap on a panel, with its id.
    Action<u32> mReleasedPanelUI;

    void Init(bool isTutorial, u32 sphereId, const Ptr<CardData>& card);
    /// Applies the opened panels of the card to every cell.
    void UpdateDisp(const CardData& card);
    Ref<SpherePanelUI> FindAtPanelId(u32 panelId) const;
    bool CanReleasePanelById(u32 panelId) const;
    void FocusBySelectedPanelUI(const Ref<SpherePanelUI>& panel);
    /// The root while it is not opened.
    Ref<SpherePanelUI> TutorialTargetPanelUI() const;
    /// Zooms out, or back in, about the focus offset, and shows which the button does next.
    void ChengeScale();

    /// For the benchmark: drags the view as a finger would, and runs the arrows' update.
    void Drag(Vec2 delta);
    void UpdateArrows();
    int CellCount() const { return static_cast<int>(m_cellList.size()); }

private:
    void OnUpdate() override;
    void OnDestroy() override { mReleasedPanelUI = {}; }

    void CreateCells(u32 sphereId, const Ptr<CardData>& card);
    void SetScrollRange();
    void CalcArrowThresholds();
    void FocusFurthestReleased();
    void UpdateScaleIcon();
    /// Smallest and largest local positions of all cells.
    Rect CellBounds() const;

    Ref<SceneObject> m_startPanelUI;
    Ref<SpherePanelUI> m_spherePanelUI;
    Ref<SphereRouteUI> m_routePanelUI;
    /// One grid step, design units.
    Vec2 m_panelSize;
    Ref<Widget> m_scrollRangeUI;
    Vec2 m_scrollRangeOffset;
    Ref<ScrollView> m_scrollViewUI;
    Ref<Panel> m_panelUI;
    /// Glides the view to a target while it springs; the scroll view's own spring.
    Ref<ScrollView> m_springPanelUI;
    Ref<UILoopMove> m_leftScrollArrowUI, m_rightScrollArrowUI, m_bottomScrollArrowUI, m_topScrollArrowUI;
    bool m_isFocusWhenSelectedPanel = true;
    /// Where a focused panel comes to rest, design units from the view's left.
    float m_moveOffsetX = 99;
    float m_leftScrollArrowOffset = 0;
    Ref<SceneObject> m_panelScaler;
    Ref<UIButtonEvent> m_scaleButtonUI;
    Ref<Sprite> m_scaleIconUI;
    float m_zoomOutScale = 0.5f;

    static constexpr int HORIZONTAL_SCROLL_PANEL_COUNT = 5;
    /// The grid cell of the start.
    static constexpr int START_PANEL_OFFSET_X = idol_sphere::START_PANEL_OFFSET_X;
    static constexpr int START_PANEL_OFFSET_Y = idol_sphere::START_PANEL_OFFSET_Y;
    List<Ref<SpherePanelUI>> m_panelList;
    List<Ref<SceneObject>> m_cellList;
    bool m_isHorizontalOnly = true;
    float m_leftThreshold = 0, m_rightThreshold = 0, m_bottomThreshold = 0, m_topThreshold = 0;
    /// How much taller the clip is on this screen than laid out.
    float m_heightDifference = 0;
    float m_scale = 1;
    bool m_isZoomOut = false;
    bool m_isTutorial = false;
    bool m_isInit = false;

    KELM_FIELDS(m_startPanelUI, m_spherePanelUI, m_routePanelUI, m_panelSize, m_scrollRangeUI,
                m_scrollRangeOffset, m_scrollViewUI, m_panelUI, m_springPanelUI, m_leftScrollArrowUI,
                m_rightScrollArrowUI, m_bottomScrollArrowUI, m_topScrollArrowUI, m_isFocusWhenSelectedPanel,
                m_moveOffsetX, m_leftScrollArrowOffset, m_panelScaler, m_scaleButtonUI, m_scaleIconUI,
                m_zoomOutScale)
};

} // namespace idol_sphere
} // namespace kelm
