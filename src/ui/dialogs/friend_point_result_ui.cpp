/*
 * Opens the dialog that shows a friend point gain, with one closing action wired to both the OK
 * button and the back key.
 */
#include "ui/dialogs/friend_point_result_ui.h"

#include "master/player/const.h"
#include "ui/buttons/button_event.h"
#include "ui/text/label_ext.h"

namespace kelm {

KELM_COMPONENT(FriendPointResultUI)

void FriendPointResultUI::Open(u32 beforeFriendPoint, u32 addFriendPoint, Action<> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    m_okButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
    m_uiDialog->SetBackEvent(m_okButtonUI->mReleased);
    m_uiDialog->Open();
    const u64 max = GetValue(CONST_ID::MAX_FRIEND_POINT);
    // Widened before adding so that the u32 sum cannot wrap. With a limit of 1000, 990 plus 20
    // makes 1010: the limit message is still given 20, while the balance after shows 1000.
    const u64 sum = u64{beforeFriendPoint} + addFriendPoint;
    m_titleLabelUI->SetText(HOME_FRIEND_POINT_RESULT_TITLE);
    m_infoLabelUI->SetText(sum > max ? HOME_FRIEND_POINT_RESULT_MESSAGE_LIMIT
                                     : HOME_FRIEND_POINT_RESULT_MESSAGE,
                           addFriendPoint);
    m_beforePointUI->SetText(beforeFriendPoint);
    m_afterPointUI->SetText(std::min(sum, max));
}

} // namespace kelm
