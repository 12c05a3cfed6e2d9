/*
 * Pins the numbers behind a selection of text ids, so that a change to the enum which shifts one
 * of them fails here instead of going unnoticed.
 */
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(SystemTextId, KeepsItsNumbersAcrossTheGapsOfTheRowsThatTheGameNeverShows) {
    using enum SYSTEM_TEXT_ID;
    // Neighbouring rows such as 163, 164 and 165 fix the order inside a block, while distant ones
    // such as 211 and 273 fix how many ids lie between them.
    const std::pair<SYSTEM_TEXT_ID, int> ids[] = {
        {None, 0},
        {COMMON_PERCENT, 19},
        {COMMON_SLASH, 26},
        {COMMON_BLUE, 32},
        {COMMON_CHARA_IMAGE_PATH_FORMAT, 39},
        {PRESENT_BOX_CHARA_COSTUME, 55},
        {WEB_VIEW_NEWS_TITLE, 71},
        {WEB_VIEW_COPYRIGHT_TITLE, 90},
        {WEB_VIEW_EVENT_LIST_DIR, 96},
        {FRIEND_LAST_LOGIN_OVER_30_DAY, 143},
        {FRIEND_LAST_LOGIN_OVER_0_MIN, 148},
        {LIVE_SETUP_ACTIVE_MASTER_SKILL_EMPTY, 159},
        {LIVE_SETUP_REHEARSAL_INFO, 160},
        {LIVE_SETUP_SAVE_LIVE_SETTING_COMPLETE_MESSAGE, 163},
        {LIVE_SETUP_CHANGE_ITEM_COMPLETE_MESSAGE, 164},
        {LIVE_SETUP_REMOVE_ITEM_COMPLETE_MESSAGE, 165},
        {LIVE_SETTING_GRAPHIC_FAST_DETAIL, 168},
        {TRAINING_RESULT_CHANCE_RANK, 198},
        {IDOL_DETAIL_HEIGHT_UNIT, 211},
        {FREE_LIVE_SETUP_UI_SETTING_COMPLETE_MESSAGE, 273},
        {PRODUCE_MAIN_STORY_INFO, 280},
        {BATTLE_LIVE_LEAVE_NOTIFY, 289},
        {MAIN_STORY_STORY_FORMAT, 462},
        {LESSON_AUTO_SETTING_BALANCE, 493},
        {LOCAL_NOTIFICATION_EXPEDITION_COMPLETE_MESSAGE, 533},
        {TEN_IDOL_LIVE_SETUP_STAGE_WARNING, 579},
        {TEN_IDOL_CARD_SELECT_WARNING_MAX, 582},
    };
    // EXPECT_EQ does not stop the loop, so one shift reports the sampled members it moved, by
    // name.
    for (const auto& [id, number] : ids) EXPECT_EQ(static_cast<int>(id), number) << EnumName(id);
}

} // namespace
} // namespace kelm
