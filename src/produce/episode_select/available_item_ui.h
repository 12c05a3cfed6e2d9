#pragma once

#include "ui/layout/layout_helpers.h"
#include "ui/popups/popup.h"
#include "userdata/record.h"

namespace kelm {
class QuestData;
struct ItemMst;
} // namespace kelm

namespace kelm::episode_select {

class AvailableItemListUI;

/// The items that a quest's lessons can drop.
class AvailableItemUI : public Popup {
public:
    /// Nothing without a quest.
    void Open(const Ptr<QuestData>& quest);
    /// Makes a row's item icons in the container, as many as the list has to a row, the first time.
    void Init();

private:
    void OnCreate() override { Init(); }
    void RegisterEvent();
    void UpdateDisp();

    /// The list's row, and the item icon of which it takes a copy for each place.
    ContainerUI m_itemIconUIContainer;
    Ref<AvailableItemListUI> m_availableItemListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ptr<QuestData> m_questData;
    /// By item id, padded with empty slots to whole rows.
    PtrList<ItemMst> m_dispItemMstList;
    bool m_isInit = false;
    KELM_MORE_FIELDS(Popup, m_itemIconUIContainer, m_availableItemListUI, m_emptyLabelUI)
};

} // namespace kelm::episode_select
