#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/count_slider.h"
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
    void UpdateDisp();
    void Cancel();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI;
    Ref<Label> m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_buyCountUI, m_currencyNameUI, m_needTitleUI,
        m_needValueUI, m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    CountSliderUI m_countSliderUI;
    List<Ref<Sprite>> m_currencyIconUIList;
    Ref<BuyCheckUI> m_buyCheckUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_rewardIconUI, m_nameLabelUI,
                m_infoLabelUI, m_countSliderUI, m_buyCountUI, m_currencyIconUIList, m_currencyNameUI,
                m_needTitleUI, m_needValueUI, m_beforeCurrencyUI, m_afterCurrencyUI, m_decideButtonUI,
                m_buyCheckUI)

    Ptr<ShopGoodsData> m_data;
    Action<> m_onCancel;
};

} // namespace kelm::lineup
