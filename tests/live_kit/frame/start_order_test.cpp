#include "core/kelm_utils.h"
#include "live_kit/frame/live_scene_base.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

/// Reaches the frame's start order without scenes to start.
struct Frame : LiveSceneBase {
    using LiveSceneBase::FrameRules;
    using LiveSceneBase::PlayStart;
};

/// The steps of a start, in the order of their calls, each with whether the live's frame rate was on by then;
/// a bar where the room is told and the start waits until the room starts the live.
string StepsOfTheStart(const Frame::FrameRules& rules) {
    constexpr int MENU_RATE = 1; // no live runs at this rate
    KelmUtils::SetTargetFrameRate(MENU_RATE);
    string calls;
    const auto note = [&calls](const char* step) {
        calls += string(calls.empty() ? "" : " ") + step +
                 (KelmUtils::TargetFrameRate() != MENU_RATE ? "(live)" : "");
    };
    const auto record = [&](const char* step) -> Step {
        return [&note, step](Action<> next) {
            note(step);
            next();
        };
    };
    Action<> onStarted;
    bool isEnded = false;
    Frame::PlayStart(rules,
                     {.loadResources = record("pictures"),
                      .tapEffectOff = record("touch-off"),
                      .sendLoadComplete =
                          [&](Action<> next) {
                              note("send");
                              onStarted = next;
                          },
                      .startOpening = record("opening"),
                      .startLive = record("song"),
                      .onPerformed = record("performed")},
                     "TestLiveScene", [&] { isEnded = true; });
    if (onStarted) {
        EXPECT_FALSE(isEnded) << "nothing starts before the room";
        calls += " |";
        onStarted();
    }
    EXPECT_TRUE(isEnded);
    return calls;
}

TEST(LiveStartOrder, EachKindStartsInItsOwnOrder) {
    const struct {
        const char* kind;
        Frame::FrameRules rules;
        const char* calls;
    } cases[] = {
        {"free and produce", {}, "pictures touch-off opening(live) song(live) performed(live)"},
        {"tutorial",
         {.isTapEffectOffFirst = true},
         "touch-off pictures opening(live) song(live) performed(live)"},
        {"lives of a room",
         {.isLoadedByKind = true, .isStartedByRoom = true},
         "pictures send(live) | touch-off(live) opening(live) song(live) performed(live)"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepsOfTheStart(c.rules), c.calls) << c.kind;
}

} // namespace
} // namespace kelm
