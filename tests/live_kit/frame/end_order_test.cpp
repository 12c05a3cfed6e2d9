#include "core/kelm_utils.h"
#include "live_kit/frame/live_scene_base.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

/// Reaches the frame's end order without a live to end.
struct Frame : LiveSceneBase {
    using LiveSceneBase::EndOrder;
    using LiveSceneBase::FinishEnd;
};
using enum Frame::EndOrder;

/// Who was called, in order, each with whether the menu's frame rate and screen sleep were back by then, and
/// where the cleanup flag ended.
string CallsAfterTheEnd(Frame::EndOrder order) {
    constexpr int LIVE_RATE = 1; // no menu runs at this rate
    KelmUtils::SetTargetFrameRate(LIVE_RATE);
    KelmUtils::SleepTimeoutToLive();
    string calls;
    const auto record = [&](const char* who) {
        return [&calls, who] {
            const bool isMenu = KelmUtils::TargetFrameRate() != LIVE_RATE;
            EXPECT_EQ(KelmUtils::IsScreenSleepAllowed(), isMenu) << "the rate and the sleep go back together";
            calls += string(calls.empty() ? "" : " ") + who + (isMenu ? "(menu)" : "(live)");
        };
    };
    Frame::FinishEnd(order, record("caller"), record("next"), [&calls] {
        EXPECT_FALSE(Frame::IsDuringCleanup()) << "the kind's flag ends with the frame's";
        calls += " cleaned";
    });
    EXPECT_NE(KelmUtils::TargetFrameRate(), LIVE_RATE);
    return calls;
}

TEST(LiveEndOrder, EachKindHandsOverInItsOwnOrder) {
    const struct {
        Frame::EndOrder order;
        const char* calls;
    } cases[] = {
        {CALLER_MENU_NEXT, "caller(live) next(menu) cleaned"}, // the free live
        {CALLER_NEXT_MENU, "caller(live) next(live) cleaned"}, // the produce live and the free battle
        {NEXT_MENU_CALLER, "next(live) cleaned caller(menu)"}, // the lives of a room
    };
    for (const auto& [order, calls] : cases) EXPECT_EQ(CallsAfterTheEnd(order), calls);
}

} // namespace
} // namespace kelm
