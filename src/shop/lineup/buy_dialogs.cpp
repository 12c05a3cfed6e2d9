/*
 * Takes a purchase from choosing a count to the server's answer. `BuySettingUI` lets the player
 * pick a count up to what limit, free space and currency allow, then hands it to `BuyCheckUI`,
 * which shows the cost and the balance after it. Confirming there runs `BuyGoodsTask`, and the
 * dialogs close from the check outwards once the purchase succeeds. When fewer than two can be
 * bought, the setting dialog is passed over and the check opens directly.
 */
#include "shop/lineup/buy_dialogs.h"

#include "master/texts/enum_string.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/shop.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/count_slider.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/reward_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::lineup {

namespace {

i64 Owned(const ShopGoodsData& goods) {
    return MngCurrencyData::GetAmount(goods.ConsumeType());
}

void ShowCurrencyIcons(const List<Ref<Sprite>>& icons, CONSUME_TYPE type) {
    for (const Ref<Sprite>& icon : icons) icon->SetSpriteNameAndSnap(ToDialogIconSpriteName(type));
}

} // namespace

u32 MaxBuyCountOf(const ShopGoodsData& goods, u32 maxBuyCount) {
    // Goods at or past their limit (a limit lowered since) have none left: the remaining count of goods
    // bought past it would wrap round.
    u64 count = goods.IsInfinite() ? maxBuyCount
                : goods.IsLimit()  ? 0
                                   : std::min(goods.RemainBuyCount(), maxBuyCount);
    // Only whole rewards count: with room for 25 and 10 per purchase, 2 fit. A reward of amount 0
    // or a full store gives 0, which also keeps the division from a zero divisor.
    const u32 amount = goods.RewardData()->Amount();
    const int space = GetFreeSpace(goods.RewardData()->RewardType(), goods.RewardData()->RewardId());
    count = std::min<u64>(count, amount == 0 || space <= 0 ? 0 : u64(space) / amount);
    // Free goods skip the division and are not bounded by currency. Otherwise 1000 owned at a
    // price of 300 allows 3.
    count = std::min<u64>(count, goods.Price() == 0 ? count : u64(Owned(goods)) / goods.Price());
    return static_cast<u32>(count);
}

// The task's one step is added on the first call and reads the shared `m_purchase` when it runs,
// so each call has to store its purchase there before playing.
void BuyGoodsTask::Play(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted) {
    *m_purchase = {data, buyCount};
    if (!m_task) {
        m_task.emplace();
        m_task->Add([purchase = m_purchase](Action<> next) {
            // The reply works on its own copies of the goods and count, so a later `Play` that
            // overwrites `m_purchase` cannot change what is added. `next` runs only after the
            // count is added, so `onCompleted` already sees the new remainder.
            Protocol::send_shop_buy_goods(
                purchase->m_data->GoodsId(), purchase->m_buyCount,
                [data = purchase->m_data, buyCount = purchase->m_buyCount, next] {
                    data->AddBuyCount(buyCount);
                    next();
                },
                ServerErrors::OnItemError);
        });
    }
    m_task->Play(std::move(onCompleted));
}

void BuyCheckUI::Open(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted, Action<> onCancel) {
    using enum SYSTEM_TEXT_ID;
    m_uiDialog->Open();
    const CONSUME_TYPE type = data->ConsumeType();
    // The price is widened before multiplying, as the total can pass 32 bits: 50,000 times 100,000
    // is 5,000,000,000.
    const i64 need = i64{data->Price()} * buyCount, have = Owned(*data);
    m_titleLabelUI->SetText(LINEUP_BUY_CHECK_TITLE);
    m_rewardIconUI->SetDisp(data->RewardData());
    m_infoLabelUI->SetText(LINEUP_BUY_CHECK_INFO, data->GoodsName(), ToText(type), buyCount);
    m_needCurrencyNameUI->SetText(LINEUP_NEED_TITLE, ToShortText(type));
    m_haveCurrencyNameUI->SetText(LINEUP_HAVE_TITLE, ToShortText(type));
    m_needCurrencyUI->SetText(need);
    m_beforeCurrencyUI->SetText(have);
    m_afterCurrencyUI->SetText(have - need);
    ShowCurrencyIcons(m_currencyIconUIList, type);
    m_onCancel = std::move(onCancel);
    const Action<> cancel = Weak(this, &BuyCheckUI::OnCancel);
    m_uiDialog->SetBackEvent(cancel);
    m_noButtonUI->mReleased = cancel;
    // The dialog stays open while the request runs and closes only when the task completes;
    // `onCompleted` is handed to that close.
    m_yesButtonUI->mReleased = Weak(this, [this, data, buyCount, onCompleted] {
        m_buyGoodsTask.Play(data, buyCount,
                            Weak(this, [this, onCompleted] { m_uiDialog->Close(onCompleted); }));
    });
}

void BuyCheckUI::OnCancel() {
    m_uiDialog->Close(m_onCancel);
}

