/*
 * Checks how songs are filtered, ordered and looked up, and how the filter settings and song
 * payloads are shared between objects. A fixture loads small unit, BGM and music tables and a
 * download hook, then builds one song for each music row; the tests of the settings and the flag
 * values need none of that. Settings decide which songs pass and whether the given order is
 * reversed, and results are compared as lists of ids. The tables and the hook are static, so the
 * fixture empties them again after each of its tests.
 */
#include "userdata/album/music_data.h"
#include "userdata/player_events.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using enum MUSIC_UNIT_FILTER_FLAG;
using enum MUSIC_DOWNLOAD_FILTER_FLAG;
using testing::ElementsAre;

/// Three songs: 1 of unit A, downloaded; 2 of unit B and of all units, not downloaded; 3 of unit E,
/// downloaded, whose all-units flag is 2 and so does not count.
class MusicDataTest : public testing::Test {
protected:
    MusicDataTest() {
        UnitTable::LoadFromCsv("1,UNIT_A\n2,UNIT_B\n5,UNIT_E");
        BgmTable::LoadFromCsv("SONG_1,CS_1,a\nSONG_2,CS_2,b\nSONG_3,CS_3,c");
        MusicTable::LoadFromCsv(Row(1, 1, "SONG_1", 0) + "\n" + Row(2, 2, "SONG_2", 1) + "\n" +
                                Row(3, 5, "SONG_3", 2));
        // The hook is asked by cue sheet, not by song id: song 2 has the key SONG_2, whose BGM row
        // names CS_2, so it alone counts as not downloaded.
        PlayerHooks::IsCueSheetDownloaded = [](const string& sheet) { return sheet != "CS_2"; };
        for (const u32 id : {1, 2, 3}) songs.push_back(New<MusicData>(id));
    }
    // GoogleTest builds a new fixture for each test, but the tables and the hook outlive it; left
    // filled, they would reach later tests in the same process.
    ~MusicDataTest() override {
        PlayerHooks::IsCueSheetDownloaded = {};
        MusicTable::LoadFromCsv("");
        UnitTable::LoadFromCsv("");
        BgmTable::LoadFromCsv("");
    }

    /// A row of the 36 columns of the music table: the id, the BGM key in column 10, the unit in 25 and the
    /// all-units flag in 33.
    static string Row(u32 id, u32 unitId, string_view bgm, u32 allFlag) {
        // Indexes count from 0, so column 10 is cells[9]. Cells not set here stay empty but keep
        // their commas, which holds the later columns in place.
        List<string> cells(36);
        cells[0] = std::to_string(id);
        cells[9] = bgm;
        cells[24] = std::to_string(unitId);
        cells[32] = std::to_string(allFlag);
        string row = cells[0];
        for (size_t i = 1; i < cells.size(); ++i) row += "," + cells[i];
        return row;
    }

    // A null entry becomes 0, an id no song of the fixture has, so a gap in a list shows up in the
    // comparison.
    static List<u32> Ids(const PtrList<MusicData>& list) {
        return Select(list, [](const Ptr<MusicData>& music) { return music ? music->MusicId() : 0u; });
    }

    // Ordered by id from 1, so songs[1] is song 2.
    PtrList<MusicData> songs;
};

