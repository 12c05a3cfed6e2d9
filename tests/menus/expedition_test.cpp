#include "menus/expedition_edit/run_task.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "ui/buttons/count_slider.h"

#include "support/player_test.h"

namespace kelm {
namespace {

using ExpeditionTest = SampleTablesTest;

/// Paging wraps at both ends, and Decide hands back what paging reached: the list is the shown, sorted one.
TEST_F(ExpeditionTest, PagingGoesRoundTheShownList) {
    const PtrList<ExpeditionMst> shown = ExpeditionTable::List();
    ASSERT_GE(shown.Count(), 3);
    const auto idAt = [&](int index) { return shown[index]->ExpeditionId; };
    const int last = shown.Count() - 1;
    const std::tuple<int, int, int> cases[] = {{0, -1, last}, {last, 1, 0}, {1, 1, 2}, {1, -1, 0}};
    for (const auto& [from, offset, to] : cases)
        EXPECT_EQ(expedition_list::PageOf(shown, *shown[from], offset)->ExpeditionId, idAt(to))
            << from << offset;
}

TEST_F(ExpeditionTest, CorrectionsScaleEachParameterInTenThousandths) {
    ExpeditionMst mst{};
    mst.VocalCorrection = 12000;
    mst.DanceCorrection = 10000;
    mst.StyleCorrection = 0;
    EXPECT_EQ(mst.GetVocalParam(1000), 1200u) << "a fifth more";
    EXPECT_EQ(mst.GetDanceParam(1001), 1001u);
    EXPECT_EQ(mst.GetStyleParam(1000), 0u);
    EXPECT_EQ(mst.GetVocalParam(7), 8u) << "the product first, the quotient truncated";
}

/// The count of a slider's position: each count has an equal stretch, and the far end is the maximum.
TEST_F(ExpeditionTest, ASliderPositionGivesAWholeCount) {
    const std::tuple<float, u32, u32> cases[] = {
        {0, 99, 1}, {1, 99, 99}, {0.5f, 99, 50}, {1, 1, 1}, {0.999f, 3, 3}};
    for (const auto& [position, max, count] : cases)
        EXPECT_EQ(CountAt(position, max), count) << position << " " << max;
}

} // namespace
} // namespace kelm
