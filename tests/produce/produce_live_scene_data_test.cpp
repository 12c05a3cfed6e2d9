#include "doors/produce_live_scene.h"

#include <boost/json.hpp>
#include <gmock/gmock.h>

namespace kelm {
namespace {

namespace json = boost::json;

// The dump holds what decides the player's strength, and nothing of the rival, the supporter or the flags.
TEST(ProduceLiveSceneDataTest, DumpsTheLiveAndEmptyListsAsEmptyArrays) {
    const ProduceLiveSceneData data{.m_liveId = 7,
                                    .m_musicId = 3,
                                    .m_stageId = 2,
                                    .m_liveSettingId = 9,
                                    .m_condition = 420,
                                    .m_continueCount = 2,
                                    .m_liveControlType = LiveControlType::MANUAL,
                                    .m_canRetire = false,
                                    .m_isForcedWin = true};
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

} // namespace
} // namespace kelm
