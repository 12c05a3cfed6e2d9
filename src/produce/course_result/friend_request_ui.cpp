#include "produce/course_result/friend_request_ui.h"

#include "core/kelm_tester.h"
#include "master/texts/enum_string.h"
#include "net/server_errors.h"
#include "protocol/messages/friend.h"
#include "ui/buttons/button_lock.h"
#include "ui/dialogs/info_bar.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/social/support_user_data.h"

namespace kelm::course_result {

KELM_COMPONENT(FriendRequestUI)

void FriendRequestUI::SetDisp(bool isTutorial, const Ptr<SupportUserData>& user) {
    m_isTutorial = isTutorial;
    m_user = user;
    const PlayerSummaryData& player = *user->PlayerSummaryData();
    m_supportRewardBalloonUI->SetActive(user->IsFirst());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_FRIEND_REQUEST_INFO);
    m_cardIconUI->SetDisp(user->CardData());
    m_titleIconUI->SetDisp(user);
    m_nameLabelUI->SetText(player.Name());
    m_levelLabelUI->SetText(player.Level());
    m_freeCommentUI->SetText(player.FreeComment());
    m_totalParamUI->SetText(player.TotalParam());
    m_rankIconUI->SetSpriteName(ToIconSpriteName(player.DeckRank()));
    m_lastLoginUI->SetText(user->LastPlayTimeText());
    SetLocked(m_cancelButtonUI, isTutorial);
}

void FriendRequestUI::Play(Action<> onCompleted) {
    m_onCompleted = std::move(onCompleted);
    m_friendRequestButtonUI->mReleased = Weak(this, &FriendRequestUI::SendRequest);
    m_cancelButtonUI->mReleased = Weak(this, &FriendRequestUI::Finish);
    if (m_isTutorial) PlayTutorial();
}

void FriendRequestUI::PlayTutorial() {
    using enum TUTORIAL_TEXT_ID;
    TutorialMessageTask task;
    for (const TUTORIAL_TEXT_ID id : {COURSE_RESULT_501, COURSE_RESULT_502, COURSE_RESULT_503}) task.Add(id);
    task.Play(Weak(this, [this] {
        m_tapIconUI->SetActive(true);
        m_highlightUI = TutorialHighlightUI::Play(m_friendRequestButtonUI);
        if (KelmTester::IsTutorial()) Finish();
    }));
}

void FriendRequestUI::SendRequest() {
    const PlayerSummaryData& player = *m_user->PlayerSummaryData();
    const Action<> finish = Weak(this, &FriendRequestUI::Finish);
    Protocol::send_friend_request(
        player.UserId(),
        [finish] {
            OpenInfoBarUI(SYSTEM_TEXT_ID::FRIEND_REQUEST_COMPLETE_MESSAGE);
            finish();
        },
        [finish, name = player.Name()](RESULT_CODE code) {
            ServerErrors::OnFriendError(code, name, finish);
        });
}

void FriendRequestUI::Finish() {
    m_friendRequestButtonUI->mReleased = m_cancelButtonUI->mReleased = nullptr;
    // The dimming would lie over the dialog of a full card box.
    StopIfNotNull(m_highlightUI);
    m_tapIconUI->SetActive(false);
    m_onCompleted.Take()();
}

} // namespace kelm::course_result
