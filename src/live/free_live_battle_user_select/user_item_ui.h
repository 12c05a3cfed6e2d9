#pragma once

#include "ui/lists/simple_scroll.h"

namespace kelm {
class CardData;
class FreeLiveBattleUserData;
class Label;
class Sprite;
class UIButtonEvent;
class UICardIcon;
class UITitleIcon;
} // namespace kelm

namespace kelm::free_live_battle_user_select {

/// One stored opponent: her leader, title, level, unit rank and strength, comment, and the friend points to
/// win.
class UserItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<FreeLiveBattleUserData>> {
public:
    Action<> mReleased;
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

    void SetDisp(const Ptr<FreeLiveBattleUserData>& data) override;
    /// Shows the opponent again, if it has one.
    void UpdateDisp() override;

private:
    void OnDestroy() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_friendIconUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_totalParamUI, m_freeCommentUI, m_friendPointUI;
    Ref<Sprite> m_rankIconUI;
    Ptr<FreeLiveBattleUserData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_friendIconUI, m_cardIconUI, m_titleIconUI,
                     m_nameLabelUI, m_levelLabelUI, m_rankIconUI, m_totalParamUI, m_freeCommentUI,
                     m_friendPointUI)
};

} // namespace kelm::free_live_battle_user_select
