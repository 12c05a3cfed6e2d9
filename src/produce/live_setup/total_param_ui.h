#pragma once

#include "core/enums/total_param_arrow_type.h"
#include "platform/scene/component.h"

namespace kelm {

class ItemData;
class ItemIconWithBaseUI;
class Label;
class Sprite;

/// `UP` from the share of the deck's total that the game's constant gives.
TotalParamArrowType GetTotalScoreArrowType(u32 defaultTotalParam, i32 totalAddParam);

/// The strength of the main deck with the course's supporter, and what some items would add to it.
class TotalParamUI : public Component {
public:
    void SetDisp(const List<Ptr<ItemData>>& items);

private:
    Ref<Label> m_totalParamLabelUI, m_totalAddParamLabelUI;
    Ref<Sprite> m_totalParamBaseUI; ///< Tints the plate when the items change the total.
    Ref<SceneObject> m_upObj, m_downObj;
    KELM_FIELDS(m_totalParamLabelUI, m_totalAddParamLabelUI, m_totalParamBaseUI, m_upObj, m_downObj)
};

/// The five slots of the items that are taken into a live. Holding an item shows its details.
class ItemIconUIList : public Component {
public:
    /// Given null for an empty slot.
    Action<Ptr<ItemData>> mReleased;

    void SetDisp(const List<Ptr<ItemData>>& items);

private:
    List<Ref<ItemIconWithBaseUI>> m_slots;
    KELM_FIELDS(m_slots)
};

} // namespace kelm
