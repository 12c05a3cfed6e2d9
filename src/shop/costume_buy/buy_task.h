#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "userdata/shop/shop_data.h"

namespace kelm {

class Label;
class Sprite;
class UIButtonEvent;
class UICostumeIcon;
class UIDialog;

namespace costume_buy {

/// Asks before a costume is bought: the costume, and the currency now and after paying.
class BuyCheckUI : public CachableBehaviour {
public:
    /// Yes calls `onCompleted`; No and the back key close the dialog.
    void Open(const Ptr<ShopCostumeData>& data, Action<> onCompleted);
    void Close(Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Label> m_infoLabelUI, m_currencyNameUI, m_beforeCurrencyUI, m_afterCurrencyUI;
    Ref<Sprite> m_currencyIconUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_costumeIconUI, m_infoLabelUI, m_currencyIconUI, m_currencyNameUI,
                m_beforeCurrencyUI, m_afterCurrencyUI, m_noButtonUI, m_yesButtonUI)
};

/// A purchase: the currency check, the confirmation, the request, and the costumes it brought.
class BuyTask {
public:
    explicit BuyTask(Ref<BuyCheckUI> buyCheckUI) : m_buyCheckUI(std::move(buyCheckUI)) {}

    void Play(const Ptr<ShopCostumeData>& data, Action<> onUpdateDisp);

private:
    void Build();

    Ref<BuyCheckUI> m_buyCheckUI;
    Ptr<ShopCostumeData> m_data;
    Action<> m_onUpdateDisp;
    optional<SingleTaskReusable> m_task;
};

} // namespace costume_buy
} // namespace kelm
