#include "produce/live_result/continue_task.h"

#include "content/sound/voice_player.h"
#include "core/random_utils.h"
#include "doors/produce_live_scene.h"
#include "master/items/billing.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm::live_result {

using Buff = Ptr<QuestContinueBuffMst>;

/// Names the price, and asks once more before a no. The balance is read again at a yes: the server may
/// have changed it while the dialog was open.
class ContinueCheckUI : public Component {
public:
    void Open(Action<bool> onCompleted) {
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

private:
    void OnDecide() {
        UpdateDisp();
        if (MngCurrencyData::Billing() < GetPrice(BILLING_ACTION_ID::LIVE_CONTINUE)) return;
        m_uiDialog->Close(Weak(this, [this] { Answer(true); }));
    }

    /// Kept for another answer: a give-up that the server refuses can be asked for again.
    void Answer(bool isContinue) {
        const Action<bool> onCompleted = m_onCompleted;
        onCompleted(isContinue);
    }

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_lackBaseUI, m_notLackBaseUI;
    Ref<Label> m_infoLabelUI;
    List<Ref<Label>> m_beforeBillingUIList;
    Ref<Label> m_afterBillingUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    Action<bool> m_onCompleted;
    KELM_FIELDS(m_uiDialog, m_lackBaseUI, m_notLackBaseUI, m_infoLabelUI, m_beforeBillingUIList,
                m_afterBillingUI, m_noButtonUI, m_yesButtonUI)
};

/// A page of cards to pick from, and then one that sums up the next attempt's bonuses.
class ContinueBonusUI : public Component {
public:
    /// Calls back at every tap on the second page, and stays open: a report that fails can be sent again.
    void Open(const List<Buff>& current, Action<Buff> onChosen) {
        const List<Buff> offers = OrderByShuffle(QuestContinueBuffTable::List());
        m_uiDialog->Open();
        m_topBaseUI->SetActive(true);
        m_resultBaseUI->SetActive(false);
        m_screenTouchUI->SetActive(false);
        for (int i = 0; i < m_cards.Count(); ++i) {
            m_cards[i]->SetActive(offers.HasIndex(i));
            if (!offers.HasIndex(i)) continue;
            m_cards[i]->SetText(offers[i]->BuffName);
            m_icons[i]->SetSpriteName(offers[i]->SpriteName);
            m_cards[i]->mReleased = Weak(this, [=, this] {
                m_cards[i]->SetSpriteName("button_tile_pink");
                m_screenTouchUI->SetActive(true);
                m_screenTouchUI->mReleased =
                    Weak(this, [=, this] { ShowResult(current, offers[i], onChosen); });
            });
        }
    }

private:
    void ShowResult(List<Buff> buffs, const Buff& chosen, const Action<Buff>& onChosen) {
        buffs.push_back(chosen);
        m_topBaseUI->SetActive(false);
        m_resultBaseUI->SetActive(true);
        m_selecteBuffDetailUI->SetText(chosen->BuffDetail());
        m_totalBuffDetailUI->SetText(ConcatWith(
            Select(ToPlaneList(buffs), [](const Buff& buff) { return buff->BuffDetail(); }), "\n"));
        m_screenTouchUI->mReleased = [onChosen, chosen] { onChosen(chosen); };
    }

    Ref<UIDialog> m_uiDialog;
    List<Ref<UIButtonEvent>> m_cards;
    List<Ref<Sprite>> m_icons;
    Ref<SceneObject> m_topBaseUI, m_resultBaseUI;
    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<Label> m_selecteBuffDetailUI, m_totalBuffDetailUI;
    KELM_FIELDS(m_uiDialog, m_cards, m_icons, m_topBaseUI, m_resultBaseUI, m_screenTouchUI,
                m_selecteBuffDetailUI, m_totalBuffDetailUI)
};

KELM_COMPONENT(ContinueCheckUI)
KELM_COMPONENT(ContinueBonusUI)
KELM_COMPONENT(ContinueTask)

void ContinueTask::Play(const Ptr<ProduceLiveSceneData>& live, Action<> stopBgm, Action<> onRetire) {
    if (live->m_continueCount >= MngLessonData::Data()->QuestMst()->ContinueCountMax) {
        return OpenOk(DIALOG_TEXT_ID::LIVE_RESULT_CONTINUE_LIMIT, onRetire);
    }
    const Action<> onPaid = Weak(this, [=, this] { ChooseBonus(live, stopBgm); });
    m_continueCheckUI->Open([onPaid, onRetire](bool isContinue) {
        if (!isContinue) return onRetire();
        MngLessonData::SendQuestContinue(onPaid);
    });
}

void ContinueTask::ChooseBonus(const Ptr<ProduceLiveSceneData>& live, const Action<>& stopBgm) {
    m_continueBonusUI->Open(live->m_buffMstList, [live, stopBgm](const Buff& chosen) {
        MngLessonData::SendQuestContinueBuff(chosen->ContinueBuffId, [=] {
            stopBgm();
            if (const auto centre = MngDeckData::CenterCardData())
                VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_CONTINUE, centre->CharaId());
            ProduceLiveDoor::Load(ProduceLiveSceneData::Create(
                *live, live->m_continueCount + 1, Concat(live->m_buffMstList, List<Buff>{chosen})));
        });
    });
}

} // namespace kelm::live_result
