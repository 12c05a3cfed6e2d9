#include "ui/cards/card_rows.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using CardIconRowTest = KitTest;

// A unit of three shows the first three places, centre first; a tap tells the place and its card.
TEST_F(CardIconRowTest, ShowsThePlacesThatHoldACardAndTellsWhichWasTapped) {
    Show("<CardIconRow/>");
    const Ref<CardIconUIList> row = Get<CardIconUIList>("cardIconUIList");
    PtrList<CardData> cards;
    for (const u32 id : {101u, 102u, 103u})
        cards.push_back(New<CardData>(CardDataP{.card_uniqid = id, .card_id = id, .level = 1}));
    std::vector<string> heard;
    row->mReleased = [&](POSITION_TYPE position, const Ptr<CardData>& card) {
        heard.push_back(fmt::format("{} {}", EnumName(position), card->UniqId()));
    };
    row->SetDisp(cards);
    StepFrames();
    string shown;
    for (int i = 0; i < 5; ++i)
        shown += Get<UICardIcon>(fmt::format("card{}", i))->IsActiveSelf() ? '1' : '.';
    EXPECT_EQ(shown, "111..");
    TapWhereReached(Get<UIButtonEvent>("card1"));
    EXPECT_THAT(heard, testing::ElementsAre("LEFT_FRONT 102"));
}

} // namespace
} // namespace kelm
