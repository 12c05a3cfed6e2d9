#include "master/cards/card_memorial.h"
#include "ui/cards/story_list.h"
#include "ui/kit_test.h"
#include "userdata/managers/mng_card_memorial_data.h"

namespace kelm {
namespace {

class StoryListTest : public KitTest {
protected:
    StoryListTest() { MngCardMemorialData::Clear(); }
    ~StoryListTest() override { MngCardMemorialData::Clear(); }

    static Ptr<CardMst> Card(u32 cardId, RARITY rarity) {
        auto card = New<CardMst>();
        card->m_cardId = cardId;
        card->m_memorialRarity = rarity;
        return card;
    }
};

// An SSR card's affection stories are told apart by the affection of the table's rows: the least before the
// awakening, the greatest after it, the first in the table where two are equal. A button without a story of
// the player's is greyed out, and an unplayed story carries the new mark.
TEST_F(StoryListTest, AnSsrCardsAffectionStoriesComeFromTheLeastAndGreatestRows) {
    const struct {
        const char* name;
        const char* table;
        List<std::pair<u32, u8>> owned; // memorial id, played
        // The memorial ids behind not awakened, not awakened affection, awakened, awakened affection; 0 none.
        std::array<u32, 4> shown;
    } cases[] = {
        {"the first of two greatest",
         "9001,1,1,NONE,0\n9001,2,2,DEAR,50\n9001,3,3,DEAR,10\n9001,4,4,AWAKE,0\n9001,5,5,DEAR,50",
         {{1, 1}, {3, 0}, {2, 0}},
         {1, 3, 0, 2}},
        {"the second of two greatest is none",
         "9001,1,1,NONE,0\n9001,2,2,DEAR,50\n9001,3,3,DEAR,10\n9001,4,4,AWAKE,0\n9001,5,5,DEAR,50",
         {{1, 1}, {3, 0}, {5, 0}, {4, 1}},
         {1, 3, 4, 0}},
        {"no affection rows", "9001,1,1,NONE,0\n9001,4,4,AWAKE,0", {{1, 0}, {4, 0}}, {1, 0, 4, 0}},
    };
    const char* buttons[] = {"nonAwakedStoryButtonUI", "nonAwakedDearStoryButtonUI", "awakedStoryButtonUI",
                             "awakedDearStoryButtonUI"};
    Show("<StoryList/>");
    const Ref<StoryListSSRUI> list = Get<StoryListSSRUI>("storyListSSRUI");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        CardMemorialTable::LoadFromCsv(each.table);
        MngCardMemorialData::Clear();
        List<CardMemorialDataP> owned;
        for (const auto& [id, played] : each.owned)
            owned.push_back({.card_id = 9001, .memorial_id = id, .play_flag = played});
        MngCardMemorialData::OnRecvMemorialCardInsertR(owned);

        u32 released = 99;
        list->mReleased = [&](const Ptr<CardMemorialData>& story) {
            released = story ? story->MemorialId() : 0;
        };
        list->SetDisp(Card(9001, RARITY::SSR));
        EXPECT_TRUE(list->IsActiveSelf());
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(buttons[i]);
            const Ref<SceneObject> button = list->GetSceneObject()->FindDeep(buttons[i], true);
            const u32 id = each.shown[i];
            EXPECT_EQ(button->GetComponent<UIButtonEvent>()->IsGrayOut(), id == 0);
            const auto story = std::ranges::find(each.owned, id, [](const auto& pair) { return pair.first; });
            const bool isNew = id != 0 && story != each.owned.end() && story->second == 0;
            EXPECT_EQ(button->FindDeep("newIconUI", true)->IsActiveSelf(), isNew);
            button->GetComponent<UIButtonEvent>()->mReleased();
            EXPECT_EQ(released, id) << "a button without a story raises none";
        }
    }
}

// Each kind of list shows itself only for the plain rarity of its cards.
TEST_F(StoryListTest, EachKindShowsOnlyForItsRarities) {
    Show("<StoryList/>");
    const struct {
        RARITY rarity;
        bool n, sr, ssr;
    } cases[] = {{RARITY::N, true, false, false},
                 {RARITY::R, true, false, false},
                 {RARITY::SR, false, true, false},
                 {RARITY::SSR, false, false, true}};
    for (const auto& [rarity, n, sr, ssr] : cases) {
        SCOPED_TRACE(static_cast<int>(rarity));
        const Ptr<CardMst> card = Card(101, rarity);
        Get<StoryListNUI>("storyListNUI")->SetDisp(card);
        Get<StoryListSRUI>("storyListSRUI")->SetDisp(card);
        Get<StoryListSSRUI>("storyListSSRUI")->SetDisp(card);
        EXPECT_EQ(Get<StoryListNUI>("storyListNUI")->IsActiveSelf(), n);
        EXPECT_EQ(Get<StoryListSRUI>("storyListSRUI")->IsActiveSelf(), sr);
        EXPECT_EQ(Get<StoryListSSRUI>("storyListSSRUI")->IsActiveSelf(), ssr);
    }
}

} // namespace
} // namespace kelm
