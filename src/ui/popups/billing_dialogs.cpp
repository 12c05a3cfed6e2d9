#include "ui/popups/billing_dialogs.h"

#include "master/items/billing.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

class BillingCheckDialog : public CachableBehaviour, public SharedInstance<BillingCheckDialog> {
public:
    void Open(const string& title, const string& message, u32 useBilling, Action<> onYes) {
        m_uiDialog->Open();
        m_titleLabelUI->SetText(title);
        m_infoLabelUI->SetText(message);
        m_beforeBillingUI->SetText(MngCurrencyData::Billing());
        m_afterBillingUI->SetText(i64{MngCurrencyData::Billing()} - useBilling);
        m_uiDialog->SetBackEvent(m_uiDialog->Closer());
        m_noButtonUI->mReleased = m_uiDialog->Closer();
        m_yesButtonUI->mReleased = m_uiDialog->Closer(std::move(onYes));
    }

    Ref<UIDialog> m_uiDialog;

private:
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforeBillingUI, m_afterBillingUI, m_noButtonUI,
                m_yesButtonUI)
};

class BillingBuffItemUI : public CachableBehaviour {
public:
    void SetDisp(Ptr<BillingBuffMst> buff) {
        m_mst = std::move(buff);
        UpdateDisp();
    }

    /// Marks the bonus anew, since the player's can change between openings.
    void UpdateDisp() {
        m_iconUI->SetSpriteName(m_mst->SpriteName);
        m_balloonUI->SetActive(m_mst->BillingBuffId == MngPlayerData::BillingBuffId());
        m_conditionUI->SetText(m_mst->BillingBuffCondition);
        m_detailUI->SetText(m_mst->BillingBuffDetail);
    }

private:
    Ptr<BillingBuffMst> m_mst;
    Ref<Sprite> m_iconUI;
    Ref<SceneObject> m_balloonUI;
    Ref<Label> m_conditionUI, m_detailUI;
    KELM_FIELDS(m_iconUI, m_balloonUI, m_conditionUI, m_detailUI)
};

class BillingBuffInfoPopup : public Popup, public SharedInstance<BillingBuffInfoPopup> {
public:
    void Open() {
        Build();
        Show();
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::HOME_BILLING_BUFF_INFO_TITLE);
        for (const Ref<BillingBuffItemUI>& item : m_itemUIList) item->UpdateDisp();
    }

private:
    /// One item per bonus, each keeping its row, made on the first opening.
    void Build() {
        if (std::exchange(m_isBuilt, true)) return;
        const PtrList<BillingBuffMst> buffs =
            FindAll(BillingBuffTable::List(), [](const auto& buff) { return buff->BillingBuffId != 0; });
        m_itemUIList = m_containerUI.Instantiate<BillingBuffItemUI>(buffs.Count());
        for (int i = 0; i < m_itemUIList.Count(); ++i) m_itemUIList[i]->SetDisp(buffs[i]);
    }

    bool m_isBuilt = false;
    Ref<Label> m_titleLabelUI;
    ContainerUI m_containerUI;
    List<Ref<BillingBuffItemUI>> m_itemUIList;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_containerUI)
};

KELM_COMPONENT(BillingCheckDialog)
KELM_COMPONENT(BillingBuffItemUI)
KELM_COMPONENT(BillingBuffInfoPopup)
KELM_COMPONENT(BillingLackUI)

void BillingCheckUI::Open(const TextArgument& title, const TextArgument& message, u32 useBilling,
                          Action<> onYes) {
    BillingCheckDialog::Instance()->Open(title.text, message.text, useBilling, std::move(onYes));
}

void BillingCheckUI::Close(Action<> onClosed) {
    BillingCheckDialog::Instance()->m_uiDialog->Close(std::move(onClosed));
}

void BillingBuffInfoUI::Open() {
    BillingBuffInfoPopup::Instance()->Open();
}

void BillingLackUI::Open(const TextArgument& format, u32 needBilling, const Action<>& onEnough) {
    const u32 owned = MngCurrencyData::Billing();
    if (owned >= needBilling) return onEnough();
    Show();
    m_infoLabelUI->SetText(Format(format.text, needBilling - owned));
    m_haveBillingUI->SetText(owned);
    m_needBillingUI->SetText(needBilling);
}

} // namespace kelm
