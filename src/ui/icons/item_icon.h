#pragma once

#include "core/enums/currency_type.h"
#include "ui/icons/button_icon.h"

namespace kelm {

class CurrencyData;
class IItemData;
class ItemData;
class Label;
class RewardData;
class Sprite;
struct ItemMst;

/// An item or a currency, with an amount: the `ItemIcon` piece. Its button is `m_baseUI`, on the same object
/// in the piece.
class UIItemIcon : public ButtonIcon {
public:
    void SetDisp(string_view spriteName);
    /// These two show nothing for an unknown item.
    void SetDisp(u32 itemId);
    void SetDisp(const Ptr<ItemMst>& mst);
    /// An owned stack, or one that was drawn or dropped.
    void SetDisp(const Ptr<IItemData>& data);
    void SetDisp(const Ptr<RewardData>& data);
    void SetDisp(CURRENCY_TYPE type);
    void SetDisp(const Ptr<CurrencyData>& data);

    /// 0 hides the amount.
    void SetCount(u32 count);
    /// Also takes the icon out of the long-press indicator while greyed.
    void SetGrayOut(bool isGrayOut);
    void SetColliderEnabled(bool enabled) {
        Init();
        m_baseUI->SetColliderEnabled(enabled);
    }
    void SetIsLongPressIndicator(bool isLongPressIndicator) {
        Init();
        m_baseUI->SetIsLongPressIndicator(isLongPressIndicator);
    }

protected:
    void OnCreate() override { Init(); }

private:
    /// Once: the amount starts hidden, and greys out with the icon.
    void Init();

    Ref<Sprite> m_iconUI;
    Ref<Label> m_countUI;
    bool m_isInit = false;
    KELM_MORE_FIELDS(ButtonIcon, m_iconUI, m_countUI)
};

/// A slot that holds an item, or is empty and can be tapped: the `ItemIconWithBase` piece.
class ItemIconWithBaseUI : public CachableBehaviour {
public:
    /// Empty for null and for item 0.
    void SetDisp(const Ptr<ItemData>& data);

    // Each replaces one handler: of the empty slot (whose hold is the repeating one), or of the item's icon.
    // A slot laid out without its empty frame ignores the frame's three.

    void mReleasedBaseUI(Action<> handler) {
        if (m_emptyBaseUI) m_emptyBaseUI->mReleased = std::move(handler);
    }
    void mHoldBaseUI(Action<> handler) {
        if (m_emptyBaseUI) m_emptyBaseUI->mHolding = std::move(handler);
    }
    void mReleasedOrHoldBaseUI(Action<> handler) {
        if (m_emptyBaseUI) m_emptyBaseUI->mReleasedOrHold = std::move(handler);
    }
    void mReleasedItemIconUI(Action<> handler) { m_itemIconUI->mReleased(std::move(handler)); }
    void mHoldItemIconUI(Action<> handler) { m_itemIconUI->mHold(std::move(handler)); }
    void mReleasedOrHoldItemIconUI(Action<> handler) { m_itemIconUI->mReleasedOrHold(std::move(handler)); }

private:
    OptionalRef<UIButtonEvent> m_emptyBaseUI;
    Ref<SceneObject> m_itemBaseUI;
    Ref<UIItemIcon> m_itemIconUI;
    KELM_FIELDS(m_emptyBaseUI, m_itemBaseUI, m_itemIconUI)
};

} // namespace kelm
