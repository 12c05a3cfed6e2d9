#pragma once

#include "ui/icons/reward_icon.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/items/reward_data.h"

namespace kelm::expedition_list {

/// One reward as its icon, or an empty slot for none; greyed and marked once received. The expedition views
/// list rewards so, and a course detail shows its first-clear reward in one.
class RewardItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<RewardData>> {
public:
    void SetDisp(const Ptr<RewardData>& reward) override;
    /// Shows the bound reward again.
    void UpdateDisp() override { SetDisp(m_data); }
    /// Without the count, the icon shows no amount.
    void SetIsDispCount(bool isDispCount);
    void SetIsGet(bool isGet) { m_isGet = isGet; }

private:
    Ref<SceneObject> m_emptySpriteUI, m_getMarkUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ptr<RewardData> m_data;
    bool m_isGet = false;
    bool m_isDispCount = true;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_emptySpriteUI, m_getMarkUI, m_rewardIconUI)
};

class RewardScrollUI : public MultilineScrollUI<RewardItemUI> {};

/// Rewards as a row of icons. New cells take the list's two flags.
class RewardListUI : public UISimpleScrollBase<RewardItemUI, Ptr<RewardData>, RewardScrollUI> {
public:
    void SetIsDispCount(bool isDispCount);

protected:
    void OnInitializedItem(const Ref<RewardItemUI>& cell, int, const Ptr<RewardData>&) override {
        cell->SetIsGet(m_isGet);
        cell->SetIsDispCount(m_isDispCount);
    }

private:
    bool m_isGet = false;
    bool m_isDispCount = true;
};

} // namespace kelm::expedition_list
