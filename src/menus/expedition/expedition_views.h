#pragma once

#include "ui/buttons/button_event.h"
#include "ui/cards/card_rows.h"
#include "ui/lists/reward_item_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition {

/// Nobody is away: what expeditions are, and the way to the list.
struct DefaultBaseUI {
    Ref<SceneObject> m_root;
    Ref<Label> m_overviewLabelUI, m_infoLabelUI, m_defaultWarningLabelUI, m_lackExpeditionWarningLabelUI;
    Ref<UIButtonEvent> m_listButtonUI;
    KELM_FIELDS(m_root, m_overviewLabelUI, m_infoLabelUI, m_defaultWarningLabelUI,
                m_lackExpeditionWarningLabelUI, m_listButtonUI)

    void UpdateDisp();
    Action<>& mReleasedListButtonUI() { return m_listButtonUI->mReleased; }
};

/// The party that is away, and the time left.
struct RunningBaseUI {
    Ref<SceneObject> m_root;
    Ref<Label> m_overviewLabelUI, m_warningLabelUI, m_remainTimeLabelUI, m_skipPriceLabelUI;
    Ref<UIButtonEvent> m_detailButtonUI, m_skipButtonUI, m_listButtonUI;
    Ref<CardIconUIList> m_cardIconUIList;
    KELM_FIELDS(m_root, m_overviewLabelUI, m_warningLabelUI, m_remainTimeLabelUI, m_skipPriceLabelUI,
                m_detailButtonUI, m_skipButtonUI, m_listButtonUI, m_cardIconUIList)

    void UpdateDisp(const ExpeditionData& data, u32 skipPrice);
    void UpdateRemainTimeDisp(const ExpeditionData& data);
    Action<>& mReleasedListButtonUI() { return m_listButtonUI->mReleased; }
    Action<>& mReleasedDetailButtonUI() { return m_detailButtonUI->mReleased; }
    Action<>& mReleasedSkipButtonUI() { return m_skipButtonUI->mReleased; }
    /// The position and card of the icon released or held.
    Action<POSITION_TYPE, Ptr<CardData>>& mReleasedOrHoldCardIconUI() {
        return m_cardIconUIList->mReleasedOrHold;
    }
};

/// The party back home, with its grade and the rewards to receive.
struct CompleteBaseUI {
    Ref<SceneObject> m_root;
    Ref<Label> m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI;
    Ref<Sprite> m_resultIconUI;
    Ref<CardIconUIList> m_cardIconUIList;
    Ref<expedition_list::RewardListUI> m_rewardListUI;
    Ref<SceneObject> m_rewardArrowUI, m_rewardEmptyUI;
    Ref<UIButtonEvent> m_receiveButtonUI;
    KELM_FIELDS(m_root, m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI, m_resultIconUI,
                m_cardIconUIList, m_rewardListUI, m_rewardArrowUI, m_rewardEmptyUI, m_receiveButtonUI)

    void UpdateDisp(const ExpeditionData& data);
    Action<>& mReleasedReceiveButtonUI() { return m_receiveButtonUI->mReleased; }
    /// The position and card of the icon released or held.
    Action<POSITION_TYPE, Ptr<CardData>>& mReleasedOrHoldCardIconUI() {
        return m_cardIconUIList->mReleasedOrHold;
    }
};

} // namespace kelm::expedition
