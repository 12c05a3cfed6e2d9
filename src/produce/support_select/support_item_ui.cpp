/*
 * Draws one row of the supporter list, either a candidate or the choice to go without one.
 * `SetDisp` stores the user and switches between the two bases, and `UpdateDisp` repeats it with
 * the stored user, which is how a changed tutorial flag reaches the screen.
 */
#include "produce/support_select/support_item_ui.h"

#include "ui/buttons/button_event.h"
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
    m_baseUI->SetActive(IsValid(user));
    m_nonBaseUI->SetActive(IsInvalid(user));
    m_tutorialTapIconUI->SetActive(m_isTutorial);
    // Bound before the early return below, so that the row for going without a supporter can be
    // tapped as well.
    for (const Ref<UIButtonEvent>& button : m_baseUIList)
        button->mReleased = Weak(this, [this] { mReleased(); });
    // Everything after this reads the user's card or player summary, which only a valid candidate
    // is drawn with.
    if (IsInvalid(user)) return;
    m_cardIconUI->mReleasedOrHold = Weak(this, [this](const Ptr<CardData>&) { mReleasedOrHoldCardIconUI(); });
    m_friendIconUI->SetActive(user->IsFriend());
    m_cardIconUI->SetDisp(user->CardData());
    m_titleUI->SetDisp(user);
    m_nameLabelUI->SetText(user->PlayerSummaryData()->Name());
    m_levelLabelUI->SetText(user->PlayerSummaryData()->Level());
    m_rewardLabelUI->SetText(user->SupportPointText());
    m_bonusBalloonUI->SetActive(user->IsFirst());
    m_cardParamUI->SetDisp(user->CardData());
    m_cardIconUI->SetColliderEnabled(!m_isTutorial);
}

void SupportItemUI::UpdateDisp() {
    // A row that has not been given a user yet stays as it is.
    if (m_data) SetDisp(m_data);
}

void SupportItemUI::OnDestroy() {
    mReleased = {};
    mReleasedOrHoldCardIconUI = {};
}

} // namespace kelm::support_select
