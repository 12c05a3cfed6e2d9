#include "produce/live_setup/total_param_ui.h"

#include "core/kelm_utils.h"
#include "live_rules/live_utils.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/item_detail.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"

namespace kelm {

KELM_COMPONENT(TotalParamUI)
KELM_COMPONENT(ItemIconUIList)

TotalParamArrowType GetTotalScoreArrowType(u32 defaultTotalParam, i32 totalAddParam) {
    using enum TotalParamArrowType;
    const float rate = static_cast<float>(GetValue(CONST_ID::LIVE_SETUP_TOTAL_PARAM_ARROW_RATE));
    const float threshold = static_cast<float>(defaultTotalParam) * (rate / 10000),
                added = static_cast<float>(totalAddParam);
    if (added <= -threshold) return DOWN;
    if (added <= 0) return added < 0 ? DOWN_SMALL : DEFAULT;
    return added < threshold ? UP_SMALL : UP;
}

void TotalParamUI::SetDisp(const PtrList<ItemData>& items) {
    using enum TotalParamArrowType;
    const auto& deck = MngDeckData::MainDeckData();
    const auto support = MngLessonData::SupportUserData();
    const Ptr<CardData> supportCard = support->IsValid() ? support->CardData() : nullptr;
    const i32 added = LiveUtils::CalcAddParamForSetupScene(*deck, support, 0, items);
    const TotalParamArrowType arrow = GetTotalScoreArrowType(deck->TotalParam(), added);

    m_totalParamLabelUI->SetText(i64{deck->TotalParam() + (supportCard ? supportCard->TotalParam() : 0)} +
                                 added);
    SetColorType(m_totalParamLabelUI, ToLabelColorType(arrow));
    m_totalAddParamLabelUI->SetActive(added != 0);
    m_totalAddParamLabelUI->SetText(KelmUtils::WithSign(added));
    SetColorType(m_totalAddParamLabelUI, added < 0 ? UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_BLUE
                                                   : UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_RED);
    const string base = ToBaseSpriteName(arrow);
    m_totalParamBaseUI->SetActive(!base.empty());
    m_totalParamBaseUI->SetSpriteName(base);
    m_upObj->SetActive(arrow == UP || arrow == UP_SMALL);
    m_downObj->SetActive(arrow == DOWN || arrow == DOWN_SMALL);
    for (const auto& object : {m_upObj, m_downObj})
        object->SetLocalScale(Vec3(arrow == UP || arrow == DOWN ? 1 : 0.7f));
}

void ItemIconUIList::SetDisp(const PtrList<ItemData>& items) {
    for (int i = 0; i < m_slots.Count(); ++i) {
        const Ptr<ItemData> item = ElementAtOrDefault(items, i);
        m_slots[i]->SetDisp(item);
        m_slots[i]->EmptyBaseUI()->mReleased = m_slots[i]->ItemIconUI()->mReleased =
            Weak(this, [this, item] { mReleased(item); });
        m_slots[i]->ItemIconUI()->mHold = [item, items] {
            ItemDetailUI::OpenFromItemData(item, ToMstList(items));
        };
    }
}

} // namespace kelm
