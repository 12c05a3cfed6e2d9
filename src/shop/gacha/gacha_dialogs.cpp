/*
 * Fills and drives the dialogs for a draw's rewards, past draws and reward odds, along with the
 * step chains that share a screenshot and fetch the odds. The dialog objects are reused: opening
 * one stores or captures the caller's callbacks, ties the back key and the close button to one
 * action and fills the widgets. Closing is asynchronous, so clean-up and callbacks run from the
 * dialog's own closing callback. For the odds, GetRateTask sends the request and hands the record
 * to GachaRateUI, whose Rows turns it into list lines; the task completes when that dialog closes.
 */
#include "shop/gacha/gacha_dialogs.h"

#include "app/services/sns_utils.h"
#include "core/kelm_tester.h"
#include "core/names/common_atlas.h"
#include "core/scene/frame_wait_utils.h"
#include "core/sequence.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/gacha.h"
#include "ui/buttons/button_lock.h"
#include "ui/effects/tap_effect.h"
#include "ui/icons/reward_icon.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/cards/card_data.h"
#include "userdata/requests/shop_requests.h"

namespace kelm::gacha {

// `onSend` has to call the action it is given: the steps run in turn, so the touch effect comes
// back, and `onCompleted` follows, only after that call. The first wait lets a frame end with the
// effect already off, so that the capture does not show it.
void SnsPostTask::Play(Step onSend, Action<> onCompleted) {
    const auto waitFrame = [owner = m_owner](Action<> next) {
        FrameWaitUtils::CallWaitForEndOfFrame(owner, next);
    };
    SingleTaskWithLog task;
    task.Add("タップ演出無効化", [](Action<> next) { CommonTapEffect::Deactive(next); });
    task.Add("念のため 1 フレーム待つ", waitFrame);
    task.Add("キャプチャを SNS に投稿", std::move(onSend));
    task.Add("念のため 1 フレーム待つ", waitFrame);
    task.Add("タップ演出有効化", [](Action<> next) { CommonTapEffect::Active(next); });
    task.Play("SnsPostTask.Play", std::move(onCompleted));
}

// Each opening replaces the records and callbacks of the one before. The run button calls `onRun`
// and leaves the dialog open, so closing it is up to whoever supplied `onRun`.
void GachaResultUI::Open(Ptr<GachaData> gachaData, Ptr<GachaResultData> resultData, bool canRunOnceAgain,
                         bool isTutorial, Action<> onRun, Action<> onClosed, Action<> onCancel) {
    // `std::exchange` returns the old flag, so the icons are cloned on the first call only;
    // without it each opening would add another ten.
    if (!std::exchange(m_isInit, true))
        m_rewardIconUIList = m_rewardIconUIContainer.Instantiate<UIRewardIcon>(m_max);
    m_gachaData = std::move(gachaData);
    m_resultData = std::move(resultData);
    m_canRunOnceAgain = canRunOnceAgain;
    m_isTutorial = isTutorial;
    m_onRun = std::move(onRun);
    m_onClosed = std::move(onClosed);
    m_onCancel = std::move(onCancel);
    m_uiDialog->CompleteOpen();

    const Action<> cancel = Weak(this, &GachaResultUI::Cancel);
    m_uiDialog->SetBackEvent(cancel);
    m_closeButtonUI->mReleased = cancel;
    m_twitterButtonUI->mReleased = Weak(this, [this] {
        m_snsPostTask.Play([](Action<> next) {
            // Both callback arguments are `next`, so whichever one is called, the chain goes on to
            // switch the touch effect on again.
            SnsUtils::ShareTwitterWithSS(SYSTEM_TEXT_ID::SNS_POST_GACHA_RESULT_TWITTER, next, next);
        });
    });
    m_lineButtonUI->mReleased = Weak(
        this, [this] { m_snsPostTask.Play([](Action<> next) { SnsUtils::ShareLineOnlySS(next, next); }); });
    m_runButtonUI->mReleased = Weak(this, [this] { m_onRun(); });
    UpdateDisp();
    // Has to come last: closing runs the callbacks stored above. The dialog closes without a tap
    // here, yet `onClosed` and then `onCancel` run as they do when the player cancels.
    if (KelmTester::IsTutorial()) CloseDialog(true, Weak(this, [this] { m_onCancel(); }));
}

void GachaResultUI::UpdateDisp() {
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::GACHA_RESULT_TITLE, m_gachaData ? m_gachaData->GachaName() : "");
    // `next` counts the icons used across all three lists, cards first, then items, then
    // currencies. With 8 cards and 1 item, icons 0 to 8 are filled and icon 9 is hidden; with 12
    // rewards the last two are not shown.
    size_t next = 0;
    const auto fill = [&](const auto& rewards) {
        for (const auto& reward : rewards)
            if (next < m_rewardIconUIList.size()) m_rewardIconUIList[next++]->SetDisp(reward);
    };
    fill(m_resultData->CardList());
    fill(m_resultData->ItemList());
    fill(m_resultData->CurrencyList());
    for (size_t i = 0; i < m_rewardIconUIList.size(); ++i) {
        m_rewardIconUIList[i]->SetActive(i < next);
        m_rewardIconUIList[i]->SetColliderEnabled(!m_isTutorial);
    }
    m_runButtonUI->SetGrayOut(!m_canRunOnceAgain);
    // The close button is not in this list, so it stays usable in the tutorial.
    for (const Ref<UIButtonEvent>& button : {m_twitterButtonUI, m_lineButtonUI, m_runButtonUI})
        SetLocked(button, m_isTutorial);
    m_tapIconUI->SetActive(m_isTutorial);
}

