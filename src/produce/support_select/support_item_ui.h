#pragma once

#include "ui/lists/multiline_scroll.h"

namespace kelm {
class CardData;
class CardParamUI;
class Label;
class SupportUserData;
class TutorialTapIconUI;
class UIButtonEvent;
class UICardIcon;
class UITitleIcon;
} // namespace kelm

namespace kelm::support_select {

/// A supporter, or for an invalid one the choice to go without.
class SupportItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<SupportUserData>& user);
    /// Shows the row's candidate again, when it has one.
    void UpdateDisp();
    /// In the tutorial every row shows its tap icon once it is drawn again.
    void SetIsTutorial(bool isTutorial) { m_isTutorial = isTutorial; }
    /// Without `onCard` the card's icon takes no taps.
    void SetEvents(Action<> onReleased, Action<Ptr<CardData>> onCard);

private:
    Ptr<SupportUserData> m_data;
    bool m_isTutorial = false;
    Ref<TutorialTapIconUI> m_tutorialTapIconUI;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<SceneObject> m_baseUI, m_nonBaseUI, m_friendIconUI, m_bonusBalloonUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI;
    Ref<CardParamUI> m_paramUI;
    KELM_FIELDS(m_tutorialTapIconUI, m_buttonUI, m_baseUI, m_nonBaseUI, m_friendIconUI, m_bonusBalloonUI,
                m_cardIconUI, m_titleIconUI, m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI, m_paramUI)
};

} // namespace kelm::support_select
