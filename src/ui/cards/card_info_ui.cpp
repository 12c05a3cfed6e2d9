#include "ui/cards/card_info_ui.h"

#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

KELM_COMPONENT(CardInfoUI)

namespace {

void ShowCard(UICardIcon& icon, const Ptr<CardData>& card) {
    icon.SetActive(IsValid(card));
    if (IsValid(card)) icon.SetDispFromDeck(card);
}

/// Icon i shows entry i, and hides where there is none. `open` is given the entry and all that are shown.
template <class Icon, class Data, class Open>
void ShowSlots(const List<Ref<Icon>>& icons, const PtrList<Data>& entries, Open open) {
    const auto isValid = [](const Ptr<Data>& entry) { return entry && entry->Id() != 0; };
    const PtrList<Data> pages = FindAll(entries, isValid);
    for (int i = 0; i < icons.Count(); ++i) {
        const Ptr<Data> entry = ElementAtOrDefault(entries, i);
        icons[i]->SetActive(isValid(entry));
        if (!isValid(entry)) continue;
        icons[i]->SetDisp(entry);
        icons[i]->mReleasedOrHold = [=] { open(entry, pages); };
    }
}

} // namespace

void CardInfoUI::SetDisp(const Ref<SceneNode>& caller, CardInfoUIData data) {
    m_data = std::move(data);
    m_mainCardIconUI->mReleasedOrHold = m_underCardIconUI->mReleasedOrHold =
        Weak(this, [this, caller](Ptr<CardData> card) {
            CardDetailUI::OpenFromCardData(card, MngDeckData::MainDeckData()->AllCardListWithoutNull(),
                                           caller, Weak(this, &CardInfoUI::UpdateDisp));
        });
    UpdateDisp();
}

void CardInfoUI::UpdateDisp() {
    m_baseUI->SetSpriteName(ToFrameSpriteName(m_data.m_positionType));
    m_positionBaseUI->SetSpriteName(ToBalloonPositionSpriteName(m_data.m_positionType));
    m_positionIconUI->SetSpriteName(ToOnIconSpriteName(m_data.m_positionType));

    const Ptr<CardData>& card = m_data.m_mainCardData;
    ShowCard(*m_mainCardIconUI, card);
    ShowCard(*m_underCardIconUI, m_data.m_underCardData);
    ShowSlots(m_costumeIconUIList, card ? card->CostumeList() : PtrList<CostumeData>(),
              [](const auto& costume, const auto& pages) { CostumeDetailUI::Open(costume, pages); });
    ShowSlots(m_abilityIconUIList, card ? card->AbilityList() : PtrList<AbilityData>(),
              [](const auto& ability, const auto& pages) { AbilityDetailUI::Open(ability, pages); });
    for (int i = 0; i < m_abilitySlotUIList.Count(); ++i)
        m_abilitySlotUIList[i]->SetActive(card && i < card->AbilitySlot());
}

void CardInfoUI::SetDispType(DeckConfirmDispType type) {
    for (int i = 0; i < m_baseUIList.Count(); ++i) m_baseUIList[i]->SetActive(i == static_cast<int>(type));
}

void CardInfoUI::SetColliderEnabled(bool enabled) {
    m_mainCardIconUI->SetColliderEnabled(enabled);
    m_underCardIconUI->SetColliderEnabled(enabled);
    for (const auto& icon : m_costumeIconUIList) icon->SetColliderEnabled(enabled);
    for (const auto& icon : m_abilityIconUIList) icon->SetColliderEnabled(enabled);
}

} // namespace kelm
