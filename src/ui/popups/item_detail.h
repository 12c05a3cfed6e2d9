#pragma once

#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/record.h"

namespace kelm {

class IItemData;
class ItemData;
class Label;
class UIItemIcon;
struct ItemMst;

/// The shared popup of an item, which the system scene holds: what it is for, and how many the player has.
/// It pages through `list`, and does not open for an unknown item. `onUpdate` is the caller's, kept while
/// the popup lives; nothing that the popup does changes the player's items, so it never needs to call it.
class ItemDetailUI : public PagedPopup, public SharedInstance<ItemDetailUI> {
public:
    static void Open(const Ptr<ItemMst>& mst, PtrList<ItemMst> list = {}, Action<> onUpdate = {});
    /// A reward's id; one that names no item, with a warning, opens nothing.
    static void Open(u64 itemId, PtrList<ItemMst> list = {}, Action<> onUpdate = {});
    static void OpenFromItemData(const Ptr<ItemData>& item, PtrList<ItemMst> list = {},
                                 Action<> onUpdate = {});
    /// Any record that stands for an item, an owned stack or a reward, on its own row.
    static void OpenFromIItemData(const Ptr<IItemData>& item, Action<> onUpdate = {});
    /// Draws the shown item again, with the amount that the player has now.
    static void UpdateDisp();

private:
    static void OpenInstance(const Ptr<ItemMst>& mst, PtrList<ItemMst> list, Ptr<ItemData> item,
                             Action<> onUpdate);
    void OnDestroy() override { m_onUpdate = {}; }
    void Paging(int offset) override;
    void SetDisp(const Ptr<ItemMst>& mst);

    Ref<UIItemIcon> m_itemIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI, m_haveCountUI;
    Ptr<ItemData> m_itemData;
    Ptr<ItemMst> m_itemMst;
    PtrList<ItemMst> m_itemMstList;
    Action<> m_onUpdate;
    KELM_MORE_FIELDS(PagedPopup, m_itemIconUI, m_nameLabelUI, m_detailLabelUI, m_haveCountUI)
};

} // namespace kelm
