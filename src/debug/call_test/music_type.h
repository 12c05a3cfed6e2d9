#pragma once

#include "base/enum.h"
#include "core/enums/bgm_type.h"

/// The songs that the call test can play, and the two ends of a call.
namespace kelm::test_call {

KELM_ENUM(MusicType, MUSIC_01, MUSIC_02, MUSIC_03, MUSIC_04, MUSIC_05, MUSIC_06, MUSIC_07, MUSIC_08, MUSIC_09,
          MUSIC_10, MUSIC_11, MUSIC_12, MUSIC_13, MUSIC_14, MUSIC_15, MUSIC_16, MUSIC_17);

namespace MusicTypeExt {
/// The first song for a value that is no member.
inline BgmType ToBgmType(MusicType type) {
    using enum BgmType;
    static constexpr BgmType songs[] = {
        LIVE_UNIT_A_M0001, LIVE_UNIT_A_M0002, LIVE_UNIT_A_M0005, LIVE_UNIT_B_M0001, LIVE_UNIT_B_M0003,
        LIVE_UNIT_B_M0004, LIVE_UNIT_C_M0001, LIVE_UNIT_C_M0004, LIVE_UNIT_C_M0006, LIVE_UNIT_D_M0001,
        LIVE_UNIT_D_M0003, LIVE_UNIT_D_M0005, LIVE_UNIT_E_M0001, LIVE_UNIT_E_M0003, LIVE_UNIT_E_M0006,
        LIVE_ALL_M0001,    LIVE_ALL_M0002};
    const auto index = static_cast<size_t>(type);
    return index < std::size(songs) ? songs[index] : LIVE_UNIT_A_M0001;
}
} // namespace MusicTypeExt

KELM_ENUM(TimingState, START, END);

namespace TimingStateExt {
inline bool IsStart(TimingState state) {
    return state == TimingState::START;
}
inline bool IsEnd(TimingState state) {
    return state == TimingState::END;
}
} // namespace TimingStateExt

} // namespace kelm::test_call