// Flags of one group are alternatives, the two groups must both match, and an empty group lets
// every song through. With UNIT_A and UNIT_ALL plus NOT_DOWNLOADED, song 1 matches its unit but is
// downloaded, song 3 matches neither group, and song 2 passes through its all-units flag.
TEST_F(MusicDataTest, IsFilterPassesASongThatMatchesAChosenFlagOfEachGroup) {
    const struct {
        List<MUSIC_UNIT_FILTER_FLAG> units;
        List<MUSIC_DOWNLOAD_FILTER_FLAG> downloads;
        List<u32> passing;
    } cases[] = {
        {{}, {}, {1, 2, 3}},
        {{UNIT_A}, {}, {1}},
        {{UNIT_B, UNIT_E}, {}, {2, 3}},
        {{UNIT_C}, {}, {}},
        {{UNIT_ALL}, {}, {2}},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_ALL}, {}, {1, 2}},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL}, {}, {1, 2, 3}},
        {{}, {DOWNLOADED}, {1, 3}},
        {{}, {NOT_DOWNLOADED}, {2}},
        {{}, {DOWNLOADED, NOT_DOWNLOADED}, {1, 2, 3}},
        {{UNIT_A, UNIT_ALL}, {NOT_DOWNLOADED}, {2}},
        {{UNIT_E}, {NOT_DOWNLOADED}, {}},
    };
    for (const auto& [units, downloads, passing] : cases) {
        List<u32> passed;
        for (const Ptr<MusicData>& music : songs)
            if (music->IsFilter(units, downloads)) passed.push_back(music->MusicId());
        EXPECT_EQ(passed, passing) << units.size() << " unit flags, " << downloads.size()
                                   << " download flags";
    }
    EXPECT_EQ(std::pair(songs[1]->IsDownloaded(), songs[1]->IsNotDownloaded()), std::pair(false, true));
    EXPECT_EQ(songs[1]->UnitMst()->UnitType(), UNIT_TYPE::UNIT_B);
}

TEST_F(MusicDataTest, SortAtDataFiltersAndReversesTheGivenOrder) {
    const PtrList<MusicData> given = {songs[2], songs[0], songs[1]};
    MusicSortData data;
    EXPECT_THAT(Ids(MusicDataExt::SortAtData(given, data)), ElementsAre(3, 1, 2));
    // Assigning through the accessor changes the settings themselves, so each step below adds to
    // the ones before: 3, 1, 2 loses song 2, then turns into 1, 3.
    data.UnitFilterList() = {UNIT_A, UNIT_E};
    EXPECT_THAT(Ids(MusicDataExt::SortAtData(given, data)), ElementsAre(3, 1));
    data.SetIsDesc(true);
    EXPECT_THAT(Ids(MusicDataExt::SortAtData(given, data)), ElementsAre(1, 3));
    // Only song 2 is not downloaded, and the unit filter still in place has already shut it out.
    data.DownloadFilterList() = {NOT_DOWNLOADED};
    EXPECT_TRUE(MusicDataExt::SortAtData(given, data).empty());
    EXPECT_THAT(Ids(MusicDataExt::OrderByAtType(given, {})), ElementsAre(3, 1, 2));
}

// Choosing a whole group excludes nothing, so it counts as no filter, just like choosing none;
// five of the six unit flags do count. This IsFilter describes the settings, while the one of a
// song tells whether that song passes.
TEST(MusicSortDataTest, AFilterIsInForceWithSomeButNotAllFlagsOfItsGroup) {
    const struct {
        List<MUSIC_UNIT_FILTER_FLAG> units;
        List<MUSIC_DOWNLOAD_FILTER_FLAG> downloads;
        bool isFilter;
    } cases[] = {
        {{}, {}, false},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL}, {}, false},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E}, {}, true},
        {{UNIT_ALL}, {}, true},
        {{}, {DOWNLOADED}, true},
        {{}, {DOWNLOADED, NOT_DOWNLOADED}, false},
        {{UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL}, {NOT_DOWNLOADED}, true},
    };
    for (const auto& [units, downloads, isFilter] : cases)
        EXPECT_EQ(MusicSortData(units, downloads, MusicSortType{}, false).IsFilter(), isFilter)
            << units.size() << " unit flags, " << downloads.size() << " download flags";
    EXPECT_EQ(std::pair(MusicSortData::NUM_UNIT_FILTER_FLAG, MusicSortData::NUM_DOWNLOAD_FILTER_FLAG),
              std::pair(size_t{6}, size_t{2}));
}

