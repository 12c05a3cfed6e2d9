/*
 * Shows one card of a picking grid from the settings that all its cells share: its number among
 * the picks, its sort value, whether it is barred, and its chance of success where there is a base
 * card.
 */
#include "cards/transfer/transfer_list_ui.h"

#include "core/kelm_utils.h"
#include "master/texts/system_text.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_list.h"

namespace kelm::transfer {

KELM_COMPONENT(CardItemUI)
KELM_COMPONENT(CardListUI)

void CardItemUI::OnCreateCell() {
    ForwardTaps(*m_cardIconUI);
}

void CardItemUI::Show(const Ptr<CardData>& data) {
    const int selected = FindIndexAtUniqId(m_settings.selectedList, data->UniqId());
    m_selectedFrameUI->SetActive(selected >= 0);
    // Index 0 shows as 1; a card that is not picked has its frame switched off.
    m_selectedNumbetUI->SetText(std::to_string(selected + 1));

    m_cardIconUI->SetSortType(m_settings.cardSortType);
    m_cardIconUI->SetDisp(data);
    // Greyed, it still reports the tap, which is told why it cannot be picked.
    m_cardIconUI->SetGrayOut(data->IsRemoved() || data->IsAnyDeck() || data->IsLock() ||
                             data->IsExpedition() || data->IsSupportCard());

    // Needs both the optional label and a base card. The float divisor keeps the fraction: a rate
    // of 1250 becomes 12.5.
    const Ptr<CardData>& base = m_settings.talentMixBaseCardData;
    if (m_successRateUI && base)
        m_successRateUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT,
                                 KelmUtils::ToSuccessRateText(base->GetTalentRate(data->Rarity()) / 100.0f));
}

} // namespace kelm::transfer
