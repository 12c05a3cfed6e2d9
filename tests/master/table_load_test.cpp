/*
 * Checks where a table gets its text and how it writes its rows out again. A small table made for
 * the test is loaded through a source, a mounted bundle file or a local copy, and its ids, the
 * callback and the keys asked for show which way was taken. The last test runs real tables against
 * the built content. Tables, source and mounted assets are shared by the whole process, so a test
 * sets up what it reads and the fixture puts source and assets back.
 */
#include "base/checkout.h"
#include "base/files.h"
#include "master/master_manager.h"
#include "master/quests/mission.h"
#include "master/quests/quest.h"
#include "master/quests/quest_reward.h"
#include "master/table.h"
#include "platform/assets/assets.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAreArray;

// The quoted name gives the paths used below, "MasterData/shelf.csv" in the bundle and
// "Master/shelf" for the local copy. The order of the columns is the order of the cells in a line.
KELM_TABLE(Shelf, "shelf", (u32, Id, id), (PARAM_TYPE, Type, type), (List<u32>, Ids, ids),
           (string, Name, name));

List<u32> Ids() {
    List<u32> ids;
    for (const auto& row : ShelfTable::List()) ids.push_back(row->Id());
    return ids;
}

class ShelfLoad : public testing::Test {
protected:
    // The source set in the loop refers to locals of the test, so it must not stay behind for a
    // later one.
    ~ShelfLoad() override {
        MasterManager::SetSource({});
        Assets::Clear();
    }
};

TEST_F(ShelfLoad, FillsATableFromTheBundleOrTheLocalCopyAndThenCallsBack) {
    enum class From { Bundle, Local };
    // None leaves no source set, Answers calls back before the request returns, and Silent takes
    // the request and does not call back.
    enum class Source { None, Answers, Silent };
    // A silent source leaves the old row 1 and the callback waiting. A missing local copy empties
    // the table and still calls back, and the bundle file mounted beside it is not used instead.
    // In "8\n\n9" the blank line makes no row.
    const struct {
        const char* what;
        From from;
        Source source;
        List<std::pair<string, string>> files;
        List<u32> ids;
        bool isLoaded;
    } cases[] = {
        {"the content layer's text", From::Bundle, Source::Answers, {}, {5, 6}, true},
        {"a file that never arrives", From::Bundle, Source::Silent, {}, {1}, false},
        {"the mounted bundle file", From::Bundle, Source::None, {{"MasterData/shelf.csv", "7"}}, {7}, true},
        {"the local copy", From::Local, Source::Answers, {{"Master/shelf", "8\n\n9"}}, {8, 9}, true},
        {"no local copy", From::Local, Source::Answers, {{"MasterData/shelf.csv", "7"}}, {}, true},
    };
    for (const auto& c : cases) {
        // Row 1 tells a table left alone, which still gives {1}, from one that was loaded empty,
        // which gives {}.
        ShelfTable::LoadFromCsv("1");
        List<string> asked;
        MasterManager::SetSource(
            c.source == Source::None
                ? MasterManager::Source()
                : [&, answers = c.source == Source::Answers](const string& key, Action<string_view> onText) {
                      asked.push_back(key);
                      if (answers) onText("5,VOCAL\n6");
                  });
        // Drops the files of the round before, which could otherwise answer for a case that mounts
        // none.
        Assets::Clear();
        if (!c.files.empty()) Assets::Mount(MakeMemorySource(c.files));

        bool isLoaded = false;
        const Action<> onLoaded = [&] { isLoaded = true; };
        c.from == From::Bundle ? ShelfTable::LoadFromAssetBundle(onLoaded)
                               : ShelfTable::LoadFromLocal(onLoaded);
        EXPECT_THAT(Ids(), ElementsAreArray(c.ids)) << c.what;
        EXPECT_EQ(isLoaded, c.isLoaded) << c.what;
        // Only a bundle load with a source set asks it. Without one the mounted file is read, and
        // a local load passes the source by.
        const bool asksSource = c.from == From::Bundle && c.source != Source::None;
        EXPECT_EQ(asked, asksSource ? List<string>{"MasterData/shelf.csv"} : List<string>{}) << c.what;
    }
    EXPECT_NO_THROW(ShelfTable::LoadFromLocal()) << "the callback may be left out";
}

