/*
 * Fills the reward slots and wires their taps; the shared base keeps the data and runs the flash.
 */
#include "produce/course_result/reward_lists.h"

namespace kelm::course_result {

KELM_COMPONENT(RewardItemUI)
KELM_COMPONENT(RewardCardUI)
KELM_COMPONENT(RewardItemListUI)
KELM_COMPONENT(RewardCardListUI)

void RewardItemUI::mReleasedOrHold(Action<> handler) {
    m_itemIconUI->mReleasedOrHold(handler);
    m_itemIconAnim->mReleasedOrHold(std::move(handler));
}

void RewardItemUI::SetDisp(const Ptr<RewardItemData>& data) {
    if (!Show(data)) return;
    // Only `Complete` sets this flag and `OnPlayEffect` clears it, so a finished item slot shows
    // its icon again when redrawn.
    if (m_isCompleted) ShowIcon();
    Stop();
}

void RewardCardUI::SetDisp(const Ptr<RewardCardData>& data) {
    if (!Show(data)) return;
    m_cardIconUI->mReleasedOrHold = m_cardIconAnim->mReleasedOrHold =
        Weak(this, [this](const Ptr<CardData>&) { mReleasedOrHold(); });
    Stop();
}

} // namespace kelm::course_result
