#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class CurrencyData;
class ItemData;
class RewardCardData;
class RewardData;
class RewardItemData;
class ShopGoodsData;
struct ItemMst;
class UICardIconSimple;
class UICostumeIcon;
class UIItemIcon;

/// Any reward, which opens its detail popup when tapped or held: the `RewardIcon` piece. `calledSceneObject`
/// is the screen that hides while a card is viewed full-screen.
class UIRewardIcon : public CachableBehaviour {
public:
    void SetDisp(const Ptr<RewardData>& data) { SetDisp(nullptr, data); }
    void SetDisp(const Ref<SceneNode>& calledSceneObject, const Ptr<RewardData>& data);
    void SetDisp(const Ref<SceneNode>& calledSceneObject, const Ptr<CardData>& data);
    void SetDisp(const Ptr<RewardCardData>& data) { SetDisp(nullptr, data); }
    void SetDisp(const Ref<SceneNode>& calledSceneObject, const Ptr<RewardCardData>& data);
    // An item or a currency opens no card, so these take the caller only to match.
    void SetDisp(const Ptr<ItemData>& data);
    void SetDisp(const Ref<SceneNode>&, const Ptr<ItemData>& data) { SetDisp(data); }
    void SetDisp(const Ptr<RewardItemData>& data);
    void SetDisp(const Ref<SceneNode>&, const Ptr<RewardItemData>& data) { SetDisp(data); }
    void SetDisp(const Ptr<CurrencyData>& data);
    void SetDisp(const Ref<SceneNode>&, const Ptr<CurrencyData>& data) { SetDisp(data); }

    void SetCount(u32 count);
    void SetGrayOut(bool isGrayOut);
    void SetIsLongPressIndicator(bool takesPart);
    void SetColliderEnabled(bool enabled);

private:
    void OnCreate() override { Init(); }
    /// Once: a child icon that the layout leaves unset is the first of its kind below.
    void Init();
    void ShowOnly(const Ref<SceneNode>& icon);
    /// Shows the item icon, with so many as its amount (none for 0), and takes taps when `onOpen` is given.
    void ShowItem(u32 count, Action<> onOpen);
    void SetCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen);
    void ShowCard(const Ptr<CardData>& card, bool isNew, Action<> onOpen);

    Ref<UICardIconSimple> m_cardIconUI;
    Ref<UIItemIcon> m_itemIconUI;
    OptionalRef<UICostumeIcon> m_costumeIconUI;
    /// Whether items show an amount above 1. Currencies always show theirs.
    bool m_isDispItemCount = false;
    bool m_isInit = false;
    KELM_FIELDS(m_cardIconUI, m_itemIconUI, m_costumeIconUI, m_isDispItemCount)
};

inline namespace RewardDataExt {
/// The detail popup of a reward of any kind, as its icon opens it; nothing for a kind without one. A card
/// pages through `cardList`, an item through `itemList`.
void OpenRewardDetailUI(const Ptr<RewardData>& data, const Ref<SceneNode>& caller = {},
                        const PtrList<CardData>& cardList = {}, const PtrList<ItemMst>& itemList = {});
/// The same for the goods' reward.
void OpenRewardDetailUI(const Ptr<ShopGoodsData>& goods, const Ref<SceneNode>& caller = {},
                        const PtrList<CardData>& cardList = {}, const PtrList<ItemMst>& itemList = {});
} // namespace RewardDataExt

} // namespace kelm
