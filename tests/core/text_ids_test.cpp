#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The texts are found by name; the ids are numbered from 0 in the order listed, without gaps.
TEST(TextIds, AreNumberedInOrderWithoutGaps) {
    struct Id {
        int number;
        const char* name;
    };
    const Id systemIds[] = {
        {0, "None"},
        {1, "HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE"},
        {19, "COMMON_PERCENT"},
        {26, "COMMON_SLASH"},
        {30, "COMMON_AFTER"},
        {31, "COMMON_BLUE"},
        {40, "COMMON_SELECT_LIMIT_MESSAGE"},
        {53, "PRESENT_BOX_CHARA_COSTUME"},
        {94, "WEB_VIEW_EVENT_LIST_DIR"},
        {120, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {243, "COURSE_RESULT_DEAR_MAX_INFO"},
        {517, "CARD_LIST_ALL_UNIT"},
        {542, "CAMPUS_RECEIVE_RESULT_INFO"},
        {545, "VR_SCENE_PAUSE_RESUME"},
        {549, "TEN_IDOL_CARD_SELECT_WARNING_MAX"},
    };
    for (const auto& [number, name] : systemIds)
        EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(number)), string_view(name)) << number;
    EXPECT_EQ(SYSTEM_TEXT_ID_Extensions::ToUpper(static_cast<SYSTEM_TEXT_ID>(266)),
              "BATTLE_LIVE_LEAVE_NOTIFY ");

    const Id dialogIds[] = {
        {0, "None"},
        {1, "HOME_STAMINA_RECOVERY"},
        {30, "FRIEND_REQUEST"},
        {31, "LIVE_SETUP_LIVE_START"},
        {79, "PRODUCE_CARD_LIMIT"},
        {84, "IDOL_SPHERE_RELEASE_CHECK"},
        {85, "IDOL_SPHERE_RELEASE_CHECK_POSITION_LEVEL_MAX"},
        {114, "ENDING_EXIT_CHECK"},
        {125, "TEN_IDOL_LIVE_SETUP_START_WARNING"},
        {126, "COOP_ROOM_CREATE_LACK_STAMINA_MAX"},
    };
    for (const auto& [number, name] : dialogIds)
        EXPECT_EQ(EnumName(static_cast<DIALOG_TEXT_ID>(number)), string_view(name)) << number;
    EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(550)), "");
    EXPECT_EQ(EnumName(static_cast<DIALOG_TEXT_ID>(127)), "");
}

} // namespace
} // namespace kelm
