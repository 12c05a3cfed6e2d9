#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The texts are found by name, and each id keeps its own number past the ids that are left out before it.
TEST(TextIds, EachKeepsItsOwnNumber) {
    struct Id {
        int number;
        const char* name;
    };
    const Id systemIds[] = {
        {0, "None"},
        {1, "HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE"},
        {19, "COMMON_PERCENT"},
        {26, "COMMON_SLASH"},
        {31, "COMMON_AFTER"},
        {32, "COMMON_BLUE"},
        {42, "COMMON_SELECT_LIMIT_MESSAGE"},
        {55, "PRESENT_BOX_CHARA_COSTUME"},
        {96, "WEB_VIEW_EVENT_LIST_DIR"},
        {143, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {266, "COURSE_RESULT_DEAR_MAX_INFO"},
        {540, "CARD_LIST_ALL_UNIT"},
        {565, "CAMPUS_RECEIVE_RESULT_INFO"},
        {578, "VR_SCENE_PAUSE_RESUME"},
        {582, "TEN_IDOL_CARD_SELECT_WARNING_MAX"},
    };
    for (const auto& [number, name] : systemIds)
        EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(number)), string_view(name)) << number;
    EXPECT_EQ(SYSTEM_TEXT_ID_Extensions::ToUpper(static_cast<SYSTEM_TEXT_ID>(289)),
              "BATTLE_LIVE_LEAVE_NOTIFY ");

    const Id dialogIds[] = {
        {1, "HOME_STAMINA_RECOVERY"},
        {37, "LIVE_SETUP_LIVE_START"},
        {85, "PRODUCE_CARD_LIMIT"},
        {90, "IDOL_SPHERE_RELEASE_CHECK"},
        {91, "IDOL_SPHERE_RELEASE_CHECK_POSITION_LEVEL_MAX"},
        {120, "ENDING_EXIT_CHECK"},
        {133, "TEN_IDOL_LIVE_SETUP_START_WARNING"},
    };
    for (const auto& [number, name] : dialogIds)
        EXPECT_EQ(EnumName(static_cast<DIALOG_TEXT_ID>(number)), string_view(name)) << number;
}

} // namespace
} // namespace kelm
