#include "ui/buttons/sort_buttons.h"

#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_COMPONENT(SortButtonUI)
KELM_COMPONENT(AscButtonUI)

void SortButtonUI::SetDisp(bool isFilter) {
    SetText(isFilter || IsNullOrWhiteSpace(m_defaultText) ? ToFilterMessage(isFilter) : m_defaultText);
}

void SortButtonUI::SetDisp(const ISortData& data) {
    SetDisp(data.IsFilter());
}
void AscButtonUI::SetDisp(const ISortData& data) {
    SetDisp(data.IsDesc());
}

void AscButtonUI::SetDisp(bool isDesc) {
    SetText(ToAscDescText(isDesc));
    m_iconUI->SetSpriteName(ToButtonIconOrderSpriteName(isDesc));
}

} // namespace kelm
