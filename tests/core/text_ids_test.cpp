#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The texts are found by name, but an id is a number wherever it is written down: each keeps its own, past
// the ids that are left out before it.
TEST(TextIds, EachKeepsItsOwnNumber) {
    struct Id {
        int number;
        const char* name;
    };
    const Id systemIds[] = {
        {1, "HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE"},
        {32, "COMMON_BLUE"},
        {55, "PRESENT_BOX_CHARA_COSTUME"},
        {143, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {289, "BATTLE_LIVE_LEAVE_NOTIFY"},
        {311, "IDOL_SPHERE_NOT_RELEASED_PREVIOUS_PANEL"},
        {325, "IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE"},
        {326, "IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE_COMMON"},
        {493, "LESSON_AUTO_SETTING_BALANCE"},
        {530, "LOCAL_NOTIFICATION_STAMINA_MAX_TITLE"},
        {582, "TEN_IDOL_CARD_SELECT_WARNING_MAX"},
    };
    for (const auto& [number, name] : systemIds)
        EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(number)), string_view(name)) << number;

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
