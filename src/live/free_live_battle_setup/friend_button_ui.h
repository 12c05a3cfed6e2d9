#pragma once

#include "platform/scene/component.h"
#include "userdata/record.h"

namespace kelm {
class CardData;
class FreeLiveBattleUserData;
class Label;
class Sprite;
class UIButtonEvent;
class UICardIcon;
class UITitleIcon;
} // namespace kelm

namespace kelm::free_live_battle_setup {

/// The chosen opponent, or the invitation to choose one. Tapping it opens the opponent select.
class FriendButtonUI : public Component {
public:
    Action<> mReleased;
    /// With the opponent's leader card.
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

    /// Null for none.
    void SetDisp(const Ptr<FreeLiveBattleUserData>& user);

private:
    void OnDestroy() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_validBaseUI, m_invalidBaseUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_totalParamUI, m_emptyLabelUI, m_friendPointUI;
    Ref<Sprite> m_rankIconUI;
    KELM_FIELDS(m_baseUI, m_validBaseUI, m_invalidBaseUI, m_cardIconUI, m_titleIconUI, m_nameLabelUI,
                m_levelLabelUI, m_rankIconUI, m_totalParamUI, m_emptyLabelUI, m_friendPointUI)
};

} // namespace kelm::free_live_battle_setup
