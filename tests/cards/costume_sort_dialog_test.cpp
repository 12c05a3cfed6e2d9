/*
 * Checks what the costume sort dialog hands back when Apply is tapped. The fixture builds a small
 * dialog with three parameter filters and two mastery filters, and a helper opens it on a given
 * state, taps by text and returns the decision. No decision means that the callback was never
 * called, which is how the dialog reports that nothing changed.
 */
#include "cards/costume_edit/costume_sort_dialog.h"
#include "ui/kit_test.h"

namespace kelm::costume_edit {
namespace {

using testing::ElementsAre;

class CostumeSortDialogTest : public KitTest {
protected:
    void SetUp() override {
        Show(R"(<SortDialog name="dialog" with="costume_edit.CostumeSortDialogUI" sortRows="0" filterRows="2"
                            moreFilterRows="1">
                  <Repeat each="Vocal, Dance, Style"><CheckBox slot="filters" name="$item" text="$item"/></Repeat>
                  <CheckBox slot="moreFilters" name="Max" text="Mastered"/>
                  <CheckBox slot="moreFilters" name="NotMax" text="Learning"/>
                </SortDialog>)");
    }

    /// Opens the dialog on `state`, taps the texts in order, and gives what it decided, if anything.
    optional<CostumeSortData> Decide(const CostumeSortData& state, std::initializer_list<string_view> taps) {
        // Stays empty unless the dialog calls back. The callback writes to this local by
        // reference, so the dialog must have decided before the helper returns.
        optional<CostumeSortData> decided;
        Get<CostumeSortDialogUI>("dialog")->Open(state, [&](const CostumeSortData& data) { decided = data; });
        StepSeconds(0.5f);
        for (const string_view text : taps) TapText(text);
        TapText("Apply");
        StepSeconds(0.5f);
        return decided;
    }
};

TEST_F(CostumeSortDialogTest, DecidesOnlyAChangeAndKeepsTheDirection) {
    CostumeSortData descending;
    descending.SetIsDesc(true);
    descending.SetSortType(CostumeSortType{2}); // a key a state may carry, which a decided one never keeps
    EXPECT_FALSE(Decide(descending, {})) << "every box starts ticked, so nothing changed";
    EXPECT_FALSE(Decide(descending, {"Clear All", "Select All"})) << "all cleared and ticked again";

    // The boxes start ticked, so this one tap takes Mastered off and leaves only NOT_MAX, with the
    // three parameter filters untouched.
    const optional<CostumeSortData> learning = Decide(descending, {"Mastered"});
    ASSERT_TRUE(learning);
    EXPECT_THAT(*learning->ExpFilterList, ElementsAre(COSTUME_EXP_FILTER_FLAG::NOT_MAX));
    EXPECT_EQ(learning->ParamFilterList->size(), 3u);
    EXPECT_TRUE(learning->IsDesc());
    EXPECT_EQ(learning->SortType(), CostumeSortType{0});
    EXPECT_TRUE(learning->IsFilter());

    // From a filter, ticking everything again is a change that filters nothing.
    const optional<CostumeSortData> all = Decide(*learning, {"Clear All", "Select All"});
    ASSERT_TRUE(all);
    EXPECT_THAT(*all->ExpFilterList,
                ElementsAre(COSTUME_EXP_FILTER_FLAG::MAX, COSTUME_EXP_FILTER_FLAG::NOT_MAX));
    EXPECT_FALSE(all->IsFilter());
    EXPECT_TRUE(all->IsDesc());
}

} // namespace
} // namespace kelm::costume_edit
