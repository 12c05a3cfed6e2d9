/*
 * Fills and opens three popups about gems: a question before a spend, a list of bonuses and a
 * notice of missing gems. The first two are reached through static functions that forward to the
 * registered instance, so one has to be registered before they are called; the third is opened on
 * an object that the screen holds. Gem counts are read from `MngCurrencyData` at each opening,
 * while the bonus rows are made once and then only refreshed.
 */
#include "ui/popups/billing_dialogs.h"

#include "master/items/billing.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"
#include "ui/shared_instance.h"
#include "ui/text/set_text_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

class BillingBuffItemUI : public CachableBehaviour {
public:
    void SetDisp(Ptr<BillingBuffMst> buff) {
        m_mst = std::move(buff);
        UpdateDisp();
    }

    /// Marks the bonus anew, since the player's can change between openings.
    void UpdateDisp() {
        m_iconUI->SetSpriteName(m_mst->SpriteName());
        m_balloonUI->SetActive(m_mst->BillingBuffId() == MngPlayerData::BillingBuffId());
        m_conditionUI->SetText(m_mst->BillingBuffCondition());
        m_detailUI->SetText(m_mst->BillingBuffDetail());
    }

private:
    Ptr<BillingBuffMst> m_mst;
    Ref<Sprite> m_iconUI;
    Ref<SceneObject> m_balloonUI;
    Ref<Label> m_conditionUI, m_detailUI;
    KELM_FIELDS(m_iconUI, m_balloonUI, m_conditionUI, m_detailUI)
};

KELM_COMPONENT(BillingCheckUI)
KELM_COMPONENT(BillingBuffItemUI)
KELM_COMPONENT(BillingBuffInfoUI)
KELM_COMPONENT(BillingLackUI)

void BillingCheckUI::Open(const string& title, const string& message, u32 useBilling, Action<> onCompleted) {
    RegisteredInstance()->Show(title, message, useBilling, std::move(onCompleted));
}

void BillingCheckUI::Open(SYSTEM_TEXT_ID title, SYSTEM_TEXT_ID message, u32 useBilling,
                          Action<> onCompleted) {
    Open(ToText(title), ToText(message), useBilling, std::move(onCompleted));
}

void BillingCheckUI::Close(Action<> onCompleted) {
    RegisteredInstance()->m_uiDialog->Close(std::move(onCompleted));
}

void BillingCheckUI::OnDestroy() {
    UnsetInstance(this);
    CachableBehaviour::OnDestroy();
}

void BillingCheckUI::Show(const string& title, const string& message, u32 useBilling, Action<> onCompleted) {
    m_uiDialog->Open();
    m_titleLabelUI->SetText(title);
    m_infoLabelUI->SetText(message);
    m_beforeBillingUI->SetText(MngCurrencyData::Billing());
    // Widened before the subtraction, since `useBilling` is unsigned: 30 owned and 50 to spend
    // give -20, not 4294967276.
    m_afterBillingUI->SetText(i64{MngCurrencyData::Billing()} - useBilling);
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    // Both buttons are set again at each opening, so the action of an earlier question cannot run
    // for this one.
    m_noButtonUI->mReleased = m_uiDialog->Closer();
    m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onCompleted));
}

void BillingBuffInfoUI::Open() {
    RegisteredInstance()->Show();
}

void BillingBuffInfoUI::OnDestroy() {
    UnsetInstance(this);
    Popup::OnDestroy();
}

void BillingBuffInfoUI::Show() {
    // Has to come before the loop below, which refreshes the rows made here.
    Init();
    Popup::Show();
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::HOME_BILLING_BUFF_INFO_TITLE);
    for (const Ref<BillingBuffItemUI>& item : m_billingBuffItemUIList) item->UpdateDisp();
}

void BillingBuffInfoUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The bonus with id 0 gets no row, so a player whose current id is 0 sees no balloon at all.
    const PtrList<BillingBuffMst> buffs =
        FindAll(BillingBuffTable::List(), [](const auto& buff) { return buff->BillingBuffId() != 0; });
    m_billingBuffItemUIList = m_billingBuffContainerUI.Instantiate<BillingBuffItemUI>(buffs.Count());
    for (int i = 0; i < m_billingBuffItemUIList.Count(); ++i) m_billingBuffItemUIList[i]->SetDisp(buffs[i]);
}

void BillingLackUI::Open(const TextArgument& format, u32 needBilling, const Action<>& onCompleted) {
    const u32 owned = MngCurrencyData::Billing();
    // Signed, so that a surplus does not wrap: 50 needed with 80 owned gives -30 and completes, 50
    // with 50 gives 0 and completes, 50 with 49 gives 1 and opens.
    if (i64{needBilling} - owned < 1) return onCompleted();
    Show();
    SetText(*m_infoLabelUI, format.text, needBilling - owned);
    m_haveBillingUI->SetText(owned);
    m_needBillingUI->SetText(needBilling);
}

} // namespace kelm
