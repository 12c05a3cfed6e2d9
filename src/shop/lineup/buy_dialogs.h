#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "core/task.h"
#include "userdata/shop/shop_data.h"

namespace kelm {
class Label;
class Slider;
class Sprite;
class UIButtonEvent;
class UIDialog;
class UIRewardIcon;
} // namespace kelm

// Buying goods: how many, the confirmation, and the request.
namespace kelm::lineup {

/// The most one purchase may buy: the line-up scene's setting, copied when the scene wakes.
inline u32 MaxBuyCount = 99;

/// The most purchases of one goods, by its limit, the room for its reward and the currency owned.
u32 MaxBuyCountOf(const ShopGoodsData& goods, u32 maxBuyCount = MaxBuyCount);

/// Sends a purchase and counts it on the goods.
class BuyGoodsTask {
public:
    /// `onCompleted` once bought; a refusal is told in the item error dialog and calls nothing.
    void Play(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted);

private:
    /// The goods and count of the purchase in hand, which the chain's step reads.
    struct Purchase {
        Ptr<ShopGoodsData> m_data;
        u32 m_buyCount = 0;
    };
    std::shared_ptr<Purchase> m_purchase = std::make_shared<Purchase>();
    /// Built on the first purchase.
    optional<SingleTaskReusable> m_task;
};

class BuyCheckUI : public CachableBehaviour {
public:
    /// `onCompleted` once bought; No and the back key close the dialog and call `onCancel`.
    void Open(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted, Action<> onCancel = {});
    void OnCancel();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_needCurrencyNameUI, m_haveCurrencyNameUI, m_needCurrencyUI,
        m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    List<Ref<Sprite>> m_currencyIconUIList;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    BuyGoodsTask m_buyGoodsTask;
    Action<> m_onCancel;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_rewardIconUI, m_infoLabelUI, m_currencyIconUIList,
                m_needCurrencyNameUI, m_haveCurrencyNameUI, m_needCurrencyUI, m_beforeCurrencyUI,
                m_afterCurrencyUI, m_noButtonUI, m_yesButtonUI)
};

/// Chooses how many to buy, when more than one can be; else goes straight to the confirmation.
class BuySettingUI : public CachableBehaviour {
public:
    /// `onCompleted` after a purchase; `onCancel` when the count is cancelled.
    void Open(const Ptr<ShopGoodsData>& data, Action<> onCompleted, Action<> onCancel);
    void OpenBuyCheckUI(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted);
    /// Refreshes the dialog for the count now chosen, and moves the slider unless it made the change.
    void OnChangedBuyCount();
    void OnCancel();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_minusButtonUI, m_plusButtonUI, m_decideButtonUI;
    Ref<Label> m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_buyCountUI, m_currencyNameUI, m_needTitleUI,
        m_needValueUI, m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_sliderBaseUI;
    Ref<Slider> m_sliderUI;
    List<Ref<Sprite>> m_currencyIconUIList;
    Ref<BuyCheckUI> m_buyCheckUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_rewardIconUI, m_nameLabelUI,
                m_infoLabelUI, m_sliderBaseUI, m_minusButtonUI, m_sliderUI, m_plusButtonUI, m_buyCountUI,
                m_currencyIconUIList, m_currencyNameUI, m_needTitleUI, m_needValueUI, m_beforeCurrencyUI,
                m_afterCurrencyUI, m_decideButtonUI, m_buyCheckUI)

    /// The count chosen, from 1 to `m_maxBuyCount`.
    Selectable<int> m_buyCount{1};
    Ptr<ShopGoodsData> m_data;
    /// The most purchases of the goods in hand.
    u32 m_maxBuyCount = 1;
    Action<> m_onCancel;
    bool m_isChangeFromSlider = false;
};

} // namespace kelm::lineup
