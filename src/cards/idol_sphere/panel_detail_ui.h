#pragma once

#include "cards/idol_sphere/panel_ui.h"
#include "cards/idol_sphere/release_conditions.h"
#include "core/enums/param_type.h"
#include "ui/layout/layout_helpers.h"

#include <array>

namespace kelm {

class CardData;
struct ItemMst;
class Label;
class Sprite;
class TutorialHighlightUI;
class TutorialTapIconUI;
class UIButtonEvent;
class UIDialog;
class UIGrayOut;
class UIItemIcon;

namespace idol_sphere {

/// A condition that the panel needs, ticked once met.
class ReleaseConditionUI : public CachableBehaviour {
public:
    void SetDisp(const ReleaseCondition* condition);

private:
    Ref<Sprite> m_baseUI;
    Ref<Label> m_nameLabelUI;
    Ref<SceneObject> m_clearIconUI;
    Ref<Label> m_remainLabelUI;
    KELM_FIELDS(m_baseUI, m_nameLabelUI, m_clearIconUI, m_remainLabelUI)
};

/// An item that the panel uses up: owned against needed.
class NeedItemUI : public CachableBehaviour {
public:
    void SetActive(bool isActive);
    void SetDisp(const Ptr<ItemMst>& item, u32 need);
    void SetReleasedOrHold(Action<> onTapped);

private:
    Ref<Sprite> m_baseUI;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_countLabelUI;
    KELM_FIELDS(m_baseUI, m_itemIconUI, m_countLabelUI)
};

/// The stars of one kind that the panel uses up.
class NeedStarUI : public CachableBehaviour {
public:
    void SetDisp(const SpherePanelMst& panel, PARAM_TYPE type);

private:
    Ref<Sprite> m_baseUI;
    Ref<Label> m_countLabelUI;
    KELM_FIELDS(m_baseUI, m_countLabelUI)
};

/// What a panel gives, costs and needs, with its release button; arrows page through the board's panels in
/// the table's order.
class PanelDetailUI : public CachableBehaviour {
public:
    /// The kinds of panel whose skill has a detail to open.
    static constexpr std::array<PANEL_TYPE, 5> DETAIL_PANEL_TYPE_LIST{
        PANEL_TYPE::SKILL_GET, PANEL_TYPE::SKILL_LEVEL_UP, PANEL_TYPE::CENTER_SKILL_GET,
        PANEL_TYPE::CENTER_SKILL_LEVEL_UP, PANEL_TYPE::MASTER_SKILL_GET};

    /// Release pressed, with the panel shown.
    Action<Ptr<SpherePanelMst>> mReleasedReleaseButtonUI;
    /// Paged to another panel.
    Action<Ptr<SpherePanelMst>> mReleasedArrowButtonUI;

    void Open(bool isTutorial, const Ptr<CardData>& card, u32 panelId, Action<> onOpened = {});
    void Close(Action<> onClosed = {});
    /// Shows the panel again, as the card is now.
    void UpdateDisp() { SetDisp(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Once per dialog: at its creation, or at an opening that comes first.
    void CreateRows();
    void SetDisp();
    void Page(int offset);
    void OpenSkillDetail() const;

    Ref<UIDialog> m_uiDialog;
    /// Behind the dialog; a tap on it closes the dialog outside the tutorial.
    Ref<UIButtonEvent> m_fadeUI;
    Ref<UIButtonEvent> m_closeButtonUI, m_skillDetailButtonUI;
    Ref<PanelUI> m_panelFaceUI;
    Ref<Label> m_infoLabelUI;
    ContainerUI m_releaseConditionContainer;
    int m_releaseConditionUICount = 4;
    Ref<SceneObject> m_conditionEmptyUI;
    Ref<NeedStarUI> m_vocalStarUI, m_danceStarUI, m_styleStarUI;
    ContainerUI m_needItemContainer;
    int m_needItemUICount = 2;
    Ref<Label> m_coinLabelUI;
    Ref<UIButtonEvent> m_releaseButtonUI;
    Ref<UIGrayOut> m_releaseGrayOutUI;
    Ref<TutorialTapIconUI> m_releaseTapIconUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;

    List<Ref<ReleaseConditionUI>> m_conditionRows;
    List<Ref<NeedItemUI>> m_itemRows;
    bool m_isCreated = false;
    bool m_isTutorial = false;
    Ptr<CardData> m_card;
    u32 m_panelId = 0;
    Ptr<SpherePanelMst> m_panel;
    List<Ptr<SpherePanelMst>> m_panelList;
    /// The tutorial's, over the release button while the dialog is open.
    Ref<TutorialHighlightUI> m_highlightUI;

    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_skillDetailButtonUI, m_panelFaceUI, m_infoLabelUI,
                m_releaseConditionContainer, m_releaseConditionUICount, m_conditionEmptyUI, m_vocalStarUI,
                m_danceStarUI, m_styleStarUI, m_needItemContainer, m_needItemUICount, m_coinLabelUI,
                m_releaseButtonUI, m_releaseGrayOutUI, m_releaseTapIconUI, m_leftArrowUI, m_rightArrowUI)
};

/// What the info bar says once a panel has been released: its description, with the card as it is now and as
/// it was, without colours; only the common words when the panel raised a best position that was already at
/// its top.
string ReleaseCompleteMessage(const SpherePanelMst& panel, const CardData& now, const CardData& old,
                              bool isPositionMax);

} // namespace idol_sphere
} // namespace kelm
