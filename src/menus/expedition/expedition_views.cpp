#include "menus/expedition/expedition_views.h"

#include "core/kelm_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"

namespace kelm::expedition {

void DefaultBaseUI::UpdateDisp() {
    m_overviewLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_TOP_OVERVIEW));
    m_infoLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_NOT_RUNNING));
    m_lackExpeditionWarningLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_LACK_EXPEDITION));
    const bool isLacking = ExpeditionTable::List().empty();
    m_listButtonUI->SetActive(!isLacking);
    m_defaultWarningLabelUI->SetActive(!isLacking);
    m_lackExpeditionWarningLabelUI->SetActive(isLacking);
}

void RunningBaseUI::UpdateDisp(const ExpeditionData& data, u32 skipPrice) {
    m_cardIconUIList->SetDisp(data.CardList());
    m_overviewLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_TOP_OVERVIEW));
    m_skipPriceLabelUI->SetText(fmt::to_string(skipPrice));
    m_warningLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_RUNNING_WARNING));
    UpdateRemainTimeDisp(data);
}

void RunningBaseUI::UpdateRemainTimeDisp(const ExpeditionData& data) {
    m_remainTimeLabelUI->SetText(KelmUtils::ToRemainTimeText(data.RemineTime()));
}

void CompleteBaseUI::UpdateDisp(const ExpeditionData& data) {
    const PtrList<RewardData> rewards = OrderByTypeAndId(data.RewardList());
    m_rewardArrowUI->SetActive(!rewards.empty());
    m_rewardEmptyUI->SetActive(rewards.empty());
    m_rewardListUI->ClearAndCreate(rewards);
    const Ptr<ExpeditionMst> mst = data.Mst();
    m_nameLabelUI->SetText(mst->ExpeditionName());
    m_difficultyLabelUI->SetText(EnumName(mst->ExpeditionRank()));
    m_needTimeLabelUI->SetText(mst->ExpeditionTime());
    m_resultIconUI->SetSpriteNameAndSnap(ToIconSpriteName(data.SuccessType()));
    m_cardIconUIList->SetDisp(data.CardList());
}

} // namespace kelm::expedition
