/*
 * Works out how strong a deck is with a supporter and chosen items, and shows the total, the
 * change, an arrow and the item slots. `TotalParamResult` does all the arithmetic when it is
 * constructed, and the widgets only draw from it. The arrow type picked there also decides the
 * total's label colour and the plate's sprite, so number, plate and arrow agree.
 */
#include "produce/live_setup/total_param_ui.h"

#include "core/kelm_utils.h"
#include "core/strings.h"
#include "live_rules/live_utils.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/item_icon.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/quests/lesson_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::live_setup {

KELM_COMPONENT(TotalParamArrowUI)
KELM_COMPONENT(TotalParamUI)
KELM_COMPONENT(ItemIconUIList)

TotalParamArrowType GetTotalScoreArrowType(u32 defaultTotalParam, i32 totalAddParam) {
    using enum TotalParamArrowType;
    // The rate is in units of 1/10000; the share is taken first, in single precision, then applied to the
    // deck.
    const float rate = static_cast<float>(GetValue(CONST_ID::LIVE_SETUP_TOTAL_PARAM_ARROW_RATE));
    // For example, a rate of 1000 makes the share 0.1, and a deck of 50000 then has a threshold of
    // 5000. Adding 5000 gives `UP`, 4999 `UP_SMALL`, -4999 `DOWN_SMALL` and -5000 `DOWN`.
    const float share = rate / 10000.0f;
    const float threshold = static_cast<float>(defaultTotalParam) * share;
    const float added = static_cast<float>(totalAddParam);
    if (added <= -threshold) return DOWN;
    if (added < 0) return DOWN_SMALL;
    if (added == 0) return DEFAULT;
    if (added < threshold) return UP_SMALL;
    return UP;
}

TotalParamResult::TotalParamResult(const MainDeckData& deck, const SupportUserData& support,
                                   const LessonData& lesson, PtrList<ItemData> items)
    : m_defaultTotalParam(deck.TotalParam()), m_condition(lesson.Condition()), m_itemList(std::move(items)) {
    // The card is asked for only when the supporter is valid. A null card counts as 0 in the total
    // and is still passed on to the item calculation.
    const Ptr<CardData> supportCard = support.IsValid() ? support.CardData() : nullptr;
    m_supportTotalParam = supportCard ? supportCard->TotalParam() : 0;
    m_totalAddParam = LiveUtils::CalcAddParamForSetupScene(deck.CardList(), deck.UnderCardList(), supportCard,
                                                           m_condition, m_itemList);
    // The signed change is added in 64 bits, so a fall lowers the total instead of turning into a
    // large unsigned number: 1000 with -200 gives 800.
    m_totalParam = i64{m_defaultTotalParam + m_supportTotalParam} + m_totalAddParam;
    // The change is measured against the main deck alone, without the supporter's share.
    m_arrowType = GetTotalScoreArrowType(m_defaultTotalParam, m_totalAddParam);
}

void TotalParamArrowUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The positions must follow the enum's values, as `SetDisp` uses the type as an index. The
    // null keeps the place of `DEFAULT`.
    m_uiList = {m_upObj, m_upSmallObj, nullptr, m_downSmallObj, m_downObj};
}

void TotalParamArrowUI::SetDisp(TotalParamArrowType type) {
    if (type == m_type) return;
    m_type = type;
    for (const Ref<SceneObject>& arrow : m_uiList)
        if (arrow) arrow->SetActive(false);
    const auto index = static_cast<size_t>(type);
    // A type beyond the five places, or one whose place is null, leaves every arrow hidden.
    if (index < m_uiList.size() && m_uiList[index]) m_uiList[index]->SetActive(true);
}

void TotalParamUI::SetDisp(const TotalParamResult& result) {
    const TotalParamArrowType arrow = result.m_arrowType;
    m_totalParamLabelUI->SetText(result.m_totalParam);
    m_totalParamLabelUI->SetBold();
    SetColorType(m_totalParamLabelUI, ToLabelColorType(arrow));
    const string base = ToBaseSpriteName(arrow);
    m_totalParamBaseUI->SetSpriteName(base);
    m_totalParamBaseUI->SetActive(!IsNullOrWhiteSpace(base));
    m_totalParamArrowUI->SetDisp(result);
    const i32 added = result.m_totalAddParam;
    m_totalAddParamLabelUI->SetText(KelmUtils::WithSign(added));
    m_totalAddParamLabelUI->SetBold();
    // Zero would take the red style here, but the label is hidden for it below.
    SetColorType(m_totalAddParamLabelUI, added < 0 ? UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_BLUE
                                                   : UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_RED);
    m_totalAddParamLabelUI->SetActive(added != 0);
}

void ItemIconUIList::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_uiList = m_itemIconUIContainer.Instantiate<ItemIconWithBaseUI>(SLOT_COUNT);
}

void ItemIconUIList::SetDisp(const PtrList<ItemData>& items) {
    // Nothing else in this class makes the slots, so the first display has to.
    Init();
    for (int i = 0; i < m_uiList.Count(); ++i) {
        // Slots past the end of the list get null, and items past the fifth are not shown.
        const Ptr<ItemData> item = ElementAtOrDefault(items, i);
        m_uiList[i]->SetDisp(item);
        // The handlers look up the list's own actions at the moment of the tap, so those may be
        // assigned after this call. The item is captured by value and stays the one this slot was
        // drawn with.
        m_uiList[i]->mReleasedBaseUI(Weak(this, [this] { mReleasedBaseUI(); }));
        m_uiList[i]->mReleasedItemIconUI(Weak(this, [this, item] { mReleasedItemIconUI(item); }));
        m_uiList[i]->mHoldItemIconUI(Weak(this, [this, item] { mHoldItemIconUI(item); }));
    }
}

void ItemIconUIList::OnDestroy() {
    mReleasedBaseUI = {};
    mReleasedItemIconUI = mHoldItemIconUI = {};
}

} // namespace kelm::live_setup
