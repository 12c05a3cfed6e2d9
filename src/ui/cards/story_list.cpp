#include "ui/cards/story_list.h"

#include "master/cards/card.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_card_memorial_data.h"

namespace kelm {

KELM_COMPONENT(StoryListUI)

void StoryListUI::SetDisp(const Ptr<CardMst>& card) {
    using enum CARD_MEMORIAL_TERMS;
    const PtrList<CardMemorialData> owned = FindAll(
        MngCardMemorialData::List(), [&](const auto& story) { return story->CardId() == card->CardId; });
    const auto withTerms = [&](CARD_MEMORIAL_TERMS terms) {
        return kelm::Find(owned, [&](const auto& story) { return story->CardMemorialTerms() == terms; });
    };
    const auto ofRow = [&](const Ptr<CardMemorialMst>& row) {
        return kelm::Find(owned,
                          [&](const auto& story) { return row && story->MemorialId() == row->MemorialId; });
    };
    const auto dearRows = FindAll(CardMemorialTable::FindAllAtCardId(card->CardId),
                                  [](const auto& row) { return row->CardMemorialTerms == DEAR; });
    const auto affection = [](const Ptr<CardMemorialMst>& row) { return row->TermsValue; };

    const RARITY rarity = ToPlaneRarity(card->MemorialRarity);
    Show(m_storyButtonUI, rarity != RARITY::NONE,
         rarity < RARITY::SR ? ElementAtOrDefault(owned, 0) : withTerms(NONE));
    Show(m_awakedStoryButtonUI, rarity >= RARITY::SR, withTerms(AWAKE));
    Show(m_dearStoryButtonUI, rarity == RARITY::SSR,
         dearRows.empty() ? nullptr : ofRow(MinBy(dearRows, affection)));
    Show(m_awakedDearStoryButtonUI, rarity == RARITY::SSR,
         dearRows.empty() ? nullptr : ofRow(MaxBy(dearRows, affection)));
}

void StoryListUI::Show(const Ref<UIButtonEvent>& button, bool isOffered, const Ptr<CardMemorialData>& story) {
    button->SetActive(isOffered);
    button->SetGrayOut(!story);
    button->FindSceneObject("newIconUI")->SetActive(story && story->IsNotPlay());
    button->mReleased = Weak(this, [this, story] { mReleased(story); });
}

} // namespace kelm
