/*
 * Runs the dialogs that edit the player's name and comment and choose a favourite idol. Each Open
 * fills the dialog and sets its callbacks anew; a decision goes out through the given action, and
 * the caller then calls Close. The two text dialogs share ChangeTextUI and supply the input, leave
 * button, warning and rule for deciding.
 */
#include "menus/producer_info/profile_dialogs.h"

#include "app/services/device_helpers.h"
#include "core/strings.h"
#include "master/player/const.h"
#include "master/texts/system_text.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/idols/chara_buttons.h"
#include "ui/text/input_custom.h"
#include "ui/text/label_ext.h"

namespace kelm::producer_info {

KELM_COMPONENT(ChangeNameUI)
KELM_COMPONENT(ChangeCommentUI)
KELM_COMPONENT(ChangeFavoriteCharaUI)

void ChangeTextUI::Open(const string& current, Action<const string&> onDecided) {
    m_uiDialog->Open();
    InputUI()->SetValue(current);
    m_warningLabelUI->SetText(Warning());
    // The assignment yields the closer it stored, so the leave button and the back event do the
    // same.
    m_uiDialog->SetBackEvent(LeaveButtonUI()->mReleased = m_uiDialog->Closer());
    // Reads the input at the tap, not at opening.
    m_decideButtonUI->mReleased = Weak(this, [this, onDecided] { onDecided(InputUI()->Value()); });
    UpdateDecideButton();
}

void ChangeTextUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

void ChangeTextUI::OnUpdate() {
    const Vec3 position = m_baseUI->LocalPosition();
    // Follows the keyboard's height up to the limit: with the default 186, a height of 120 gives
    // 120 and 400 gives 186.
    m_baseUI->SetLocalPosition(
        {position.x, std::min(m_maxPosY, float(SoftwareKeyboaryArea::Height())), position.z});
}

void ChangeTextUI::UpdateDecideButton() {
    m_decideButtonUI->SetGrayOut(!CanDecide(InputUI()->Value()));
}

void ChangeNameUI::OnCreate() {
    m_customInputUI->mChanged = Weak(this, [this](int) { UpdateDecideButton(); });
}

string ChangeNameUI::Warning() const {
    return FormatWith(SYSTEM_TEXT_ID::PRODUCER_INFO_MAX_PLAYER_NAME, GetValue(CONST_ID::MAX_PLAYER_NAME));
}

bool ChangeNameUI::CanDecide(const string& text) const {
    return !IsNullOrWhiteSpace(text);
}

string ChangeCommentUI::Warning() const {
    return FormatWith(SYSTEM_TEXT_ID::PRODUCER_INFO_MAX_PLAYER_FREE_COMMENT,
                      GetValue(CONST_ID::MAX_PLAYER_FREE_COMMENT));
}

void ChangeFavoriteCharaUI::Open(Action<Ptr<CharaMst>> onChosen) {
    m_uiDialog->Open();
    const Action<> cancel = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(cancel);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = cancel;
    m_charaButtonUIList->mReleased = std::move(onChosen);
    m_charaButtonUIList->SetDisp(true);
}

void ChangeFavoriteCharaUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

} // namespace kelm::producer_info
