/*
 * Reads the two text id enums backwards, from number to name: a sampled number is cast to the enum
 * and its name compared with the expected one. The samples are spread over the whole range, so a
 * member added, removed or moved between two of them shows at the next sample after it.
 */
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
        {19, "COMMON_PERCENT"},
        {26, "COMMON_SLASH"},
        {32, "COMMON_BLUE"},
        {39, "COMMON_CHARA_IMAGE_PATH_FORMAT"},
        {55, "PRESENT_BOX_CHARA_COSTUME"},
        {71, "WEB_VIEW_NEWS_TITLE"},
        {90, "WEB_VIEW_COPYRIGHT_TITLE"},
        {96, "WEB_VIEW_EVENT_LIST_DIR"},
        {143, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {168, "LIVE_SETTING_GRAPHIC_FAST_DETAIL"},
        {198, "TRAINING_RESULT_CHANCE_RANK"},
        {214, "IDOL_DETAIL_FANNUMBER_UNIT"},
        {273, "FREE_LIVE_SETUP_UI_SETTING_COMPLETE_MESSAGE"},
        {285, "LIVE_SKIP_NOTE_OF_CAUTION"},
        {466, "MAIN_STORY_CHAPTER_FORMAT"},
        {529, "CHARA_STORY_LOCK_MESSAGE"},
        {532, "LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_TITME"},
        {579, "TEN_IDOL_LIVE_SETUP_STAGE_WARNING"},
        {582, "TEN_IDOL_CARD_SELECT_WARNING_MAX"},
    };
    for (const auto& [number, name] : systemIds)
        EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(number)), string_view(name)) << number;
    // The expected text ends in a space, which an enumerator's own name cannot contain, so ToUpper
    // does not simply hand back that name and the space has to stay in the comparison.
    EXPECT_EQ(SYSTEM_TEXT_ID_Extensions::ToUpper(static_cast<SYSTEM_TEXT_ID>(289)),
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
    // 582 and 126 are the last ids, so these are the first numbers past the end; a member appended
    // to either enum has to move its line.
    EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(583)), "");
    EXPECT_EQ(EnumName(static_cast<DIALOG_TEXT_ID>(127)), "");
}

} // namespace
} // namespace kelm
