/*
 * Fills a cached dialog afresh at each opening: the request supplies the texts, the starting name
 * and the handler of the decide button. Deciding either closes at once, for an unchanged name, or
 * sends the name and closes when the sender calls back. While the dialog lives, the update step
 * moves it with the keyboard and each edit rechecks the button.
 */
#include "cards/name_dialog.h"

#include "app/services/device_helpers.h"
#include "core/strings.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/text/label_ext.h"

namespace kelm::cards {

void NameDialogUI::Open(Request request, Action<> onCompleted) {
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_titleLabelUI->SetText(request.title);
    if (m_infoLabelUI) m_infoLabelUI->SetText(request.info);
    m_inputUI->SetValue(request.name);
    m_warningLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::PRODUCER_INFO_MAX_PLAYER_NAME, request.maxLength));
    // The handler is replaced at each opening and holds its own copy of the request, so a reopened
    // dialog never decides on the previous name.
    m_decideButtonUI->mReleased = Weak(this, [this, request, onCompleted] {
        const string name = m_inputUI->Value();
        if (request.isToldAtDecide) InfoBarUI::Open(request.doneText(name));
        const Action<Action<>> done = Weak(this, [this, name, request](Action<> onClosed) {
            if (!request.isToldAtDecide) InfoBarUI::Open(request.doneText(name));
            m_uiDialog->Close(std::move(onClosed));
        });
        // The empty action takes the place of `onCompleted`: deciding "A" when the request's name
        // was "A" closes the dialog without telling the caller.
        if (name == request.name) return done({});
        request.send(name, [done, onCompleted] { done(onCompleted); });
    });
    // The first state is set here, so it does not hang on whether filling in the name raises
    // `OnChanged`.
    UpdateDecideButton();
}

void NameDialogUI::OnCreate() {
    m_inputUI->OnChanged += Weak(this, &NameDialogUI::UpdateDecideButton);
}

void NameDialogUI::OnUpdate() {
    // With a limit of 186, a keyboard height of 0 gives 0, 120 gives 120 and 300 gives 186.
    m_baseUI->SetLocalPositionY(std::min(m_maxPosY, float(SoftwareKeyboaryArea::Height())));
}

void NameDialogUI::UpdateDecideButton() {
    m_decideButtonUI->SetGrayOut(IsNullOrWhiteSpace(m_inputUI->Value()));
}

} // namespace kelm::cards
