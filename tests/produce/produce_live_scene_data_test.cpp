#include "doors/produce_live_scene.h"
#include "master/quests/quest_continue_buff.h"
#include "produce/live_result/continue_task.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/items/item_data.h"
#include "userdata/quests/rival_data.h"
#include "userdata/social/support_user_data.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>

namespace kelm {
namespace {

namespace json = boost::json;

/// Live 7 of song 3 on stage 2 with setting 9, at condition 420 after two continues, played by hand; it may
/// not be given up, nor lost.
ProduceLiveSceneData SampleData() {
    return {7,     3,     2,     9,    420, 2, {}, {}, {}, {}, {}, LiveControlType::MANUAL,
            false, false, false, true, {},  {}};
}

// The dump holds what decides the player's strength, and nothing of the rival, the supporter or the flags.
TEST(ProduceLiveSceneDataTest, DumpsTheLiveAndEmptyListsAsEmptyArrays) {
    const ProduceLiveSceneData data = SampleData();
    const json::object dump = json::parse(data.ToJson()).as_object();

    EXPECT_EQ(dump.at("m_liveId"), 7);
    EXPECT_EQ(dump.at("m_musicId"), 3);
    EXPECT_EQ(dump.at("m_stageId"), 2);
    EXPECT_EQ(dump.at("m_condition"), 420);
    EXPECT_EQ(dump.at("m_continueCount"), 2);
    for (const char* list : {"m_itemList", "m_buffMstList", "m_activeMasterSkillList"})
        EXPECT_EQ(dump.at(list), json::array()) << list;
    EXPECT_EQ(dump.size(), 9u);
    EXPECT_NE(data.ToJson().find('\n'), string::npos) << "indented";
}

/// A bonus row as the table reads it from its line, with the cells in column order.
Ptr<QuestContinueBuffMst> BuffRow(string_view id, string_view name) {
    const auto row = New<QuestContinueBuffMst>();
    row->ConstructFromString(id, "1", "10", "30", name, "", "icon");
    return row;
}

// Items and master skills are dumped as their payloads under their fields' names (a 64-bit id as a number),
// bonuses as their rows' raw cells, the control type as its value.
TEST(ProduceLiveSceneDataTest, DumpsItemsSkillsAndBonusesAsTheirRecords) {
    ProduceLiveSceneData data = SampleData();
    data.m_itemList = {
        New<ItemData>(ItemDataP{.item_uniqid = UINT64_MAX, .item_id = 5, .amount = 2, .created = 0})};
    data.m_activeMasterSkillList = {
        New<MasterSkillData>(MasterSkillDataP{.master_skill_id = 8, .chara_id = 3, .master_skill_level = 2})};
    data.m_buffMstList = {BuffRow("4", "up"), BuffRow("6", "")};
    const json::object dump = json::parse(data.ToJson()).as_object();

    EXPECT_EQ(
        dump.at("m_itemList"),
        json::parse(R"([{"item_uniqid": 18446744073709551615, "item_id": 5, "amount": 2, "created": 0}])"));
    EXPECT_EQ(dump.at("m_activeMasterSkillList"),
              json::parse(R"([{"master_skill_id": 8, "chara_id": 3, "master_skill_level": 2}])"));
    EXPECT_EQ(dump.at("m_buffMstList"),
              json::parse(R"([{"_continueBuffId": "4", "_continueBuffType": "1", "_effectValue": "10",
                               "_effectValueMax": "30", "_buffName": "up", "_buffDetailFormat": "",
                               "_spriteName": "icon"},
                              {"_continueBuffId": "6", "_continueBuffType": "1", "_effectValue": "10",
                               "_effectValueMax": "30", "_buffName": "", "_buffDetailFormat": "",
                               "_spriteName": "icon"}])"));
    EXPECT_EQ(dump.at("m_liveControlType"), 1);
}

// A bug report is read as it stands: a line break in a text is written as the break itself, and a text beyond
// ASCII as its own characters, not as escapes.
TEST(ProduceLiveSceneDataTest, DumpsTextsUnescaped) {
    ProduceLiveSceneData data = SampleData();
    data.m_buffMstList = {BuffRow("1", "\xE5\xBF\x9C\xE6\x8F\xB4\nup")};
    const string dump = data.ToJson();
    EXPECT_NE(dump.find("\"_buffName\": \"\xE5\xBF\x9C\xE6\x8F\xB4\nup\""), string::npos) << dump;
    EXPECT_EQ(dump.find('\\'), string::npos) << "no escape left";
}

// A continue plays the same live again: only the count and the bonuses change, and both callbacks come along.
TEST(ProduceLiveSceneDataTest, AContinueKeepsEverythingButItsCountAndBonuses) {
    int finished = 0, retired = 0;
    const auto first = New<QuestContinueBuffMst>(), second = New<QuestContinueBuffMst>();
    ProduceLiveSceneData data = SampleData();
    data.m_buffMstList = {first};
    data.m_isEnableAutoPlay = true;
    data.m_isFixedMusic = false;
    data.m_onFinish = [&](LiveResultData) { ++finished; };
    data.m_onRetire = [&](Action<>) { ++retired; };
    data.m_supportUserData = New<SupportUserData>();
    data.m_rivalUnitData = New<RivalUnitData>(nullptr);
    data.m_itemList = {New<ItemData>(ItemDataP{.item_id = 5})};
    data.m_activeMasterSkillList = {New<MasterSkillData>(MasterSkillDataP{.master_skill_id = 8})};
    const ProduceLiveSceneData again = ProduceLiveSceneData::Create(data, 3, {first, second});

    EXPECT_EQ(again.m_continueCount, 3u);
    EXPECT_EQ(again.m_buffMstList, (PtrList<QuestContinueBuffMst>{first, second}));
    EXPECT_EQ(
        std::tie(again.m_liveId, again.m_musicId, again.m_stageId, again.m_liveSettingId, again.m_condition),
        std::make_tuple(7u, 3u, 2u, 9u, 420u));
    EXPECT_EQ(again.m_liveControlType, LiveControlType::MANUAL);
    EXPECT_TRUE(again.m_isEnableAutoPlay);
    EXPECT_FALSE(again.m_canRetire);
    EXPECT_FALSE(again.m_isFixedMusic);
    EXPECT_TRUE(again.m_isForcedWin);
    // The same records, not copies of them.
    EXPECT_EQ(again.m_supportUserData, data.m_supportUserData);
    EXPECT_EQ(again.m_rivalUnitData, data.m_rivalUnitData);
    EXPECT_EQ(again.m_itemList, data.m_itemList);
    EXPECT_EQ(again.m_activeMasterSkillList, data.m_activeMasterSkillList);
    again.m_onFinish({});
    again.m_onRetire({});
    EXPECT_EQ(std::tie(finished, retired), std::make_tuple(1, 1));
}

// The third continue plays with count 3 and the bonuses of all three choices, in the order chosen.
TEST(ProduceLiveSceneDataTest, AThirdContinueCountsThreeWithTheThreeBonusesInTheOrderChosen) {
    const auto first =
        New<QuestContinueBuffMst>(4, CONTINUE_BUFF_TYPE::APPEAL_GAUGE_SPEED_UP, 10, 0, "", "", "");
    const auto second = New<QuestContinueBuffMst>(2, CONTINUE_BUFF_TYPE::NONE, 0, 0, "", "", "");
    const auto third =
        New<QuestContinueBuffMst>(4, CONTINUE_BUFF_TYPE::APPEAL_GAUGE_SPEED_UP, 10, 0, "", "", "");
    ProduceLiveSceneData live = SampleData();
    live.m_buffMstList = {first, second};
    const ProduceLiveSceneData again =
        live_result::ContinueBonusTask::CreateLiveSceneData(live, {first, second}, third);

    EXPECT_EQ(again.m_continueCount, 3u);
    EXPECT_EQ(again.m_buffMstList, (PtrList<QuestContinueBuffMst>{first, second, third}));
    EXPECT_EQ(std::tie(again.m_liveId, again.m_musicId, again.m_stageId), std::make_tuple(7u, 3u, 2u));
}

} // namespace
} // namespace kelm
