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

/// One card of the bonus choice: its name and picture, drawn as picked once the player has taken it.
class BonusItemUI : public Component {
public:
    Action<> mReleased;

    void SetDisp(const Buff& buff) {
        m_nameLabelUI->SetText(buff->BuffName);
        m_iconUI->SetSpriteName(buff->SpriteName);
        m_buttonUI->SetSpriteName(m_unselectSpriteName);
    }
    void Select() { m_buttonUI->SetSpriteName(m_selectSpriteName); }

private:
    void OnCreate() override {
        m_buttonUI->mReleased = Weak(this, [this] { mReleased(); });
    }
    void OnDestroy() override { mReleased = {}; }

    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_nameLabelUI;
    Ref<Sprite> m_iconUI;
    string m_unselectSpriteName = "button_tile_violet";
    string m_selectSpriteName = "button_tile_pink";
    KELM_FIELDS(m_buttonUI, m_nameLabelUI, m_iconUI, m_unselectSpriteName, m_selectSpriteName)
};

/// A page of cards to pick from, and then one that sums up the next attempt's bonuses.
class ContinueBonusUI : public Component {
public:
    /// Draws the cards from the whole table, as many as there are cards. Calls back at every tap on the
    /// second page, and stays open: a report that fails can be sent again, and the live's load removes it.
    void Open(const List<Buff>& current, Action<Buff> onChosen) {
        const List<Buff> offers = OrderByShuffle(QuestContinueBuffTable::List());
        m_uiDialog->Open();
        m_topBaseUI->SetActive(true);
        m_resultBaseUI->SetActive(false);
        m_screenTouchUI->SetActive(false);
        for (int i = 0; i < m_bonusItemUIList.Count(); ++i) {
            BonusItemUI& card = *m_bonusItemUIList[i];
            card.SetActive(offers.HasIndex(i));
            if (!offers.HasIndex(i)) continue;
            card.SetDisp(offers[i]);
            card.mReleased = Weak(this, [=, this] { OnDecided(current, offers[i], i, onChosen); });
        }
    }

    void Close() { m_uiDialog->Close(); }

private:
    /// The next tap anywhere shows the totals, and no second card can be taken.
    void OnDecided(const List<Buff>& current, const Buff& chosen, int card, const Action<Buff>& onChosen) {
        m_bonusItemUIList[card]->Select();
        m_screenTouchUI->SetActive(true);
        m_screenTouchUI->mReleased = Weak(this, [=, this] { OnResult(current, chosen, onChosen); });
    }

    void OnResult(List<Buff> buffs, const Buff& chosen, const Action<Buff>& onChosen) {
        buffs.push_back(chosen);
        m_topBaseUI->SetActive(false);
        m_resultBaseUI->SetActive(true);
        m_selecteBuffDetailUI->SetText(chosen->BuffDetail());
        m_totalBuffDetailUI->SetText(ConcatWith(Select(QuestContinueBuffMstExt::ToPlaneList(buffs),
                                                       [](const Buff& buff) { return buff->BuffDetail(); }),
                                                "\n"));
        m_screenTouchUI->mReleased = [onChosen, chosen] { onChosen(chosen); };
    }

    Ref<UIDialog> m_uiDialog;
    List<Ref<BonusItemUI>> m_bonusItemUIList;
    Ref<SceneObject> m_topBaseUI, m_resultBaseUI;
    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<Label> m_selecteBuffDetailUI, m_totalBuffDetailUI;
    KELM_FIELDS(m_uiDialog, m_bonusItemUIList, m_topBaseUI, m_resultBaseUI, m_screenTouchUI,
                m_selecteBuffDetailUI, m_totalBuffDetailUI)
};

KELM_COMPONENT(ContinueCheckUI)
KELM_COMPONENT(BonusItemUI)
KELM_COMPONENT(ContinueBonusUI)
KELM_COMPONENT(ContinueTask)

void ContinueBonusTask::Play(Ref<ContinueBonusUI> ui, Ptr<ProduceLiveSceneData> live, Action<> stopBgm) {
    m_continueBonusUI = std::move(ui);
    m_liveSceneData = std::move(live);
    m_currentBuffMstList = m_liveSceneData->m_buffMstList;
    m_stopBgm = std::move(stopBgm);
    MngLessonData::SendQuestContinue(Weak(this, &ContinueBonusTask::OpenBonus));
}

void ContinueBonusTask::OpenBonus() {
    m_continueBonusUI->Open(m_currentBuffMstList, Weak(this, [this](const Buff& chosen) {
                                m_selectedBuffMst = chosen;
                                MngLessonData::SendQuestContinueBuff(chosen->ContinueBuffId,
                                                                     Weak(this, &ContinueBonusTask::Restart));
                            }));
}

/// The result's sound stops by its own handles, so the continue's voice plays on.
void ContinueBonusTask::Restart() {
    if (const auto centre = MngDeckData::CenterCardData())
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_CONTINUE, centre->CharaId());
    ProduceLiveSceneData data =
        ProduceLiveSceneData::Create(*m_liveSceneData, m_liveSceneData->m_continueCount + 1,
                                     ToList(Concat(m_currentBuffMstList, List<Buff>{m_selectedBuffMst})));
    m_stopBgm();
    ProduceLiveDoor::Load(std::move(data));
}

void ContinueTask::Play(const Ptr<ProduceLiveSceneData>& live, Action<> stopBgm, Action<> onRetire) {
    if (live->m_continueCount >= MngLessonData::Data()->QuestMst()->ContinueCountMax) {
        return OpenOk(DIALOG_TEXT_ID::LIVE_RESULT_CONTINUE_LIMIT, onRetire);
    }
    m_continueCheckUI->Open(Weak(this, [=, this](bool isContinue) {
        if (!isContinue) return onRetire();
        m_ContinueBonusTask.Play(m_continueBonusUI, live, stopBgm);
    }));
}

} // namespace kelm::live_result
