#pragma once

#include "ui/lists/simple_scroll.h"
#include "userdata/shop/shop_data.h"

namespace kelm {

class Label;
class Sprite;
class UIButtonEvent;
class UICostumeIcon;

namespace costume_buy {

/// A costume on sale: its icon, name and price, and the owned mark once the idol has it.
class ShopCostumeItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ShopCostumeData>> {
public:
    void SetDisp(const Ptr<ShopCostumeData>& data) override;
    void UpdateDisp() override;

    const Ptr<ShopCostumeData>& Data() const { return m_data; }
    const Ref<UICostumeIcon>& CostumeIconUI() const { return m_costumeIconUI; }
    const Ref<UIButtonEvent>& DetailButtonUI() const { return m_detailButtonUI; }
    const Ref<UIButtonEvent>& BuyButtonUI() const { return m_buyButtonUI; }

private:
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<SceneObject> m_haveIconUI;
    Ref<Label> m_nameLabelUI, m_priceLabelUI;
    Ref<Sprite> m_currencyIconUI;
    Ref<UIButtonEvent> m_detailButtonUI, m_buyButtonUI;
    Ptr<ShopCostumeData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_costumeIconUI, m_haveIconUI, m_nameLabelUI, m_priceLabelUI,
                     m_currencyIconUI, m_detailButtonUI, m_buyButtonUI)
};

class ShopCostumeScrollUI : public MultilineScrollUI<ShopCostumeItemUI> {};

/// The grid of offers, which tells its owner what was tapped on a cell, with the offer that the cell shows at
/// the time.
class ShopCostumeListUI
    : public UISimpleScrollBase<ShopCostumeItemUI, Ptr<ShopCostumeData>, ShopCostumeScrollUI> {
public:
    Action<Ptr<ShopCostumeData>> mReleasedOrHoldCostumeIconUI, mReleasedDetailButtonUI, mReleasedBuyButtonUI;

protected:
    void OnInitializedItem(const Ref<ShopCostumeItemUI>& cell, int index,
                           const Ptr<ShopCostumeData>& data) override;
    void OnDestroy() override;
};

} // namespace costume_buy
} // namespace kelm
