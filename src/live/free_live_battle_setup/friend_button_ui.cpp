/*
 * Draws the opponent button of the battle set-up in one of two forms, filled or empty, and passes
 * its taps on to whoever set the public actions.
 */
#include "live/free_live_battle_setup/friend_button_ui.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_setup {

KELM_COMPONENT(FriendButtonUI)

void FriendButtonUI::SetDisp(const Ptr<FreeLiveBattleUserData>& user) {
    // Wired before the null check below, so the empty button can be tapped too. The action is
    // looked up at the tap, so its owner may set or replace it after SetDisp.
    m_baseUI->mReleased = Weak(this, [this] {
        if (mReleased) mReleased();
    });
    m_cardIconUI->mReleasedOrHold = Weak(this, [this](Ptr<CardData> card) {
        if (mReleasedOrHoldCardIconUI) mReleasedOrHoldCardIconUI(std::move(card));
    });
    // Exactly one of the two bases is active.
    m_validBaseUI->SetActive(bool(user));
    m_invalidBaseUI->SetActive(!user);
    // Without an opponent there is no summary to read.
    if (!user) return;
    const UserSummaryData& summary = *user->UserSummaryData();
    m_cardIconUI->SetDisp(summary.CardData());
    m_titleIconUI->SetDisp(summary.TitleMst(), summary.FavoriteCharaId());
    m_nameLabelUI->SetText(summary.Name());
    m_levelLabelUI->SetText(summary.PlayerLevel());
    m_rankIconUI->SetSpriteName(ToIconSpriteName(summary.DeckRank()));
    m_totalParamUI->SetText(summary.TotalParam());
    m_emptyLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_BATTLE_SETUP_USER_EMPTY);
    m_friendPointUI->SetText(SYSTEM_TEXT_ID::COMMON_POINT, user->RewardFriendPoint());
}

void FriendButtonUI::OnDestroy() {
    // Drops the owner's closures along with whatever they hold.
    mReleased = nullptr;
    mReleasedOrHoldCardIconUI = nullptr;
}

} // namespace kelm::free_live_battle_setup
