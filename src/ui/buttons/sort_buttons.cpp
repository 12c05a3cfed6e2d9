/*
 * Gives the sort and order buttons above a list their text, icon, state and position. Both reach
 * their `UIButtonEvent` through `BaseUI()`, which runs `Init` first, so they can be set up before
 * `OnCreate`. `DoApply` hands `Place` a pair of positions, and the button's `Type` picks one.
 */
#include "ui/buttons/sort_buttons.h"

#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_COMPONENT(SortButtonUI)
KELM_COMPONENT(AscButtonUI)

void ListHeaderButton::ReleasedSetter::operator=(Action<> released) {
    m_owner.BaseUI()->mReleased = std::move(released);
}

void ListHeaderButton::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_baseUI = GetComponent<UIButtonEvent>();
}

void ListHeaderButton::SetGrayOut(bool isGrayOut) {
    BaseUI()->SetGrayOut(isGrayOut);
}

void ListHeaderButton::SetColliderEnabled(bool enabled) {
    BaseUI()->SetColliderEnabled(enabled);
}

void ListHeaderButton::Place(Type type, Vec2 simpleList, Vec2 tabList) {
    // `NONE` matches neither test, so such a button stays where it is.
    if (type == Type::SIMPLE_LIST) SetGlobalPosition(GetTransform(), simpleList);
    if (type == Type::TAB_LIST) SetGlobalPosition(GetTransform(), tabList);
}

void SortButtonUI::SetDisp(bool isFilter) {
    // The filter wording wins while a filter is on; `m_defaultText` shows only when none is and it
    // holds more than white space.
    BaseUI()->SetText(isFilter || IsNullOrWhiteSpace(m_defaultText) ? ToFilterMessage(isFilter)
                                                                    : m_defaultText);
}

void SortButtonUI::SetDisp(const ISortData& data) {
    SetDisp(data.IsFilter());
}

void SortButtonUI::DoApply() {
    Place(m_type, {266, 204}, {261, 201});
}

void AscButtonUI::SetDisp(const ISortData& data) {
    SetDisp(data.IsDesc());
}

void AscButtonUI::SetDisp(bool isDesc) {
    BaseUI()->SetText(ToAscDescText(isDesc));
    m_iconUI->SetSpriteName(ToButtonIconOrderSpriteName(isDesc));
}

void AscButtonUI::DoApply() {
    Place(m_type, {413, 204}, {411, 201});
}

} // namespace kelm
