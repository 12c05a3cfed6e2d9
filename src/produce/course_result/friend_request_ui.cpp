/*
 * Fills the friend request page from the supporter's data and, when asked to, sends the request to
 * the server. The page and the task are independent of each other; the scene connects them through
 * the button handlers.
 */
#include "produce/course_result/friend_request_ui.h"

#include "master/texts/enum_string.h"
#include "protocol/messages/friend.h"
#include "ui/buttons/button_lock.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/social/friend_errors.h"
#include "userdata/social/support_user_data.h"

namespace kelm::course_result {

KELM_COMPONENT(FriendRequestUI)

void FriendRequestUI::SetDisp(bool isTutorial, const Ptr<SupportUserData>& data) {
    const PlayerSummaryData& player = *data->PlayerSummaryData();
    m_supportRewardBalloonUI->SetActive(data->IsFirst());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_FRIEND_REQUEST_INFO);
    m_cardIconUI->SetDisp(data->CardData());
    m_titleIconUI->SetDisp(data);
    m_nameLabelUI->SetText(player.Name());
    m_levelLabelUI->SetText(player.Level());
    m_freeCommentUI->SetText(player.FreeComment());
    m_totalParamUI->SetText(player.TotalParam());
    m_rankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(player.DeckRank()));
    m_lastLoginUI->SetText(data->LastPlayTimeText());
    // With cancel locked, the request button is the one way off the page.
    SetLocked(m_cancelButtonUI, isTutorial);
}

void FriendRequestTask::Play(const Ptr<SupportUserData>& data, Action<> onCompleted) {
    const PlayerSummaryData& player = *data->PlayerSummaryData();
    // Both answers lead to `onCompleted`: success calls it after opening the info bar, an error
    // hands it to `OnFriendError`. The error handler captures `data` by value, which keeps the
    // supporter alive until the answer arrives.
    Protocol::send_friend_request(
        player.UserId(),
        [onCompleted] {
            OpenInfoBarUI(SYSTEM_TEXT_ID::FRIEND_REQUEST_COMPLETE_MESSAGE);
            onCompleted();
        },
        [onCompleted, data](RESULT_CODE code) { ServerErrors::OnFriendError(code, *data, onCompleted); });
}

} // namespace kelm::course_result
