#include "core/enums/dialog_text_id.h"
#include "core/enums/system_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// The texts are found by name. The system texts count up from None in the order of their list; a dialog text
// keeps its own number past the ids that are left out before it.
TEST(TextIds, EachKeepsItsOwnNumber) {
    struct Id {
        int number;
        const char* name;
    };
    const Id systemIds[] = {
        {0, "None"},
        {1, "HOME_STAMINA_RECOVERY_COMPLETE_MESSAGE"},
        {19, "COMMON_PERCENT"},
        {31, "COMMON_BLUE"},
        {120, "FRIEND_LAST_LOGIN_OVER_30_DAY"},
        {546, "TEN_IDOL_LIVE_SETUP_STAGE_WARNING"},
        {549, "TEN_IDOL_CARD_SELECT_WARNING_MAX"},
    };
    for (const auto& [number, name] : systemIds)
        EXPECT_EQ(EnumName(static_cast<SYSTEM_TEXT_ID>(number)), string_view(name)) << number;
    EXPECT_EQ(EnumUtils<SYSTEM_TEXT_ID>::GetLength(), 550) << "the list ends with the last id above";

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