// Wires the controls once for all goods. The handlers read `m_maxBuyCount` when they fire, so they
// follow whatever `Open` set last.
void BuySettingUI::OnCreate() {
    m_buyCount.mChanged = Weak(this, &BuySettingUI::OnChangedBuyCount);
    const Action<> less = Weak(this, [this] { SelectableExtensions::Back(m_buyCount, 1); });
    const Action<> more =
        Weak(this, [this] { SelectableExtensions::Next(m_buyCount, static_cast<int>(m_maxBuyCount)); });
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding = less;
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding = more;
    m_sliderUI->OnChanged.Add(Weak(this, [this](float position) {
        // Setting the count calls `OnChangedBuyCount`, which would move the slider to the exact
        // position of that count. The flag holds that back, so the slider stays where the player
        // dragged it.
        m_isChangeFromSlider = true;
        m_buyCount.SetValueIfNotEqual(static_cast<int>(CountAt(position, m_maxBuyCount)));
        m_isChangeFromSlider = false;
    }));
}

void BuySettingUI::OnDestroy() {
    m_buyCount.Dispose();
    CachableBehaviour::OnDestroy();
}

void BuySettingUI::Open(const Ptr<ShopGoodsData>& data, Action<> onCompleted, Action<> onCancel) {
    using enum SYSTEM_TEXT_ID;
    m_data = data;
    m_maxBuyCount = MaxBuyCountOf(*data);
    m_onCancel = std::move(onCancel);
    // With a maximum of 1 there is nothing to choose, and the slider position would divide by
    // zero. This dialog has not been opened on this path, so `onCompleted` goes to the check
    // without a close around it.
    if (m_maxBuyCount < 2) return OpenBuyCheckUI(data, 1, std::move(onCompleted));

    // Set without the callback because the labels are not filled yet; the call at the end of
    // `Open` brings them up to date, also when the count was already 1.
    m_buyCount.SetValueWithoutCallback(1);
    m_uiDialog->Open();
    const CONSUME_TYPE type = data->ConsumeType();
    m_nameLabelUI->SetText(data->GoodsName());
    m_rewardIconUI->SetDisp(data->RewardData());
    m_sliderUI->SetValueWithoutCallback(0);
    m_titleLabelUI->SetText(LINEUP_BUY_SETTING_TITLE, ToText(type));
    m_infoLabelUI->SetText(LINEUP_BUY_SETTING_INFO, MaxBuyCount);
    m_sliderBaseUI->SetActive(true);
    ShowCurrencyIcons(m_currencyIconUIList, type);
    m_currencyNameUI->SetText(LINEUP_HAVE_TITLE, ToShortText(type));
    const Action<> cancel = Weak(this, &BuySettingUI::OnCancel);
    m_uiDialog->SetBackEvent(cancel);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = cancel;
    // This dialog stays open beneath the check and closes after the purchase, passing
    // `onCompleted` on.
    m_decideButtonUI->mReleased = Weak(this, [this, onCompleted] {
        OpenBuyCheckUI(m_data, static_cast<u32>(m_buyCount.Value()),
                       Weak(this, [this, onCompleted] { m_uiDialog->Close(onCompleted); }));
    });
    OnChangedBuyCount();
}

void BuySettingUI::OpenBuyCheckUI(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted) {
    m_buyCheckUI->Open(data, buyCount, std::move(onCompleted));
}

// Needs `m_data` and a maximum of at least 2, both settled by `Open` before the controls are
// shown.
void BuySettingUI::OnChangedBuyCount() {
    using enum SYSTEM_TEXT_ID;
    const ShopGoodsData& goods = *m_data;
    const u32 count = static_cast<u32>(m_buyCount.Value());
    const i64 need = i64{goods.Price()} * count, have = Owned(goods);
    // Limited goods show the count against their full limit, not against `m_maxBuyCount`, which
    // space or currency may have made smaller.
    if (goods.IsInfinite())
        m_buyCountUI->SetText(count);
    else
        m_buyCountUI->SetText(COMMON_SLASH, count, goods.BuyLimit());
    m_beforeCurrencyUI->SetText(have);
    m_afterCurrencyUI->SetText(have - need);
    m_minusButtonUI->SetGrayOut(count < 2);
    m_plusButtonUI->SetGrayOut(count >= m_maxBuyCount);
    m_needTitleUI->SetText(LINEUP_NEED_TITLE, ToShortText(goods.ConsumeType()));
    m_needValueUI->SetText(need);
    // Maps counts 1 to the maximum onto 0 to 1: with a maximum of 5, count 3 gives 2 / 4 = 0.5.
    // Set without the callback, so the slider does not change the count in turn.
    if (!m_isChangeFromSlider)
        m_sliderUI->SetValueWithoutCallback(static_cast<float>(count - 1) /
                                            static_cast<float>(m_maxBuyCount - 1));
}

void BuySettingUI::OnCancel() {
    m_uiDialog->Close(m_onCancel);
}

KELM_COMPONENT(BuyCheckUI)
KELM_COMPONENT(BuySettingUI)

} // namespace kelm::lineup
