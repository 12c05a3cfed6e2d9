#pragma once

#include "ui/icons/reward_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"

namespace kelm {

/// One reward on a line: its icon, and its name with the amount.
class RewardLineUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<RewardData>> {
public:
    void SetDisp(const Ptr<RewardData>& reward) override;
    /// Shows the reward it holds again.
    void UpdateDisp() override { SetDisp(m_data); }

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Label> m_nameLabelUI;
    Ptr<RewardData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_rewardIconUI, m_nameLabelUI)
};

class RewardScrollUI : public MultilineScrollUI<RewardLineUI> {};
class RewardListUI : public UISimpleScrollBase<RewardLineUI, Ptr<RewardData>, RewardScrollUI> {};

// The familiar names of the course result's reward list, which the mission and present receipts show too.
using FirstRewardItemUI = RewardLineUI;
using FirstRewardListUI = RewardListUI;
using FirstRewardScrollUI = RewardScrollUI;

} // namespace kelm
