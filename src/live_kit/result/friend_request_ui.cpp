/*
 * Fills the friend request dialog from either kind of opponent record and wires its two buttons.
 * Both short forms of Open reduce their record to the same plain values for the long one, which
 * draws them and arms the buttons. Declining runs the caller's callback at once, while accepting
 * goes through Send, which runs it on success and hands it to ServerErrors on failure.
 */
#include "live_kit/result/friend_request_ui.h"

#include "master/cards/deck_rank.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "net/server_errors.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/friend.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/rooms/battle_room_data.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm {

KELM_COMPONENT(FriendRequestUI)

void FriendRequestUI::Open(const FreeLiveBattleUserData& user, Action<> onCompleted) {
    // The user must have a summary, and the summary a title row, since both are dereferenced here.
    const UserSummaryData& summary = *user.UserSummaryData();
    Open(summary.UserId(), summary.CardData(), summary.TitleMst()->TitleId(), summary.FavoriteCharaId(),
         summary.Name(), summary.PlayerLevel(), summary.TotalParam(), summary.FreeComment(),
         summary.LastPlayTimeText(), std::move(onCompleted));
}

void FriendRequestUI::Open(const BattleUserData& user, const Ptr<CardData>& card, Action<> onCompleted) {
    // The last login is always given as 0 minutes here instead of being read from the record.
    Open(user.UserID(), card, user.TitleId(), user.FavoriteCharaId(), user.Name(), user.ProducerLevel(),
         user.TotalParam(), user.FreeComment(), FormatWith(SYSTEM_TEXT_ID::FRIEND_LAST_LOGIN_OVER_0_MIN, 0),
         std::move(onCompleted));
}

void FriendRequestUI::Open(u64 userId, const Ptr<CardData>& card, u32 titleId, u32 favoriteCharaId,
                           const string& name, u16 level, u32 totalParam, const string& freeComment,
                           const string& lastLoginText, Action<> onCompleted) {
    m_uiDialog->Open();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::FREE_LIVE_BATTLE_RESULT_FRIEND_REQUEST_INFO);
    m_cardIconUI->SetDisp(card);
    m_titleIconUI->SetDisp(titleId, favoriteCharaId);
    m_nameLabelUI->SetText(name);
    m_levelLabelUI->SetText(level);
    // The rank is looked up from the same total that is printed below, so icon and number agree.
    m_rankIconUI->SetSpriteName(ToIconSpriteName(DeckRankTable::GetRank(totalParam)));
    m_totalParamUI->SetText(totalParam);
    m_freeCommentUI->SetText(freeComment);
    m_lastLoginUI->SetText(lastLoginText);
    // Either button answers once: the dialog stays while the screen fades out.
    const auto answer = [this](Action<> then) {
        return Weak(this, [this, then] {
            m_cancelButtonUI->mReleased = m_friendRequestButtonUI->mReleased = nullptr;
            then();
        });
    };
    m_cancelButtonUI->mReleased = answer(onCompleted);
    // The id, name and callback are copied into the handler, because the press comes after Open
    // has returned and its reference arguments may have ended.
    m_friendRequestButtonUI->mReleased =
        answer(Weak(this, [this, userId, name, onCompleted] { Send(userId, name, onCompleted); }));
}

void FriendRequestUI::Send(u64 userId, const string& name, Action<> onCompleted) {
    // Neither handler captures this, so an answer that arrives after the widget has gone touches
    // none of its members.
    Protocol::send_friend_request(
        userId,
        [onCompleted] {
            OpenInfoBarUI(SYSTEM_TEXT_ID::FRIEND_REQUEST_COMPLETE_MESSAGE);
            onCompleted();
        },
        [onCompleted, name](RESULT_CODE code) { ServerErrors::OnFriendError(code, name, onCompleted); });
}

} // namespace kelm