// For people to read: each cell as it was written, quotes unescaped, whether it reads or not; a cell that the
// line lacks is null.
TEST(ShelfJson, DumpsEveryRowsCellsAsAnIndentedObject) {
    constexpr const char* DANCER = R"({
  "_id": "3",
  "_type": "DANCE",
  "_ids": "[1/2]",
  "_name": "a<br>"b""
})";
    // From the line "x,99,": the last comma opens a third cell, so _ids is an empty text, while
    // _name has no cell and is null.
    constexpr const char* UNREAD = R"({
  "_id": "x",
  "_type": "99",
  "_ids": "",
  "_name": null
})";
    constexpr const char* SHORT = R"({
  "_id": "4",
  "_type": null,
  "_ids": null,
  "_name": null
})";
    // Text without rows dumps as nothing at all. Several rows are joined by one line break, with
    // none after the last.
    const std::pair<const char*, string> cases[] = {
        {"", ""},
        {" \n", ""},
        {"3,DANCE,[1/2],a<br>\"b\"", DANCER},
        {"3,DANCE,[1/2],a<br>\"b\"\nx,99,\n4", string(DANCER) + '\n' + UNREAD + '\n' + SHORT}};
    for (const auto& [csv, json] : cases) {
        ShelfTable::LoadFromCsv(csv);
        EXPECT_EQ(ShelfTable::ToJson(), json) << csv;
    }
}

// Either look-up alone makes this true, so its negation below proves that both are lacking. Inside
// a template a missing member gives false, not a compile error.
template <class Table>
concept HasListLookUps = requires {
    Table::FindAtIds(List<u32>{});
}
|| requires {
    Table::FindAllAtIds(List<u32>{});
};

static_assert(!HasListLookUps<ShelfTable>, "a list column has no look-ups");
// The call only has to compile; a requires expression does not run it.
static_assert(
    requires { ShelfTable::FindAtName(""); }, "every other column has");

// The application carries a copy of each of these downloaded tables, the same as the sample bundle's file.
TEST_F(ShelfLoad, TheBuiltContentCarriesTheCopiesOfTheQuestAndMissionTables) {
    // Needs the content to be built first. A copy that is not there leaves its table empty and
    // fails the count below.
    Assets::Mount(MakeFolderSource(CheckoutPath("build/content/files")));
    // The tables share no base to call through, so each gives plain function pointers; a lambda
    // without captures converts to one.
    const struct {
        const char* name;
        void (*loadFromLocal)(Action<> onLoaded);
        size_t (*count)();
    } tables[] = {
        {"mission", MissionTable::LoadFromLocal, [] { return MissionTable::List().size(); }},
        {"mission_reward", MissionRewardTable::LoadFromLocal,
         [] { return MissionRewardTable::List().size(); }},
        {"quest", QuestTable::LoadFromLocal, [] { return QuestTable::List().size(); }},
        {"quest_first_clear_reward", QuestFirstClearRewardTable::LoadFromLocal,
         [] { return QuestFirstClearRewardTable::List().size(); }},
        {"quest_guest_chara", QuestGuestCharaTable::LoadFromLocal,
         [] { return QuestGuestCharaTable::List().size(); }},
        {"quest_mission", QuestMissionTable::LoadFromLocal, [] { return QuestMissionTable::List().size(); }},
        {"quest_mission_complete_reward", QuestMissionCompleteRewardTable::LoadFromLocal,
         [] { return QuestMissionCompleteRewardTable::List().size(); }},
        {"quest_mission_reward", QuestMissionRewardTable::LoadFromLocal,
         [] { return QuestMissionRewardTable::List().size(); }},
    };
    for (const auto& [name, loadFromLocal, count] : tables) {
        const size_t lines =
            MasterCsv::RowCount(ReadTextFile(CheckoutPath(fmt::format("assets/master/{}.csv", name))));
        // Without this, an empty sample file and an empty table would agree at 0.
        ASSERT_GT(lines, 0u) << name;
        // A default argument is lost through a function pointer, so the empty callback is passed
        // outright.
        loadFromLocal({});
        EXPECT_EQ(count(), lines) << name;
    }
}

} // namespace
} // namespace kelm
