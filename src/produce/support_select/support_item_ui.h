#pragma once

#include "ui/lists/multiline_scroll.h"

namespace kelm {
class CardData;
class CardParamUI;
class Label;
class SupportUserData;
class UIButtonEvent;
class UICardIcon;
class UITitleIcon;
} // namespace kelm

namespace kelm::support_select {

/// A supporter, or for an invalid one the choice to go without.
class SupportItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<SupportUserData>& user);
    /// Without `onCard` the card's icon takes no taps.
    void SetEvents(Action<> onReleased, Action<Ptr<CardData>> onCard);

private:
    Ref<UIButtonEvent> m_buttonUI;
    Ref<SceneObject> m_baseUI, m_nonBaseUI, m_friendIconUI, m_bonusBalloonUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI;
    Ref<CardParamUI> m_paramUI;
    KELM_FIELDS(m_buttonUI, m_baseUI, m_nonBaseUI, m_friendIconUI, m_bonusBalloonUI, m_cardIconUI,
                m_titleIconUI, m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI, m_paramUI)
};

} // namespace kelm::support_select
