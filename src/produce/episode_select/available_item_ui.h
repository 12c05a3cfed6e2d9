#pragma once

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

private:
    void RegisterEvent();
    void UpdateDisp();

    Ref<AvailableItemListUI> m_availableItemListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ptr<QuestData> m_questData;
    /// By item id, padded with empty slots to whole rows.
    PtrList<ItemMst> m_dispItemMstList;
    KELM_MORE_FIELDS(Popup, m_availableItemListUI, m_emptyLabelUI)
};

} // namespace kelm::episode_select
