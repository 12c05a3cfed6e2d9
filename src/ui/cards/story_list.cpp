/*
 * Fills the story buttons of a card, with a layout for each class of rarity. SetDisp hides the
 * component unless its rarity check passes, then hands the player's stories of that card to the
 * subclass's Fill. Fill picks a story or null for each button, and Show turns that choice into
 * greying, new mark and tap callback.
 */
#include "ui/cards/story_list.h"

#include "master/cards/card.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_card_memorial_data.h"

namespace kelm {
namespace {

using enum CARD_MEMORIAL_TERMS;

Ptr<CardMemorialData> WithTerms(const List<Ptr<CardMemorialData>>& owned, CARD_MEMORIAL_TERMS terms) {
    return kelm::Find(owned, [&](const auto& story) { return story->CardMemorialTerms() == terms; });
}

} // namespace

KELM_COMPONENT(StoryListNUI)
KELM_COMPONENT(StoryListSRUI)
KELM_COMPONENT(StoryListSSRUI)

void StoryListUIBase::SetDisp(const Ptr<CardMst>& card) {
    // The card must not be null. A list that fails the check returns before Fill, so while hidden
    // its buttons keep what they last showed.
    const bool isShown = IsShownFor(ToPlaneRarity(card->MemorialRarity()));
    SetActive(isShown);
    if (!isShown) return;
    Fill(*card, CardMemorialDataExt::FindAllAtCardId(MngCardMemorialData::List(), card->CardId()));
}

void StoryListUIBase::Show(const Ref<UIButtonEvent>& button, const Ref<SceneObject>& newIcon,
                           const Ptr<CardMemorialData>& story) {
    button->SetGrayOut(!story);
    newIcon->SetActive(story && story->IsNotPlay());
    // The story is fixed here, but mReleased is read at the tap, so a listener set after SetDisp
    // is still called.
    button->mReleased = Weak(this, [this, story] { mReleased(story); });
}

void StoryListNUI::Fill(const CardMst&, const List<Ptr<CardMemorialData>>& owned) {
    // Takes the first owned story whatever its terms; an empty list gives null.
    Show(m_storyButtonUI, m_newIconUI, ElementAtOrDefault(owned, 0));
}

void StoryListSRUI::Fill(const CardMst&, const List<Ptr<CardMemorialData>>& owned) {
    Show(m_nonAwakedStoryButtonUI, m_nonAwakedNewIconUI, WithTerms(owned, NONE));
    Show(m_awakedStoryButtonUI, m_awakedNewIconUI, WithTerms(owned, AWAKE));
}

void StoryListSSRUI::Fill(const CardMst& card, const List<Ptr<CardMemorialData>>& owned) {
    // The affection stories are told apart by the affection that unlocks them: the lesser before the
    // awakening, the greater after it.
    const auto dearRows = FindAll(CardMemorialTable::FindAllAtCardId(card.CardId()),
                                  [](const auto& row) { return row->CardMemorialTerms() == DEAR; });
    const auto affection = [](const Ptr<CardMemorialMst>& row) { return row->TermsValue(); };
    const auto dearStory = [&](const Ptr<CardMemorialMst>& row) {
        return kelm::Find(owned, [&](const auto& story) {
            return story->CardMemorialTerms() == DEAR && story->MemorialId() == row->MemorialId();
        });
    };
    // MinBy and MaxBy run only when there are rows to compare. With rows at 100 and 300, the first
    // affection button looks for the story of 100 and the second for that of 300; a single row
    // serves both.
    const bool hasDear = !dearRows.empty() && WithTerms(owned, DEAR);
    Show(m_nonAwakedStoryButtonUI, m_nonAwakedNewIconUI, WithTerms(owned, NONE));
    Show(m_nonAwakedDearStoryButtonUI, m_nonAwakedDearNewIconUI,
         hasDear ? dearStory(MinBy(dearRows, affection)) : nullptr);
    Show(m_awakedStoryButtonUI, m_awakedNewIconUI, WithTerms(owned, AWAKE));
    Show(m_awakedDearStoryButtonUI, m_awakedDearNewIconUI,
         hasDear ? dearStory(MaxBy(dearRows, affection)) : nullptr);
}

} // namespace kelm
