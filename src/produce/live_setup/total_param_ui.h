#pragma once

#include "core/enums/total_param_arrow_type.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/layout/layout_helpers.h"

#include "userdata/record.h"
#include <array>

namespace kelm {

class ItemData;
class ItemIconWithBaseUI;
class LessonData;
class MainDeckData;
class SupportUserData;
class Label;
class Sprite;

namespace live_setup {

/// `UP` from the share of the deck's total that the game's constant gives.
TotalParamArrowType GetTotalScoreArrowType(u32 defaultTotalParam, i32 totalAddParam);

/// The main deck's total with the course's supporter, and what the items add to it.
struct TotalParamResult {
    /// Of the main deck, the supporter's card (0 without one) and the course, with these items.
    TotalParamResult(const MainDeckData& deck, const SupportUserData& support, const LessonData& lesson,
                     PtrList<ItemData> items);

    u32 m_defaultTotalParam = 0;
    u32 m_supportTotalParam = 0;
    u32 m_condition = 0;
    PtrList<ItemData> m_itemList;
    i64 m_totalParam = 0;
    i32 m_totalAddParam = 0;
    TotalParamArrowType m_arrowType = TotalParamArrowType::NONE;
};

/// One arrow for each way the items move the total; none for no change.
class TotalParamArrowUI : public CachableBehaviour {
public:
    /// Does nothing for the type already shown.
    void SetDisp(TotalParamArrowType type);
    void SetDisp(const TotalParamResult& result) { SetDisp(result.m_arrowType); }

private:
    void OnCreate() override { Init(); }
    /// Lays the arrows out by type. Once.
    void Init();

    Ref<SceneObject> m_upObj, m_upSmallObj, m_downSmallObj, m_downObj;
    KELM_FIELDS(m_upObj, m_upSmallObj, m_downSmallObj, m_downObj)
    TotalParamArrowType m_type = TotalParamArrowType::NONE;
    /// By type, from `UP` to `DOWN`; `DEFAULT` has none.
    std::array<Ref<SceneObject>, 5> m_uiList;
    bool m_isInit = false;
};

/// The strength of the main deck with the course's supporter, and what some items would add to it.
class TotalParamUI : public CachableBehaviour {
public:
    void SetDisp(const MainDeckData& deck, const SupportUserData& support, const LessonData& lesson,
                 const PtrList<ItemData>& items) {
        SetDisp(TotalParamResult(deck, support, lesson, items));
    }
    void SetDisp(const TotalParamResult& result);

private:
    Ref<Label> m_totalParamLabelUI, m_totalAddParamLabelUI;
    Ref<Sprite> m_totalParamBaseUI; ///< Tints the plate when the items change the total.
    Ref<TotalParamArrowUI> m_totalParamArrowUI;
    KELM_FIELDS(m_totalParamLabelUI, m_totalAddParamLabelUI, m_totalParamBaseUI, m_totalParamArrowUI)
};

/// The five slots of the items that are taken into a live.
class ItemIconUIList : public CachableBehaviour {
public:
    static constexpr int SLOT_COUNT = 5;

    /// An empty slot was tapped.
    Action<> mReleasedBaseUI;
    Action<Ptr<ItemData>> mReleasedItemIconUI, mHoldItemIconUI;

    /// Makes the slots from the container's original. Once.
    void Init();
    /// Item i in slot i; the slots past the list show their empty base.
    void SetDisp(const List<Ptr<ItemData>>& items);

private:
    void OnDestroy() override;

    ContainerUI m_itemIconUIContainer;
    List<Ref<ItemIconWithBaseUI>> m_uiList;
    bool m_isInit = false;
    KELM_FIELDS(m_itemIconUIContainer)
};

} // namespace live_setup
} // namespace kelm
