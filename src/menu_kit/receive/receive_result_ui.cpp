/*
 * Opens a reward dialog whose OK button and back key share one close action, and forwards the
 * costume notice to its manager.
 */
#include "menu_kit/receive/receive_result_ui.h"

#include "userdata/managers/mng_costume_data.h"

namespace kelm {

void ReceiveResultUIBase::Show(const string& info, const PtrList<RewardData>& rewards, Action<> onClosed,
                               Action<> onClosing) {
    m_infoLabelUI->SetText(info);
    const Action<> close = m_uiDialog->Closer(Weak(this, [this, onClosed, onClosing] {
        if (onClosing) onClosing();
        // Emptied before `onClosed`, so a callback that shows this dialog again keeps its new
        // rewards.
        m_rewardListUI->ClearAndCreate({});
        onClosed();
    }));
    m_uiDialog->SetBackEvent(close);
    m_okButtonUI->mReleased = close;
    m_uiDialog->Open();
    m_rewardListUI->ClearAndCreate(rewards);
}

void ShowNewCostumes(Action<> next) {
    MngCostumeData::OpenNewCostumeUI(std::move(next));
}

} // namespace kelm
