#pragma once

#include "ui/lists/simple_scroll.h"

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
class SupportItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<SupportUserData>> {
public:
    /// A tap on the row, and a tap or hold on a real candidate's card icon.
    Action<> mReleased, mReleasedOrHoldCardIconUI;

    void SetDisp(const Ptr<SupportUserData>& user) override;
    /// Shows the row's candidate again, when it has one.
    void UpdateDisp() override;
    /// In the tutorial every row shows its tap icon, and its card icon takes no taps, once it is drawn again.
    void SetIsTutorial(bool isTutorial) { m_isTutorial = isTutorial; }
    const Ptr<SupportUserData>& Data() const { return m_data; }

private:
    void OnDestroy() override;

    List<Ref<UIButtonEvent>> m_baseUIList;
    Ref<SceneObject> m_baseUI, m_nonBaseUI, m_friendIconUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI;
    Ref<SceneObject> m_bonusBalloonUI;
    Ref<CardParamUI> m_cardParamUI;
    Ref<TutorialTapIconUI> m_tutorialTapIconUI;
    Ptr<SupportUserData> m_data;
    bool m_isTutorial = false;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUIList, m_baseUI, m_nonBaseUI, m_friendIconUI, m_cardIconUI,
                     m_titleUI, m_nameLabelUI, m_levelLabelUI, m_rewardLabelUI, m_bonusBalloonUI,
                     m_cardParamUI, m_tutorialTapIconUI)
};

} // namespace kelm::support_select
