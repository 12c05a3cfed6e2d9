#include "menus/title_edit/title_item_data.h"

#include "app/frame_test.h"
#include "doors/title_edit_scene.h"
#include "support/player_test.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using namespace title_edit;

/// Titles as the table lists them: id, event flag, sort id.
PtrList<TitleMst> Titles(std::initializer_list<std::tuple<u32, u32, u32>> rows) {
    PtrList<TitleMst> titles;
    for (const auto& [id, eventFlag, sortId] : rows)
        titles.push_back(New<TitleMst>(id, "", "", "", eventFlag, sortId));
    return titles;
}

List<u32> Ids(const List<TitleItemUIData>& list) {
    return Select(list, [](const TitleItemUIData& item) { return item.m_titleId; });
}

TitleSortData Sorted(List<TITLE_FILTER_FLAG> filters, bool isDesc) {
    TitleSortData data;
    data.SetFilterList(std::move(filters));
    data.SetIsDesc(isDesc);
    return data;
}

/// 1 and 2 share a sort id; 5 and 6 are event titles, of which the player holds 6.
const PtrList<TitleMst> titles = Titles({{3, 0, 2}, {1, 0, 1}, {2, 0, 1}, {5, 1, 3}, {6, 1, 4}, {4, 0, 5}});

TEST(TitleEditTest, AnEventTitleIsListedOnlyOnceHeld) {
    const List<TitleItemUIData> list = CreateList(titles, {1, 6});
    EXPECT_EQ(Ids(list), (List<u32>{3, 1, 2, 6, 4})) << "in table order, without event title 5";
    EXPECT_TRUE(list[1].m_isHave);
    EXPECT_FALSE(list[0].m_isHave);
    EXPECT_TRUE(list[3].m_isEvent);
    EXPECT_FALSE(list[3].m_isNotEvent);
    EXPECT_TRUE(list[0].m_isNotEvent);
}

/// By sort id with ties in table order; descending reverses the whole list; the filter keeps held or unheld.
TEST(TitleEditTest, TheListIsFilteredThenOrderedBySortId) {
    const List<TitleItemUIData> list = CreateList(titles, {1, 6});
    using enum TITLE_FILTER_FLAG;
    const std::tuple<List<TITLE_FILTER_FLAG>, bool, List<u32>> cases[] = {
        {{}, false, {1, 2, 3, 6, 4}},
        {{}, true, {4, 6, 3, 2, 1}},
        {{HAVE}, false, {1, 6}},
        {{NOT_HAVE}, false, {2, 3, 4}},
        {{HAVE, NOT_HAVE}, true, {4, 6, 3, 2, 1}},
    };
    for (const auto& [filters, isDesc, expected] : cases)
        EXPECT_EQ(Ids(TitleItemUIDataExt::SortAtData(list, Sorted(filters, isDesc))), expected)
            << filters.size() << isDesc;
}

/// Whole rows of the compact grid: nothing left over, and one row of empty cells when nothing passed.
TEST(TitleEditTest, TheListIsPaddedToWholeRows) {
    const List<TitleItemUIData> held = CreateList(titles, {1, 2, 3, 4});
    List<TitleItemUIData> none =
        TitleItemUIDataExt::SortAtData(held, Sorted({TITLE_FILTER_FLAG::NOT_HAVE}, false));
    EXPECT_TRUE(none.empty()) << "every title held, none to show";
    PadToRows(none, 3);
    EXPECT_EQ(Ids(none), (List<u32>{0, 0, 0}));
    EXPECT_TRUE(All(none, &TitleItemUIData::IsEmpty));

    const std::tuple<int, int, int> cases[] = {{4, 3, 6}, {3, 3, 3}, {4, 1, 4}, {1, 4, 4}, {2, 2, 2}};
    for (const auto& [count, columns, padded] : cases) {
        List<TitleItemUIData> list(held.begin(), held.begin() + count);
        PadToRows(list, columns);
        EXPECT_EQ(list.Count(), padded) << count << " in rows of " << columns;
    }
}

using TitleEditSceneTest = OfflineFrameTest;

// A producer who wears no title has a plate that tells nothing: tapping it opens no panel, and the game goes
// on.
TEST_F(TitleEditSceneTest, ThePlateOfNoTitleOpensNothing) {
    MngPlayerData::Data().title_id = 0;
    Show(R"(<Widget name="caller"/>)");
    TitleEditDoor::door.OpenOver(Get<Transform>("caller")->GetSceneObject(), {},
                                 &TitleEditSceneData::m_onBack);
    const Ref<SceneObject> scene = AwaitScene("TitleEditScene");
    ASSERT_TRUE(scene);
    TapObject("beforeTitleButtonUI");
    StepSeconds(1);
    EXPECT_TRUE(Scenes::IsLoaded("TitleEditScene"));
    EXPECT_FALSE(Shows("Clear chapter"));
}

// The sample player holds every title, so keeping only the titles not earned leaves none to show: the grid
// keeps one row of blank cells under the empty label. A blank cell stands for no title and shows neither a
// plate nor the cover of a title not earned.
TEST_F(TitleEditSceneTest, TheBlankCellsOfTheGridShowNoCover) {
    Show(R"(<Widget name="caller"/>)");
    TitleEditDoor::door.OpenOver(Get<Transform>("caller")->GetSceneObject(), {},
                                 &TitleEditSceneData::m_onBack);
    ASSERT_TRUE(AwaitScene("TitleEditScene"));
    StepSeconds(1);
    TapObject("sortButtonUI");
    StepSeconds(0.5f);
    TapText("Earned");
    StepSeconds(0.5f);
    TapText("Apply");
    StepSeconds(1);
    EXPECT_TRUE(Shows("No titles")) << "the empty label";
    EXPECT_EQ(std::ranges::count(Texts(), string("Not earned yet")), 0);
}

} // namespace
} // namespace kelm
