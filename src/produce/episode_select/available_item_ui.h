#pragma once

#include "ui/popups/popup.h"

namespace kelm {
class QuestData;
}

namespace kelm::episode_select {

class AvailableItemListUI;

/// The items that a quest's lessons can drop.
class AvailableItemUI : public Popup {
public:
    void Open(const QuestData& quest);

private:
    Ref<AvailableItemListUI> m_availableItemListUI;
    Ref<SceneObject> m_emptyLabelUI;
    KELM_MORE_FIELDS(Popup, m_availableItemListUI, m_emptyLabelUI)
};

} // namespace kelm::episode_select
