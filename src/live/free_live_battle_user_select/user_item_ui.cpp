/*
 * Fills one row item of the opponent list from its stored opponent and forwards taps to the
 * actions set by the list.
 */
#include "live/free_live_battle_user_select/user_item_ui.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_user_select {

KELM_COMPONENT(UserItemUI)

void UserItemUI::SetDisp(const Ptr<FreeLiveBattleUserData>& data) {
    // Kept so that UpdateDisp can redraw later without being handed the opponent again.
    m_data = data;
    // Reads the action when tapped, not now, so the list may set it after SetDisp.
    m_baseUI->mReleased = Weak(this, [this] {
        if (mReleased) mReleased();
    });
    m_cardIconUI->mReleasedOrHold = Weak(this, [this](Ptr<CardData> card) {
        if (mReleasedOrHoldCardIconUI) mReleasedOrHoldCardIconUI(std::move(card));
    });
    UpdateDisp();
}

void UserItemUI::UpdateDisp() {
    // An item that has not been given an opponent yet is left as it is.
    if (!m_data) return;
    const UserSummaryData& summary = *m_data->UserSummaryData();
    // Set both ways on every update, so an item given another opponent does not keep the old mark.
    m_friendIconUI->SetActive(m_data->IsFriend());
    m_cardIconUI->SetDisp(summary.CardData());
    m_titleIconUI->SetDisp(summary.TitleMst(), summary.FavoriteCharaId());
    m_nameLabelUI->SetText(summary.Name());
    m_levelLabelUI->SetText(summary.PlayerLevel());
    m_totalParamUI->SetText(summary.TotalParam());
    m_freeCommentUI->SetText(summary.FreeCommentShrink());
    m_rankIconUI->SetSpriteName(ToIconSpriteName(summary.DeckRank()));
    m_friendPointUI->SetText(SYSTEM_TEXT_ID::COMMON_POINT, m_data->RewardFriendPoint());
}

void UserItemUI::OnDestroy() {
    // Drops the list's closures, one of which holds an opponent.
    mReleased = nullptr;
    mReleasedOrHoldCardIconUI = nullptr;
}

} // namespace kelm::free_live_battle_user_select
