#pragma once

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/reward_item_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition_list {

/// Says that the player has too few free cards of different idols, and where to find more.
class LackCardUI : public CachableBehaviour {
public:
    void Open();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_closeButtonUI, m_produceButtonUI, m_gachaButtonUI;
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    KELM_FIELDS(m_uiDialog, m_closeButtonUI, m_produceButtonUI, m_gachaButtonUI, m_titleLabelUI,
                m_infoLabelUI)
};

/// One expedition in full, with the rewards it may bring. With a list, the arrows page through it, round at
/// both ends, and Decide hands back the expedition shown.
class ExpeditionDetailUI : public CachableBehaviour {
public:
    /// Without a list there are no arrows; without `onDecided` Decide leads nowhere. While an expedition
    /// runs, Decide is greyed.
    void Open(const Ptr<ExpeditionMst>& expedition, const PtrList<ExpeditionMst>& list = {},
              Action<Ptr<ExpeditionMst>> onDecided = {});
    void Close(Action<> onClosed = {});

private:
    void OnDestroy() override { m_onDecided = {}; }
    void SetDisp(const Ptr<ExpeditionMst>& expedition);
    void Page(int offset);
    void OnDecide();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_leftArrowUI, m_rightArrowUI;
    Ref<Label> m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI, m_totalParamLabelUI;
    Ref<Sprite> m_paramIconUI;
    Ref<RewardListUI> m_rewardListUI;
    Ref<LackCardUI> m_lackCardUI;
    Ptr<ExpeditionMst> m_expedition;
    PtrList<ExpeditionMst> m_list;
    Action<Ptr<ExpeditionMst>> m_onDecided;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_leftArrowUI, m_rightArrowUI,
                m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI, m_totalParamLabelUI, m_paramIconUI,
                m_rewardListUI, m_lackCardUI)
};

/// The row at `offset` from the one with the id of `shown`, round at both ends.
Ptr<ExpeditionMst> PageOf(const PtrList<ExpeditionMst>& list, const ExpeditionMst& shown, int offset);

/// The owned cards that are in no deck: neither the main one, under it, nor a saved one.
PtrList<CardData> FreeCards();
/// Whether the free cards hold at least five idols.
bool HasEnoughFreeCards();
/// Whether `freeCards` hold a party's worth of different idols.
bool HasEnoughFreeCards(const PtrList<CardData>& freeCards);

} // namespace kelm::expedition_list
