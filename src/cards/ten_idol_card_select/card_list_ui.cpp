#include "cards/ten_idol_card_select/card_list_ui.h"

#include "platform/widgets/label.h"
#include "userdata/cards/card_list.h"

namespace kelm::ten_idol_card_select {

KELM_COMPONENT(CardItemUI)
KELM_COMPONENT(CardListUI)

bool IsSameCard(const CardData& card, const CardData& other) {
    return card.UniqId() == other.UniqId();
}

bool IsSameChara(const CardData& card, const CardData& other) {
    return !IsSameCard(card, other) && card.CharaId() == other.CharaId();
}

void CardItemUI::OnCreate() {
    ForwardTaps(*m_cardIconUI);
}

void CardItemUI::Show(const Ptr<CardData>& data) {
    const PtrList<CardData>& selected = m_settings.selectedList;
    const int index = FindIndexAtUniqId(selected, data->UniqId());
    m_selectedFrameUI->SetActive(index >= 0);
    m_selectedNumbetUI->SetText(std::to_string(index + 1));

    m_cardIconUI->SetSortType(m_settings.cardSortType);
    m_cardIconUI->SetDisp(data);
    // Greyed, the icon takes neither taps nor long presses.
    m_cardIconUI->SetGrayOut(
        Any(selected, [&](const Ptr<CardData>& each) { return IsSameChara(*each, *data); }));
}

} // namespace kelm::ten_idol_card_select
