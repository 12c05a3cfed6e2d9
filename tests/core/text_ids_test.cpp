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
        {0, "None"},
        {1, "HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE"},
        {19, "COMMON_PERCENT"},
        {26, "COMMON_SLASH"},
        {32, "COMMON_BLUE"},
        {39, "COMMON_CHARA_IMAGE_PATH_FORMAT"},
        {55, "PRESENT_BOX_CHARA_COSTUME"},
        {71, "WEB_VIEW_NEWS_TITLE"},
        {90, "WEB_VIEW_COPYRIGHT_TITLE"},
        {96, "WEB_VIEW_EVENT_LIST_DIR"},
        {143, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {148, "FRIEND_LAST_LOGIN_OVER_0_MIN"},
        {159, "LIVE_SETUP_ACTIVE_MASTER_SKILL_EMPTY"},
        {160, "LIVE_SETUP_REHEARSAL_INFO"},
        {163, "LIVE_SETUP_SAVE_LIVE_SETTING_COMPLETE_MESSAGE"},
        {164, "LIVE_SETUP_CHANGE_ITEM_COMPLETE_MESSAGE"},
        {165, "LIVE_SETUP_REMOVE_ITEM_COMPLETE_MESSAGE"},
        {168, "LIVE_SETTING_GRAPHIC_FAST_DETAIL"},
        {198, "TRAINING_RESULT_CHANCE_RANK"},
        {211, "IDOL_DETAIL_HEIGHT_UNIT"},
        {273, "FREE_LIVE_SETUP_UI_SETTING_COMPLETE_MESSAGE"},
        {280, "PRODUCE_MAIN_STORY_INFO"},
        {289, "BATTLE_LIVE_LEAVE_NOTIFY"},
        {311, "IDOL_SPHERE_NOT_RELEASED_PREVIOUS_PANEL"},
        {325, "IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE"},
        {326, "IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE_COMMON"},
        {462, "MAIN_STORY_STORY_FORMAT"},
        {493, "LESSON_AUTO_SETTING_BALANCE"},
        {530, "LOCAL_NOTIFICATION_STAMINA_MAX_TITLE"},
        {533, "LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_MESSAGE"},
        {579, "TEN_IDOL_LIVE_SETUP_STAGE_WARNING"},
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
