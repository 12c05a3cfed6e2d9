#include "live/music_select/music_dialogs.h"

#include "support/widget_test.h"

#include <gmock/gmock.h>

namespace kelm::music_select {
namespace {

using enum MUSIC_UNIT_FILTER_FLAG;
using enum MUSIC_DOWNLOAD_FILTER_FLAG;
using testing::ElementsAre;

/// The song select's filter as its screen lays it out.
class MusicFilterTest : public WidgetTest {
protected:
    MusicFilterTest() {
        Build(R"(<Layout namespace="music_select"><Use file="Layouts/Live/pickers.xml"/><Canvas>
            <SortDialog name="sortDialogUI" title="Filter" sortRows="0" filterRows="3" with="MusicSortDialogUI"
                        unitFilterButtonUIList.sceneObject="filters" downloadFilterButtonUIList.sceneObject="filters">
              <CheckBox slot="filters" name="UnitA" text="Prism Bell"/>
              <CheckBox slot="filters" name="UnitB" text="Azure Line"/>
              <CheckBox slot="filters" name="UnitC" text="Citrus Pop"/>
              <CheckBox slot="filters" name="UnitD" text="Velvet Moon"/>
              <CheckBox slot="filters" name="UnitE" text="Clover Days"/>
              <CheckBox slot="filters" name="UnitAll" text="All units"/>
              <CheckBox slot="filters" name="Downloaded" text="Downloaded"/>
              <CheckBox slot="filters" name="NotDownloaded" text="Not downloaded"/>
            </SortDialog></Canvas></Layout>)");
        StepFrames();
        m_dialog = Scenes::FindComponents<MusicSortDialogUI>(true).front();
    }

    /// Opens the dialog on `data`, taps those texts, then Apply, and gives what it handed back.
    List<MusicSortData> Decide(const MusicSortData& data, std::initializer_list<string_view> taps) {
        List<MusicSortData> decided;
        m_dialog->Open(data, [&](const MusicSortData& result) { decided.push_back(result); });
        StepSeconds(0.5f);
        for (const string_view text : taps) TapText(text);
        TapText("Apply");
        StepSeconds(0.5f);
        return decided;
    }

    Ref<MusicSortDialogUI> m_dialog;
};

// A decision that leaves both lists as they were opened, in their order too, hands nothing back. The unit and
// download boxes share their row, and each kind keeps its own.
TEST_F(MusicFilterTest, HandsBackOnlyAChangeInWhatIsTickedOrItsOrder) {
    EXPECT_THAT(Decide({}, {}), testing::IsEmpty());

    const struct {
        std::initializer_list<string_view> taps;
        List<MUSIC_UNIT_FILTER_FLAG> units;
    } cases[] = {
        {{"Prism Bell"}, {UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL}},
        {{"Prism Bell", "Prism Bell"}, {UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL, UNIT_A}},
    };
    for (const auto& [taps, units] : cases) {
        const List<MusicSortData> decided = Decide({}, taps);
        ASSERT_EQ(decided.Count(), 1);
        EXPECT_THAT(decided[0].UnitFilterList(), testing::ElementsAreArray(units));
        EXPECT_THAT(decided[0].DownloadFilterList(), ElementsAre(DOWNLOADED, NOT_DOWNLOADED))
            << "the download boxes, left ticked";
    }
}

} // namespace
} // namespace kelm::music_select
