/*
 * Walks music type values from 0 and compares the name of the song that MusicTypeExt::ToBgmType
 * picks for each.
 */
#include <gtest/gtest.h>

#include "debug/call_test/music_type.h"

namespace kelm::test_call {
namespace {

TEST(CallTestSongs, EachMusicTypeNamesItsSongAndAnyOtherValueTheFirst) {
    // The index is the music type's value: 3 gives LIVE_UNIT_B_M0001. The last entry, at 17, is
    // past the seventeen types and so expects the first song again.
    const string_view songs[] = {"LIVE_UNIT_A_M0001", "LIVE_UNIT_A_M0002", "LIVE_UNIT_A_M0005",
                                 "LIVE_UNIT_B_M0001", "LIVE_UNIT_B_M0003", "LIVE_UNIT_B_M0004",
                                 "LIVE_UNIT_C_M0001", "LIVE_UNIT_C_M0004", "LIVE_UNIT_C_M0006",
                                 "LIVE_UNIT_D_M0001", "LIVE_UNIT_D_M0003", "LIVE_UNIT_D_M0005",
                                 "LIVE_UNIT_E_M0001", "LIVE_UNIT_E_M0003", "LIVE_UNIT_E_M0006",
                                 "LIVE_ALL_M0001",    "LIVE_ALL_M0002",    "LIVE_UNIT_A_M0001"};
    for (int type = 0; type < std::ssize(songs); ++type)
        EXPECT_EQ(EnumName(MusicTypeExt::ToBgmType(static_cast<MusicType>(type))), songs[type]) << type;
}

} // namespace
} // namespace kelm::test_call