void GachaResultUI::Close(Action<> onClosed) {
    CloseDialog(false, std::move(onClosed));
}

// `then` waits for the end of the closing and runs after `m_onClosed`, which is taken out of its
// field first, so a callback that opens the dialog again can store a new one.
void GachaResultUI::CloseDialog(bool atOnce, Action<> then) {
    const Action<> closed = Weak(this, [this, then] {
        m_onClosed.Take()();
        then();
    });
    // A dialog that is not open has no closing to wait for, so the callbacks run right away and a
    // caller that chains on them still goes on.
    if (!m_uiDialog->IsOpen()) return closed();
    atOnce ? m_uiDialog->CompleteClose(closed) : m_uiDialog->Close(closed);
}

void GachaResultUI::Cancel() {
    Close(Weak(this, [this] { m_onCancel(); }));
}

// Drops whatever the stored callbacks have captured, so that they do not outlive the dialog.
void GachaResultUI::OnDestroy() {
    m_onRun = m_onClosed = m_onCancel = {};
}

void HistoryItemUI::SetDisp(const Ptr<GachaHistoryData>& data) {
    m_data = data;
    UpdateDisp();
}

void HistoryItemUI::UpdateDisp() {
    // Without a record the widgets keep what they showed before.
    if (!m_data) return;
    m_rewardIconUI->SetDisp(m_data->RewardData());
    m_rewardNameUI->SetText(m_data->RewardData()->Name());
    m_gachaNameUI->SetText(m_data->GachaName());
    m_dateTimeLabelUI->SetText(ToPattern(m_data->Created()));
}

void GachaHistoryUI::Open(const PtrList<GachaHistoryData>& history) {
    m_uiDialog->Open();
    const Action<> close = Weak(this, &GachaHistoryUI::Close);
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    const auto newestFirst = OrderByDescending(history, &GachaHistoryData::CreatedUt);
    m_historyListUI->ClearAndCreate(newestFirst);
    m_emptyLabelUI->SetActive(newestFirst.empty());
}

// The rows are cleared only once the dialog has closed, so they stay visible while it goes.
void GachaHistoryUI::Close() {
    m_uiDialog->Close(Weak(this, [this] { m_historyListUI->Clear(); }));
}

