/*
 * Carries a sale through three steps: confirm, send, close. `SellTask` keeps the steps and the
 * cards they work on, while `SellCheckUI` shows the cards and the coins and lets Yes through once
 * its warning box is checked. Each step starts the next by calling the action it was given, so a
 * step that does not call it stops the sale there.
 */
#include "cards/transfer/sell_task.h"

#include "core/task.h"
#include "master/player/const.h"
#include "ui/buttons/check_box.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/card_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::transfer {

KELM_COMPONENT(SellCheckUI)

void SellCheckUI::Open(const PtrList<CardData>& list, Action<> onCompleted) {
    // The icons are made at the first opening and reused after that; `std::exchange` gives false
    // just that once.
    if (!std::exchange(m_isInit, true)) {
        for (const Ref<SceneObject>& cell : m_containerUI.Instantiate(m_count))
            m_iconList.push_back(cell->GetComponentInChildren<UICardIconSimple>(true));
    }
    m_uiDialog->Open();
    const u32 added = GetTotalSellPrice(list);
    const u32 before = MngCurrencyData::Free();
    // Added in 64 bits so that the sum cannot wrap before it is capped: 4294967290 + 10 would come
    // out as 4 in 32 bits. With a cap of 100, 95 and 10 show as 100, while the added amount still
    // reads 10.
    const u32 after = static_cast<u32>(std::min<u64>(u64{before} + added, GetValue(CONST_ID::MAX_FREE)));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::TRANSFER_SELL_CHECK_INFO, list.Count());
    m_addCoinLabelUI->SetText(std::to_string(added));
    m_beforeCoinLabelUI->SetText(std::to_string(before));
    m_afterCoinLabelUI->SetText(std::to_string(after));

    // No and back share one action that just closes the dialog; `onCompleted` is not called, so
    // the send step is not reached.
    m_uiDialog->SetBackEvent(m_noButtonUI->mReleased = m_uiDialog->Closer());
    m_yesButtonUI->mReleased = std::move(onCompleted);

    for (size_t i = 0; i < m_iconList.size(); ++i) {
        // Three cards light three cells and hide the rest; cards beyond the number of icons would
        // not be shown.
        const bool isShown = i < list.size();
        m_iconList[i]->GetParent()->SetActive(isShown);
        if (isShown) m_iconList[i]->SetDisp(list[i]);
    }
    m_containerUI.Reposition();

    m_warningCheckBoxUI->SetDisp(list);
    m_rareWarningLabelUI->SetText(SYSTEM_TEXT_ID::TRANSFER_RARE_WARNING);
    m_warningCheckBoxUI->mChanged = Weak(this, &SellCheckUI::UpdateYesButton);
    UpdateYesButton();
}

void SellCheckUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

void SellCheckUI::UpdateYesButton() {
    m_yesButtonUI->SetGrayOut(!m_warningCheckBoxUI->IsCheck());
}

void SellTask::Play(PtrList<CardData> list, Action<> onCompleted) {
    *m_list = std::move(list);
    // The steps are added once and keep hold of the same list object. That is why each run
    // replaces the contents behind `m_list` and not the pointer, which would leave the steps with
    // the old cards.
    if (!std::exchange(m_isInit, true)) {
        const Ref<SellCheckUI> dialog = m_sellCheckUI;
        const Ptr<PtrList<CardData>> cards = m_list;
        m_task.Add("check", [dialog, cards](Action<> next) { dialog->Open(*cards, next); });
        m_task.Add("send", [cards](Action<> next) { MngCardData::SendSellCard(*cards, next); });
        m_task.Add("close", [dialog](Action<> next) { dialog->Close(next); });
    }
    // The price is worked out as the run starts, so the closing message does not depend on the
    // cards after they have been sold.
    m_task.Play([price = Price(), onCompleted] {
        InfoBarUI::Open(SYSTEM_TEXT_ID::TRANSFER_SELL_COMPLETE_MESSAGE, price);
        onCompleted();
    });
}

u32 SellTask::Price() const {
    return GetTotalSellPrice(*m_list);
}

} // namespace kelm::transfer
