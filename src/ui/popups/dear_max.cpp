/*
 * Plays a random voice line of the card's character and shows the card in a dialog. The OK button
 * and the back event share one action, so either way onCompleted is handed to the dialog's Close.
 */
#include "ui/popups/dear_max.h"

#include "content/sound/voice_player.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/card_icon.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(DearMaxUI)

void DearMaxUI::Open(const Ptr<CardData>& card, Action<> onCompleted) {
    // Stops a voice that is still playing before the new one starts.
    VoicePlayer::Stop();
    VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::DLMAX, card->CharaId());
    m_uiDialog->Open();
    const Action<> close = Weak(this, [this, onCompleted] { m_uiDialog->Close(onCompleted); });
    m_uiDialog->SetBackEvent(close);
    m_okButtonUI->mReleased = close;
    m_cardIconUI->SetDisp(card);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_DEAR_MAX_INFO, card->CardName());
}

} // namespace kelm