RateItemUIData::RateItemUIData(const GachaRateDetailData& detail)
    : RateItemUIData(false, detail.RewardData()->Name(), detail.Rate()) {}

void RateItemUI::SetDisp(const RateItemUIData& data) {
    // `UpdateDisp` passes `m_data` itself, so `data` may be the very field that is assigned here.
    m_data = data;
    m_nameLabelUI->SetText(data.m_name);
    // Headers and the line of an empty class have no rate; formatting an empty one would leave a
    // bare percent text.
    if (data.m_rate.empty())
        m_rateLabelUI->SetEmpty();
    else
        m_rateLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, data.m_rate);
    m_baseUI->SetSpriteName(data.m_isHeader ? CommonAtlas::base_text_l_purple_02
                                            : CommonAtlas::base_text_s_blue);
    SetColorType(m_nameLabelUI, data.m_isHeader ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::BLACK);
}

// The order of `classes` is the order on screen, and a reward that fits none of them is not
// listed. Each class gives its header and at least one line, so a record without any details still
// gives 12 rows: six headers, each with an empty line.
List<RateItemUIData> GachaRateUI::Rows(const GachaRateData& data) {
    const auto cardsOf = [](RARITY rarity) {
        return [rarity](const GachaRateDetailData& detail) {
            // The card is read only after `IsCard`, since the list mixes cards with items and
            // currencies.
            return detail.RewardData()->IsCard() && detail.RewardData()->CardData()->Rarity() == rarity;
        };
    };
    const auto ofType = [](REWARD_TYPE type) {
        return
            [type](const GachaRateDetailData& detail) { return detail.RewardData()->RewardType() == type; };
    };
    const std::pair<SYSTEM_TEXT_ID, std::function<bool(const GachaRateDetailData&)>> classes[] = {
        {SYSTEM_TEXT_ID::GACHA_RATE_SSR, cardsOf(RARITY::SSR)},
        {SYSTEM_TEXT_ID::GACHA_RATE_SR, cardsOf(RARITY::SR)},
        {SYSTEM_TEXT_ID::GACHA_RATE_R, cardsOf(RARITY::R)},
        {SYSTEM_TEXT_ID::GACHA_RATE_N, cardsOf(RARITY::N)},
        {SYSTEM_TEXT_ID::GACHA_RATE_ITEM, ofType(REWARD_TYPE::ITEM)},
        {SYSTEM_TEXT_ID::GACHA_RATE_CURRENCY, ofType(REWARD_TYPE::CURRENCY)},
    };
    List<RateItemUIData> rows;
    for (const auto& [header, belongs] : classes) {
        rows.emplace_back(true, ToText(header));
        // Sorts by the numeric rate, not by the text that is shown: rates of 0.5 and 0.1 come out
        // as 0.1, then 0.5.
        const auto details =
            OrderBy(FindAll(data.GachaRateDetailList(),
                            [&](const Ptr<GachaRateDetailData>& detail) { return belongs(*detail); }),
                    &GachaRateDetailData::RateFloat);
        for (const Ptr<GachaRateDetailData>& detail : details) rows.emplace_back(*detail);
        if (details.empty()) rows.emplace_back(false, ToText(SYSTEM_TEXT_ID::GACHA_RATE_EMPTY));
    }
    return rows;
}

