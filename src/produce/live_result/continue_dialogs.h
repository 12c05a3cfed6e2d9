#pragma once

#include "core/random_utils.h"
#include "core/scene/cachable_behaviour.h"
#include "master/items/billing.h"
#include "master/quests/quest_continue_buff.h"
#include "platform/widgets/sprite.h"
#include "produce/live_result/continue_task.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/layout_helpers.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::live_result {

/// Names the price, and asks once more before a no. The balance is read again at a yes: the server may
/// have changed it while the dialog was open.
class ContinueCheckUI : public CachableBehaviour {
public:
    /// `root` is the calling scene's.
    void Open(Ref<SceneObject> root, Action<bool> onCompleted) {
        m_root = std::move(root);
        m_onCompleted = std::move(onCompleted);
        m_uiDialog->Open();
        UpdateDisp();
        const Action<> refuse = Weak(this, [this] {
            // The price dialog stays open underneath: the give-up path takes the scene away.
            OpenOkCancel(DIALOG_TEXT_ID::LIVE_RESULT_CONTINUE_LAST_CHECK,
                         Weak(this, [this] { Answer(false); }));
        });
        m_noButtonUI->mReleased = refuse;
        m_uiDialog->SetBackEvent([refuse] {
            refuse();
            return false; // Keeps the dialog on the back key's stack.
        });
        m_yesButtonUI->mReleased = Weak(this, &ContinueCheckUI::OnDecide);
    }

    void UpdateDisp() {
        const i64 price = GetPrice(BILLING_ACTION_ID::LIVE_CONTINUE), balance = MngCurrencyData::Billing();
        m_lackBaseUI->SetActive(balance < price);
        m_notLackBaseUI->SetActive(balance >= price);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::LIVE_RESULT_CONTINUE_CHECK_INFO, price);
        for (const auto& label : m_beforeBillingUIList) label->SetText(balance);
        m_afterBillingUI->SetText(balance - price);
    }

    void Close(Action<> onCompleted) { m_uiDialog->Close(std::move(onCompleted)); }

private:
    void OnDecide() {
        UpdateDisp();
        if (MngCurrencyData::Billing() < GetPrice(BILLING_ACTION_ID::LIVE_CONTINUE)) return;
        Close(Weak(this, [this] { Answer(true); }));
    }

    void Answer(bool isContinue) { m_onCompleted.Take()(isContinue); }

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_lackBaseUI, m_notLackBaseUI;
    Ref<Label> m_infoLabelUI;
    List<Ref<Label>> m_beforeBillingUIList;
    Ref<Label> m_afterBillingUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    Ref<SceneObject> m_root;
    Action<bool> m_onCompleted;
    KELM_FIELDS(m_uiDialog, m_lackBaseUI, m_notLackBaseUI, m_infoLabelUI, m_beforeBillingUIList,
                m_afterBillingUI, m_noButtonUI, m_yesButtonUI)
};

/// One card of the bonus choice: its name, in its normal look until the player takes it.
class BonusItemUI : public CachableBehaviour {
public:
    void SetDisp(const Buff& buff) {
        m_nameLabelUI->SetText(buff->BuffName());
        m_unselectBaseUI->SetActive(true);
        m_selectBaseUI->SetActive(false);
    }
    void Select() {
        m_unselectBaseUI->SetActive(false);
        m_selectBaseUI->SetActive(true);
    }
    /// What a tap on the card does.
    void mReleased(Action<> onReleased) { m_buttonUI->mReleased = std::move(onReleased); }

private:
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Widget> m_unselectBaseUI;
    Ref<Sprite> m_selectBaseUI;
    Ref<Label> m_nameLabelUI;
    KELM_FIELDS(m_buttonUI, m_unselectBaseUI, m_selectBaseUI, m_nameLabelUI)
};

/// A page of cards to pick from, and then one that sums up the next attempt's bonuses.
class ContinueBonusUI : public CachableBehaviour {
public:
    /// Offers the first cards' worth of the whole table, shuffled; the table holds at least as many rows as
    /// there are cards. Answers at the first tap on the second page, and stays open: the live's load
    /// removes it.
    void Open(const List<Buff>& currentBuffMstList, Action<Buff> onCompleted) {
        const List<Buff> offers = OrderByShuffle(QuestContinueBuffTable::List());
        if (!std::exchange(m_isInit, true))
            m_bonusItemUIList = m_bonusItemUIContainer.Instantiate<BonusItemUI>(m_count);
        m_currentBuffMstList = currentBuffMstList;
        m_onCompleted = std::move(onCompleted);
        m_uiDialog->Open();
        for (int i = 0; i < m_bonusItemUIList.Count(); ++i) {
            BonusItemUI& card = *m_bonusItemUIList[i];
            card.SetDisp(offers[i]);
            card.mReleased(Weak(this, [this, buff = offers[i], i] { OnDecided(buff, i); }));
        }
        m_topScreenTouchUI->SetActive(false);
        m_topBaseUI->SetActive(true);
        m_resultBaseUI->SetActive(false);
    }

    void Close() { m_uiDialog->Close(); }

private:
    void OnCreate() override {
        m_topScreenTouchUI->mReleased = Weak(this, &ContinueBonusUI::OnResult);
        m_resultScreenTouchUI->mReleased = Weak(this, [this] { m_onCompleted.Take()(m_selectedBuffMst); });
    }

    /// The next tap anywhere shows the totals, and no second card can be taken.
    void OnDecided(const Buff& buff, int card) {
        m_topScreenTouchUI->SetActive(true);
        m_selectedBuffMst = buff;
        m_bonusItemUIList[card]->Select();
    }

    void OnResult() {
        m_topBaseUI->SetActive(false);
        m_resultBaseUI->SetActive(true);
        m_selecteBuffDetailUI->SetText(m_selectedBuffMst->BuffDetail());
        const List<Buff> next = ToList(Concat(m_currentBuffMstList, List<Buff>{m_selectedBuffMst}));
        m_totalBuffDetailUI->SetText(ConcatWith(Select(QuestContinueBuffMstExt::ToPlaneList(next),
                                                       [](const Buff& buff) { return buff->BuffDetail(); }),
                                                "\n"));
    }

    Ref<UIDialog> m_uiDialog;
    ContainerUI m_bonusItemUIContainer;
    int m_count = 4;
    Ref<SceneObject> m_topBaseUI;
    Ref<UIButtonEvent> m_topScreenTouchUI;
    Ref<SceneObject> m_resultBaseUI;
    Ref<UIButtonEvent> m_resultScreenTouchUI;
    Ref<Label> m_selecteBuffDetailUI, m_totalBuffDetailUI;
    KELM_FIELDS(m_uiDialog, m_bonusItemUIContainer, m_count, m_topBaseUI, m_topScreenTouchUI, m_resultBaseUI,
                m_resultScreenTouchUI, m_selecteBuffDetailUI, m_totalBuffDetailUI)
    List<Ref<BonusItemUI>> m_bonusItemUIList;
    bool m_isInit = false;
    Action<Buff> m_onCompleted;
    Buff m_selectedBuffMst;
    List<Buff> m_currentBuffMstList;
};

} // namespace kelm::live_result
