/*
 * Checks the title plate and the dialog that explains a title. The plate tests compare sprite
 * names after SetDisp. The dialog tests open it with a title and a list, page with the arrows, and
 * read the detail label, stepping time after each action so that it has settled before the next.
 */
#include "master/player/title.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/title_icon.h"
#include "ui/kit_test.h"
#include "ui/popups/title_condition.h"

namespace kelm {
namespace {

using TitleIconTest = KitTest;

// The face's number is padded to at least three digits: 7 gives 007, while 1234 keeps all four.
TEST_F(TitleIconTest, APlateWearsItsTitleAndTheFavouriteIdolsFaceAtTheFacesOwnSize) {
    Show(R"(<TitleIcon/>)");
    const Ref<UITitleIcon> icon = Get<UITitleIcon>("titleIconUI");
    const Ref<Sprite> plate = Get<Sprite>("titleIconUI"), face = Get<Sprite>("iconUI");
    const struct {
        u32 titleId, charaId;
        const char *plate, *face;
    } cases[] = {
        {2, 7, "title_story_001", "producer_title_chara_007"},
        {6, 1234, "title_ranking_001", "producer_title_chara_1234"},
        // An unknown title, as an older server's summary may name, must not stop the screen that shows it.
        {999, 3, "", "producer_title_chara_003"},
    };
    for (const auto& c : cases) {
        icon->SetDisp(c.titleId, c.charaId);
        EXPECT_EQ(plate->SpriteName(), c.plate) << c.titleId;
        EXPECT_EQ(face->SpriteName(), c.face) << c.charaId;
    }
    icon->SetDisp(1, 1);
    EXPECT_EQ(face->Size(), Vec2(42, 42)) << "snapped to the face's own size";
}

// Shows the dialog once for each test and reads its parts by name.
class TitleConditionTest : public KitTest {
protected:
    TitleConditionTest() {
        Show(R"(<TitleCondition/>)");
        m_dialog = Get<TitleConditionUI>("titleConditionUI");
    }
    static Ptr<TitleMst> Title(u32 id) { return TitleTable::FindAtTitleId(id); }
    string Detail() const { return Get<Label>("detailLabelUI")->Text(); }
    bool Shown(string_view name) const {
        // Passing true makes the search include inactive objects; without it a hidden part could
        // not be found and asked.
        return m_dialog->GetSceneObject()->FindDeep(name, true)->IsActiveSelf();
    }
    bool ArrowsShown() const { return Shown("arrowBaseUI"); }

    Ref<TitleConditionUI> m_dialog;
};

// Negative offsets tap the left arrow, the others the right. From title 2 the taps right, right,
// left give 3, 1 and 3. Title 5 is not in the list and counts as index -1: right leads to index 0,
// title 1, while left leads to -2, which wraps to index 1, title 2, and not to the last title.
TEST_F(TitleConditionTest, PagingWrapsRoundTheListAndATitleOutsideItStandsBeforeTheFirst) {
    const PtrList<TitleMst> list = {Title(1), Title(2), Title(3)};
    const struct {
        u32 shownId;
        std::vector<int> offsets;
        std::vector<u32> expected;
    } cases[] = {
        {2, {1, 1, -1}, {3, 1, 3}},
        {5, {1}, {1}},
        {5, {-1}, {2}},
    };
    for (const auto& c : cases) {
        m_dialog->Open(Title(c.shownId), 1, true, list);
        StepSeconds(0.5f);
        EXPECT_TRUE(ArrowsShown());
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            TapObject(c.offsets[i] < 0 ? "leftArrowUI" : "rightArrowUI");
            StepSeconds(0.3f);
            EXPECT_EQ(Detail(), Title(c.expected[i])->TitleDetail()) << c.shownId << " step " << i;
        }
        // Closed and given time to finish, so that the next case opens the dialog afresh.
        m_dialog->Close();
        StepSeconds(0.5f);
    }
}

TEST_F(TitleConditionTest, OneTitleOrNoneHidesTheArrowsAndTheHeldFlagDecidesThePlate) {
    // A list of one and an empty list both leave nowhere to page to. These calls pass the title by
    // its id instead of its row.
    for (const PtrList<TitleMst>& list : {PtrList<TitleMst>{Title(1)}, PtrList<TitleMst>{}}) {
        m_dialog->Open(1u, 1, true, list);
        StepSeconds(0.5f);
        EXPECT_FALSE(ArrowsShown()) << list.size();
        EXPECT_TRUE(Shown("titleIconUI"));
        EXPECT_FALSE(Shown("emptyIconUI"));
        m_dialog->Close();
        StepSeconds(0.5f);
    }
    // With the third argument false, the empty icon takes the place of the plate.
    m_dialog->Open(6u, 1, false, {});
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown("titleIconUI")) << "the sample player holds no ranking title";
    EXPECT_TRUE(Shown("emptyIconUI"));
}

} // namespace
} // namespace kelm
