/*
 * Shows a reward or an empty slot, and lets a list switch the amounts on or off for its present
 * and later cells.
 */
#include "ui/lists/reward_item_ui.h"

namespace kelm::expedition_list {

KELM_COMPONENT(RewardItemUI)
KELM_COMPONENT(RewardListUI)

void RewardItemUI::SetDisp(const Ptr<RewardData>& reward) {
    m_data = reward;
    // A reward whose id is 0 counts as none.
    const bool isValid = reward && reward->RewardId() != 0;
    m_emptySpriteUI->SetActive(!isValid);
    m_rewardIconUI->SetActive(isValid);
    if (!isValid) return;
    m_rewardIconUI->SetDisp(reward);
    m_rewardIconUI->SetGrayOut(m_isGet);
    m_getMarkUI->SetActive(m_isGet);
    // Comes after the icon has taken the reward, so that this zero has the last word.
    if (!m_isDispCount) m_rewardIconUI->SetCount(0);
}

void RewardItemUI::SetIsDispCount(bool isDispCount) {
    m_isDispCount = isDispCount;
    UpdateDisp();
}

void RewardListUI::SetIsDispCount(bool isDispCount) {
    m_isDispCount = isDispCount;
    ForEach([isDispCount](const Ref<RewardItemUI>& cell) { cell->SetIsDispCount(isDispCount); });
}

} // namespace kelm::expedition_list
