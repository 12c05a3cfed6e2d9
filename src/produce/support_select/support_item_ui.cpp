#include "produce/support_select/support_item_ui.h"

#include "ui/cards/card_params.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/social/support_user_data.h"

namespace kelm::support_select {

KELM_COMPONENT(SupportItemUI)

void SupportItemUI::SetDisp(const Ptr<SupportUserData>& user) {
    m_data = user;
    m_tutorialTapIconUI->SetActive(m_isTutorial);
    m_baseUI->SetActive(IsValid(user));
    m_nonBaseUI->SetActive(IsInvalid(user));
    if (IsInvalid(user)) return;
    m_cardIconUI->SetDisp(user->CardData());
    m_paramUI->SetDisp(user->CardData());
    m_titleIconUI->SetDisp(user);
    m_nameLabelUI->SetText(user->PlayerSummaryData()->Name());
    m_levelLabelUI->SetText(user->PlayerSummaryData()->Level());
    m_rewardLabelUI->SetText(user->SupportPointText());
    m_friendIconUI->SetActive(user->IsFriend());
    m_bonusBalloonUI->SetActive(user->IsFirst());
}

void SupportItemUI::UpdateDisp() {
    if (m_data) SetDisp(m_data);
}

void SupportItemUI::SetEvents(Action<> onReleased, Action<Ptr<CardData>> onCard) {
    m_buttonUI->mReleased = std::move(onReleased);
    m_cardIconUI->SetColliderEnabled(bool(onCard));
    m_cardIconUI->mReleasedOrHold = std::move(onCard);
}

} // namespace kelm::support_select
