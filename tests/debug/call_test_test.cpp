#include <gtest/gtest.h>

#include "debug/call_test/music_type.h"

namespace kelm::test_call {
namespace {

TEST(CallTestSongs, EachMusicTypeNamesItsSongAndAnyOtherValueTheFirst) {
    using enum BgmType;
    const std::tuple<MusicType, BgmType> cases[] = {
        {MusicType::MUSIC_01, LIVE_UNIT_A_M0001}, {MusicType::MUSIC_03, LIVE_UNIT_A_M0005},
        {MusicType::MUSIC_09, LIVE_UNIT_C_M0006}, {MusicType::MUSIC_16, LIVE_ALL_M0001},
        {MusicType::MUSIC_17, LIVE_ALL_M0002},    {static_cast<MusicType>(17), LIVE_UNIT_A_M0001},
    };
    for (const auto& [type, song] : cases) EXPECT_EQ(MusicTypeExt::ToBgmType(type), song) << int(type);
}

} // namespace
} // namespace kelm::test_call
