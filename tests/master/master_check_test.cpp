/*
 * Runs CheckMasterData over the sample tables, which must give no problem, and then over a changed
 * copy of them, where every planted fault must be reported. The checker takes a folder and returns
 * its findings as a list of texts, usually the file, the line and what is wrong. The faults are
 * planted together and checked in one run, so the test also shows that one finding does not keep
 * the others from being reported.
 */
#include "master/check/master_check.h"

#include "base/checkout.h"
#include "base/files.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace kelm {
namespace {

TEST(MasterCheck, PassesTheSampleData) {
    EXPECT_THAT(CheckMasterData(CheckoutPath("assets/master")), testing::IsEmpty());
}

TEST(MasterCheck, FindsPlantedFaults) {
    struct Fault {
        // The file name without its folder and its .csv ending.
        const char* table;
        const char* csv; ///< Replaces the file; null removes it.
        // A part of the expected message is enough, so an entry can stop before the wording that
        // does not matter to it.
        const char* problem;
    };
    // A table may take several lines, each with a problem of its own.
    const char* const boolRows = "1,a,ToSortButton\r\n2,b,ToIconTrophy\n0,c,ToIconTrophy\n";
    // FREE is worded through ToCoinText, which is no accessor of this enum, so the rows give two
    // problems at once: an unknown accessor, and no ToText row for FREE.
    const char* const enumRows = "CURRENCY_TYPE,GOLD,Gold,ToText\nCURRENCY_TYPE,FREE,Coins,ToCoinText\n"
                                 "CURRENCY_TYPE,SIZEOF,Count,ToText\n";
    // The count SIZEOF that closes an enum is no value, by name or by number.
    const char* const rewardRows = "1,ITEM,77777,1,0\n2,SIZEOF,101,1,0\n3,5,101,1,0\n";
    const char* const currencyRows = "1,CURRENCY,GOLD,1,0\n2,CURRENCY,SIZEOF,1,0\n";
    const Fault faults[] = {
        {"topic", "1,1,a,b\n\n2,254,a,b\n", "topic.csv:3: CharaId 254 is not in chara.CharaId"},
        {"mission", "1,a,b,DAILY,[77777],1,NONE,0\n", "mission.csv:1: MissionRewardList 77777 is not in"},
        {"mission_reward", rewardRows, "mission_reward.csv:1: RewardId 77777 is not in item.ItemId"},
        {"mission_reward", rewardRows, "mission_reward.csv:2: RewardType cannot be \"SIZEOF\""},
        {"mission_reward", rewardRows, "mission_reward.csv:3: RewardType cannot be \"5\""},
        {"coop_live_reward", currencyRows, "coop_live_reward.csv:1: GOLD is not a currency"},
        {"coop_live_reward", currencyRows, "coop_live_reward.csv:2: SIZEOF is not a currency"},
        {"deck_rank", "F,0,9\n", "deck_rank.csv:1: DeckRank cannot be \"F\""},
        {"lesson_call", "[1/x]\n", "lesson_call.csv:1: UseStamina cannot be"},
        {"advice", "1,Well,Yes, and no\n", "advice.csv:1: 4 cells for 3 columns"},
        {"bool_string", boolRows, "bool_string.csv:1: a line must end with a line feed alone"},
        {"bool_string", boolRows, "bool_string.csv: ToSortButton has no row for true"},
        {"bool_string", boolRows, "bool_string.csv: ToIconTrophy has a flag of 2"},
        {"enum_string", enumRows, "enum_string.csv: ToText has no row for CURRENCY_TYPE FREE"},
        {"enum_string", enumRows, "enum_string.csv: CURRENCY_TYPE has no member GOLD"},
        {"enum_string", enumRows, "enum_string.csv: CURRENCY_TYPE has no member SIZEOF"},
        {"enum_string", enumRows, "enum_string.csv: no accessor ToCoinText takes CURRENCY_TYPE"},
        {"tips", nullptr, "tips.csv: the file is missing"},
        {"dialog_text", "", "dialog_text.csv: ADVENTURE_SKIP has no wording"},
        {"system_text", "COMMON,PLUS,{0\n", "system_text.csv: COMMON_PLUS has a malformed placeholder"},
        {"card_level", "1,1,0,0,0,0\n", "can reach level 2, which has no row"},
        {"const", "", "const.csv: STAMINA_RECOVERY_TIME must not be 0"},
        {"lesson_acquire_effect_star", "big,100\nnone,0\n", "the star none needs a threshold above 0"},
        {"holding_model", "", "holding_model.csv: needs at least one row"},
        {"music", "9,Short\n", "music 9 needs 3 camera motions, one per stage size"},
        {"story_chara", "", "story_chara.csv: idol story"},
        {"quest_mission_complete_reward", "100101000,ITEM,701,1,0\n",
         "quest_mission_complete_reward.csv: quest 100101001 has missions and no reward for all of them"},
    };
    const test::TempFolder folder;
    // The faults go into a copy, so the sample data stays as it is. Without a recursive option,
    // copy takes the files directly in the folder and leaves out subfolders.
    std::filesystem::copy(CheckoutPath("assets/master"), folder.Path());
    for (const Fault& fault : faults) {
        const string path = fmt::format("{}/{}.csv", folder.Path(), fault.table);
        // Removing a file that is already gone is no error, so a table may come up several times.
        std::filesystem::remove(path);
        // Null leaves the file missing, while an empty text writes a file with no rows; the
        // checker words these two cases differently.
        if (fault.csv) WriteFileAtomically(path, fault.csv);
    }
    const List<string> problems = CheckMasterData(folder.Path());
    // The order of the findings does not matter, and further ones are allowed, since one planted
    // fault can upset other tables as well.
    for (const Fault& fault : faults)
        EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(fault.problem)));
    // Members that no accessor shows need no row, and result codes are worded only where a feature wants it.
    for (const char* unasked :
         {"CURRENCY_TYPE NONE", "TotalParamArrowType DEFAULT", "TUTORIAL_FLAG LIVE_PLAY", "RESULT_CODE"})
        EXPECT_THAT(problems, testing::Not(testing::Contains(testing::HasSubstr(unasked))));
}

} // namespace
} // namespace kelm