// `onCompleted` is not called by the opening; it travels inside `close` and runs after the back
// key, the background or the close button has closed the dialog.
void GachaRateUI::Open(const Ptr<GachaRateData>& data, Action<> onCompleted) {
    m_uiDialog->Open();
    const Action<> close = Weak(this, [this, onCompleted] { Close(onCompleted); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_rateListUI->ClearAndCreate(Rows(*data));

    using enum SYSTEM_TEXT_ID;
    m_titleLabelUI->SetText(GACHA_RATE_TITLE);
    // The totals are the record's own texts and are not summed from the rows, so the two agree
    // only as far as the record does.
    const std::tuple<Ref<Label>, SYSTEM_TEXT_ID, Ref<Label>, const string&> totals[] = {
        {m_ssrRateHeaderUI, GACHA_RATE_HEADER_SSR, m_ssrRateUI, data->SsrRate()},
        {m_srRateHeaderUI, GACHA_RATE_HEADER_SR, m_srRateUI, data->SrRate()},
        {m_rRateHeaderUI, GACHA_RATE_HEADER_R, m_rRateUI, data->RRate()},
        {m_nRateHeaderUI, GACHA_RATE_HEADER_N, m_nRateUI, data->NRate()},
        {m_itemRateHeaderUI, GACHA_RATE_HEADER_ITEM, m_itemRateUI, data->ItemRate()},
        {m_currencyRateHeaderUI, GACHA_RATE_HEADER_CURRENCY, m_currencyRateUI, data->CurrencyRate()},
    };
    for (const auto& [header, text, total, rate] : totals) {
        header->SetText(text);
        total->SetText(COMMON_PERCENT, rate);
    }
}

void GachaRateUI::Close(Action<> onClosed) {
    m_uiDialog->Close(Weak(this, [this, onClosed] {
        m_rateListUI->Clear();
        onClosed();
    }));
}

// Choosing a button only reports the type; this dialog stays open until it is closed separately.
void GachaRateTopUI::Open(Action<GACHA_RATE_TYPE> onSelected) {
    m_uiDialog->Open();
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_normalButtonUI->mReleased = [onSelected] { onSelected(GACHA_RATE_TYPE::NORMAL); };
    m_srDecisionButtonUI->mReleased = [onSelected] { onSelected(GACHA_RATE_TYPE::SR_DECISION); };
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::GACHA_RATE_TITLE);
    m_normalButtonUI->SetText(ToText(SYSTEM_TEXT_ID::GACHA_RATE_BUTTON_TEXT_NORMAL));
    m_srDecisionButtonUI->SetText(ToText(SYSTEM_TEXT_ID::GACHA_RATE_BUTTON_TEXT_SR_DECISION));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::GACHA_RATE_INFO);
    m_scrollViewUI->ResetPosition();
}

void GachaRateTopUI::Close(Action<> onClosed) {
    m_uiDialog->Close(std::move(onClosed));
}

void GetRateTask::Play(u32 lineupId, Action<> onCompleted) {
    // Stored before the chain plays, because the steps are built once and read the field. After
    // `Play(5)`, `Play(8)` runs the same steps and requests lineup 8; a captured parameter would
    // stay at 5.
    m_lineupId = lineupId;
    if (!m_task) {
        m_task.emplace();
        m_task->Add(Weak(this, [this](Action<> next) {
            // The odds come in the info item ahead of the reply; without it they stay a fresh, empty record.
            const auto info = Protocol::Collect(Protocol::recv_gacha_get_rate_info_r_once);
            Protocol::send_gacha_get_rate(m_lineupId, Weak(this, [this, info, next] {
                                              m_gachaRateData = New<GachaRateData>(*info->gacha_rate_data);
                                              next();
                                          }));
        }));
        // The record is read when this step runs, after the reply has replaced it. `next` goes in
        // as the dialog's completion, so the task ends with its closing.
        m_task->Add(Weak(this, [this](Action<> next) { m_gachaRateUI->Open(m_gachaRateData, next); }));
    }
    m_task->Play(std::move(onCompleted));
}

KELM_COMPONENT(GachaResultUI)
KELM_COMPONENT(HistoryItemUI)
KELM_COMPONENT(HistoryListUI)
KELM_COMPONENT(GachaHistoryUI)
KELM_COMPONENT(RateItemUI)
KELM_COMPONENT(RateListUI)
KELM_COMPONENT(GachaRateUI)
KELM_COMPONENT(GachaRateTopUI)

} // namespace kelm::gacha
