#pragma once

#include "core/scene/cachable_behaviour.h"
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

/// The most purchases of one goods, by its limit, the room for its reward and the currency owned.
u32 MaxBuyCountOf(const ShopGoodsData& goods, u32 maxBuyCount);

/// Sends a purchase and counts it on the goods.
class BuyGoodsTask {
public:
    void Play(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted);
};

class BuyCheckUI : public CachableBehaviour {
public:
    /// `onCompleted` once bought; No and the back key close the dialog and call `onCancel`.
    void Open(const Ptr<ShopGoodsData>& data, u32 buyCount, Action<> onCompleted, Action<> onCancel = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_needCurrencyNameUI, m_haveCurrencyNameUI, m_needCurrencyUI,
        m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    List<Ref<Sprite>> m_currencyIconUIList;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    BuyGoodsTask m_buyGoodsTask;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_rewardIconUI, m_infoLabelUI, m_currencyIconUIList,
                m_needCurrencyNameUI, m_haveCurrencyNameUI, m_needCurrencyUI, m_beforeCurrencyUI,
                m_afterCurrencyUI, m_noButtonUI, m_yesButtonUI)
};

/// Chooses how many to buy, when more than one can be; else goes straight to the confirmation.
class BuySettingUI : public CachableBehaviour {
public:
    void Open(const Ptr<ShopGoodsData>& data, u32 maxBuyCount, Action<> onCompleted, Action<> onCancel);

private:
    void OnCreate() override;
    void SetCount(u32 count, bool isFromSlider = false);
    void UpdateDisp(bool isFromSlider);
    void Cancel();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_minusButtonUI, m_plusButtonUI, m_decideButtonUI;
    Ref<Label> m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_buyCountUI, m_currencyNameUI, m_needTitleUI,
        m_needValueUI, m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Slider> m_sliderUI;
    List<Ref<Sprite>> m_currencyIconUIList;
    Ref<BuyCheckUI> m_buyCheckUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_rewardIconUI, m_nameLabelUI,
                m_infoLabelUI, m_minusButtonUI, m_sliderUI, m_plusButtonUI, m_buyCountUI,
                m_currencyIconUIList, m_currencyNameUI, m_needTitleUI, m_needValueUI, m_beforeCurrencyUI,
                m_afterCurrencyUI, m_decideButtonUI, m_buyCheckUI)

    Ptr<ShopGoodsData> m_data;
    u32 m_buyCount = 1, m_maxBuyCount = 1;
    Action<> m_onCancel;
};

} // namespace kelm::lineup
