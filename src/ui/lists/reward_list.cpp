/*
 * Shows a reward as an icon beside a text that carries both name and amount.
 */
#include "ui/lists/reward_list.h"

#include "userdata/items/reward_data.h"

namespace kelm {

KELM_COMPONENT(RewardLineUI)
KELM_COMPONENT(RewardListUI)

void RewardLineUI::SetDisp(const Ptr<RewardData>& reward) {
    m_data = reward;
    m_rewardIconUI->SetDisp(reward);
    // Zero keeps the amount off the icon, as the text states it.
    m_rewardIconUI->SetCount(0);
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_FIRST_REWARD_NAME, reward->MultilineName(),
                           FormatWith(SYSTEM_TEXT_ID::COMMON_MULTI, reward->Amount()));
}

} // namespace kelm