TEST(MusicSortDataTest, ResetFilterKeepsTheDirectionAndResetKeepsTheFilters) {
    MusicSortData data({UNIT_B}, {DOWNLOADED}, MusicSortType{}, true);
    data.ResetFilter();
    EXPECT_EQ(std::tuple(data.IsFilter(), data.IsDesc()), std::tuple(false, true));

    MusicSortData copy;
    // The source is a temporary, so the lists taken from it must stay alive after it is gone.
    copy.Set(MusicSortData({UNIT_C}, {}, MusicSortType{}, true));
    EXPECT_EQ(std::tuple(copy.UnitFilterList(), copy.IsFilter(), copy.IsDesc()),
              std::tuple(List<MUSIC_UNIT_FILTER_FLAG>{UNIT_C}, true, true));
    copy.Reset();
    EXPECT_EQ(std::tuple(copy.IsFilter(), copy.IsDesc(), copy.SortType()),
              std::tuple(true, false, MusicSortType{}));

    // The lists are shared by `Set`: a flag added on either side shows in both, until a reset gives one
    // side new lists and leaves the other's as they were.
    MusicSortData chosen({UNIT_A}, {DOWNLOADED}, MusicSortType{}, false);
    MusicSortData shown;
    shown.Set(chosen);
    chosen.UnitFilterList().push_back(UNIT_B);
    EXPECT_THAT(shown.UnitFilterList(), ElementsAre(UNIT_A, UNIT_B));
    // The reset has to put new lists in place; emptying the shared ones would also wipe the choice
    // held by the other side.
    shown.ResetFilter();
    EXPECT_FALSE(shown.IsFilter());
    EXPECT_THAT(chosen.UnitFilterList(), ElementsAre(UNIT_A, UNIT_B));
    EXPECT_THAT(chosen.DownloadFilterList(), ElementsAre(DOWNLOADED));
}

// The result follows the order of the ids asked for, not that of the songs. Id 9 has no song and
// leaves a null entry, so positions still line up with the request.
TEST_F(MusicDataTest, ToListFromMusicIdListKeepsAPlaceForAMissingSong) {
    EXPECT_THAT(Ids(MusicDataExt::ToListFromMusicIdList(songs, {3, 9, 1})), ElementsAre(3, 0, 1));
    EXPECT_TRUE(MusicDataExt::ToListFromMusicIdList(songs, {}).empty());
}

TEST_F(MusicDataTest, SharesItsPayloadAndOnlyTheFlagOneIsNew) {
    const auto payload = New<MusicDataP>(MusicDataP{2, 1, 5000});
    MusicData music(payload);
    // The name is empty because the fixture's rows leave that cell blank.
    EXPECT_EQ(std::tuple(music.IsNew(), music.HighScore(), music.MusicName()),
              std::tuple(true, 5000u, string()));
    // The number is stored as given, yet only 1 reads as new, so 2 turns the mark off just as 0
    // does.
    music.SetIsNew(2);
    EXPECT_EQ(payload->new_flag, 2) << "written into the payload that was handed in";
    EXPECT_FALSE(music.IsNew());
    music.SetIsNew(0);
    EXPECT_EQ(payload->new_flag, 0);

    // The unit is looked up by the new id: song 3 leads to unit 5.
    music.Set(New<MusicDataP>(MusicDataP{3, 1, 0}));
    EXPECT_EQ(std::tuple(music.MusicId(), music.IsNew(), music.UnitMst()->UnitId()),
              std::tuple(3u, true, 5u));
    EXPECT_EQ(payload->new_flag, 0) << "an update's payload takes the old one's place";
}

// The values are consecutive numbers, not bits, so several flags are passed as a list and cannot
// be joined with a bitwise or. They are not unit ids either: the fixture's units are 1, 2 and 5.
TEST(MusicFilterFlags, HaveTheirValues) {
    EXPECT_THAT(Select(EnumValues<MUSIC_UNIT_FILTER_FLAG>(), [](auto flag) { return int(flag); }),
                ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(EnumName(UNIT_ALL), "UNIT_ALL");
    EXPECT_EQ(int(NOT_DOWNLOADED), 1);
}

} // namespace
} // namespace kelm
