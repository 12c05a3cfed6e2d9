/*
 * Lays out small groups of sliding widgets, plays them in and out over stepped time, and checks
 * where the widgets stand, which callbacks have come and whether taps are locked. `Show` builds a
 * layout, the group is fetched from it by name, and `Note` leaves its label among the heard ones
 * when it is called; `TakeHeard` hands these over and empties the record, so every check sees what
 * came since the last. `SlideUIBase::IsPlaying` is static, so the tap lock it reports is shared by
 * all groups rather than kept by one.
 */
#include "core/settings/saved_settings.h"
#include "support/held_settings.h"
#include "ui/kit_test.h"
#include "ui/slides/slide_ui.h"

namespace kelm {

/// A group that keeps every hook of the base.
class PlainSlideUI : public SlideUIBase {};
KELM_COMPONENT(PlainSlideUI)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SlideTest : public KitTest {
protected:
    // The slides are laid out without a position of their own, so 0 is where they rest and any
    // other value is the offset that the slide gave them.
    float X(const char* name) const { return Get<Transform>(name)->GetLocalPositionX(); }
    Vec2 Where(const char* name) const { return Vec2(Get<Transform>(name)->LocalPosition()); }
};

/// Three widgets of the default timing: 0.06 s apart coming in, all at once going out.
string Menu(bool isIgnoreInterval) {
    // fmt writes a bool as `true` or `false`, so the argument goes straight into the attribute.
    return fmt::format(R"(<SimpleMenuSlideUI name="menu" objectList="*" isIgnoreInterval="{}">
        <Slide name="a"/><Slide name="b"/><Slide name="c"/></SimpleMenuSlideUI>)",
                       isIgnoreInterval);
}

/// A menu group of each kind, with its offset on the way in and on the way out (the default timing leaves on
/// the other side).
struct MenuCase {
    const char* layout;
    Vec2 in;
    Vec2 out;
};

// The first group names no distance and so shows the default of 1100 with no y; the second sets
// both, and both change sign on the way out: 800, 50 becomes -800, -50.
const MenuCase MENUS[] = {
    {R"(<SimpleMenuSlideUI name="menu" objectList="*"><Slide name="a"/></SimpleMenuSlideUI>)",
     {1100, 0},
     {-1100, 0}},
    {R"(<ThreeDMenuSlideUI name="menu" objectList="*" distance="800" distanceY="50"><Slide name="a"/>)"
     R"(</ThreeDMenuSlideUI>)",
     {800, 50},
     {-800, -50}},
};

TEST_F(SlideTest, EachGroupSlidesByItsOwnDistanceAndWaitsOnlyWhenAsked) {
    for (const MenuCase& menuCase : MENUS) {
        for (const bool isDelay : {false, true}) {
            SCOPED_TRACE(fmt::format("{} delay {}", menuCase.layout, isDelay));
            Show(menuCase.layout);
            const Ref<SlideUIBase> menu = Get<SlideUIBase>("menu");
            menu->ReadySlideIn();
            // No frame is stepped before this, so `ReadySlideIn` itself must place the widget.
            EXPECT_EQ(Where("a"), menuCase.in);
            menu->PlaySlideIn(isDelay, Note("in"));
            StepSeconds(0.2f); // within the 0.3 s delay
            // One check serves both cases: with the delay the widget must still be at its offset
            // after 0.2 s, without it it must have left.
            EXPECT_EQ(Where("a") == menuCase.in, isDelay);
            // Brings the total to 1.4 s, enough for the 0.3 s delay and the slide after it.
            StepSeconds(1.2f);
            EXPECT_EQ(Where("a"), Vec2(0));
            EXPECT_THAT(TakeHeard(), ElementsAre("in"));
            menu->PlaySlideOut(Note("out"));
            StepSeconds(1);
            EXPECT_EQ(Where("a"), menuCase.out);
            EXPECT_THAT(TakeHeard(), ElementsAre("out"));
        }
    }
}

TEST_F(SlideTest, SwitchedOffAGroupJumpsAndCallsBackInsideTheCall) {
    // The switch lives in the settings, not in a group, so it holds for every menu shown below
    // until it is set back at the end.
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = true;
    for (const MenuCase& menuCase : MENUS) {
        SCOPED_TRACE(menuCase.layout);
        Show(menuCase.layout);
        const Ref<SlideUIBase> menu = Get<SlideUIBase>("menu");
        menu->ReadySlideIn();
        menu->PlaySlideIn(true, Note("in"));
        // Nothing is stepped between the play and this check, and a delay was asked for: the
        // callback has to come inside the call, with the delay skipped too.
        EXPECT_THAT(TakeHeard(), ElementsAre("in"));
        EXPECT_EQ(Where("a"), Vec2(0));
        menu->PlaySlideOut(Note("out"));
        EXPECT_FALSE(SlideUIBase::IsPlaying());
        EXPECT_THAT(TakeHeard(), ElementsAre("out"));
        EXPECT_EQ(Where("a"), menuCase.out);
    }
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
}

TEST_F(SlideTest, AnEmptyPlaceKeepsTheStaggerAndOnlyTheInStaggerCanBeIgnored) {
    struct Case {
        bool isIgnoreInterval;
        float cStartsAt;
    };
    // c is the third place, so it starts after two intervals of 0.06 s, 0.12 s in all. Were the
    // gap left by b closed up, it would start at 0.06 s and fail the check made at 0.10 s.
    for (const Case& each : {Case{false, 0.12f}, Case{true, 0}}) {
        Show(Menu(each.isIgnoreInterval));
        const Ref<SimpleMenuSlideUI> menu = Get<SimpleMenuSlideUI>("menu");
        // Without its default position b has nothing to slide back to and becomes the empty place;
        // it is removed at once so that it is gone before the slide-in begins.
        Get<Transform>("b")->GetComponent<UIDefaultPosition>()->DestroyComponentImmediate();
        menu->PlaySlideIn();
        StepSeconds(each.cStartsAt - 0.02f);
        if (each.cStartsAt > 0) {
            EXPECT_EQ(X("c"), 1100);
        }
        StepSeconds(0.04f);
        EXPECT_LT(X("c"), 1100) << each.isIgnoreInterval;
        StepSeconds(1);
        EXPECT_EQ(X("c"), 0);

        // Out, all three leave together in any case.
        menu->PlaySlideOut();
        StepSeconds(0.02f);
        EXPECT_LT(X("a"), 0);
        // Equal places while still moving mean that both started in the same moment, even where
        // the way in was staggered.
        EXPECT_EQ(X("a"), X("c"));
    }
}

TEST_F(SlideTest, ASlideOutLeavesFromRestAndOnlyItLocksTaps) {
    // With the engine's time stopped the slides must still move, which shows that they do not
    // follow the time scale.
    Time::SetTimeScale(0);
    Show(Menu(false));
    const Ref<SimpleMenuSlideUI> menu = Get<SimpleMenuSlideUI>("menu");
    menu->PlaySlideIn(false, Note("in"));
    StepSeconds(0.1f);
    EXPECT_FALSE(SlideUIBase::IsPlaying());
    menu->PlaySlideOut(Note("out"));
    EXPECT_TRUE(SlideUIBase::IsPlaying());
    StepSeconds(0.05f); // c had not started in yet, and leaves from where it rests all the same
    // At its offset c stood at 1100, so a value between -1 and 0 means that it was first put at
    // rest and has only just begun to leave.
    EXPECT_LE(X("c"), 0);
    EXPECT_GT(X("c"), -1);
    StepSeconds(0.3f);
    EXPECT_GT(X("c"), -1100);
    EXPECT_LT(X("c"), 0);
    EXPECT_TRUE(SlideUIBase::IsPlaying());
    StepSeconds(0.4f);
    EXPECT_FALSE(SlideUIBase::IsPlaying());
    EXPECT_EQ(X("c"), -1100);
    // The slide-in was overtaken by the slide-out, so its "in" is never heard.
    EXPECT_THAT(TakeHeard(), ElementsAre("out"));
}

// A slide-out cut short by another operation never calls back, so the operation itself must unlock the taps.
TEST_F(SlideTest, ASlideOutCutShortUnlocksTaps) {
    const std::function<void(SlideUIBase&)> cuts[] = {
        [](SlideUIBase& menu) { menu.CompleteSlideOut(); },
        [](SlideUIBase& menu) { menu.CompleteSlideIn(); },
        [](SlideUIBase& menu) { menu.ReadySlideIn(); },
        [](SlideUIBase& menu) { menu.PlaySlideIn(); },
    };
    for (const auto& cut : cuts) {
        Show(Menu(false));
        const Ref<SimpleMenuSlideUI> menu = Get<SimpleMenuSlideUI>("menu");
        menu->PlaySlideOut(Note("out"));
        StepSeconds(0.1f);
        cut(*menu);
        EXPECT_FALSE(SlideUIBase::IsPlaying());
        // Long enough for the slide-out to have ended had it still been running, so that a late
        // callback would show in the check after the loop.
        StepSeconds(1);
    }
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(SlideTest, OnlyThoseWhoWaitDuringTheSlideInAreCalledAndOnlyWhenItEnds) {
    Show(Menu(false));
    const Ref<SimpleMenuSlideUI> menu = Get<SimpleMenuSlideUI>("menu");
    menu->WaitCompleteSlideIn(Note("before"));
    menu->PlaySlideIn(false, Note("in"));
    menu->WaitCompleteSlideIn(Note("during"));
    StepSeconds(1);
    menu->WaitCompleteSlideIn(Note("after"));
    // "before" was asked for ahead of the play and is not heard. "after" is, though no time passes
    // once it is asked for: with the slide-in over, the call comes at once.
    EXPECT_THAT(TakeHeard(), ElementsAre("in", "during", "after"));

    menu->PlaySlideIn(false, Note("cut"));
    menu->WaitCompleteSlideIn(Note("cut waiter"));
    // Ends the slide-in at its resting place and calls only its own callback; both the one given
    // to the play and the waiter are dropped.
    menu->CompleteSlideIn(Note("completed"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("completed"));
    EXPECT_EQ(X("a"), 0);
}

// Only the base's slide-in and slide-out call back by themselves; whoever waits on the base's slide-in waits
// for good.
TEST_F(SlideTest, TheBaseGroupCallsBackAtOnceButNeverToThoseWhoWait) {
    Show(R"(<Object name="plain" with="PlainSlideUI"/>)");
    const Ref<SlideUIBase> plain = Get<SlideUIBase>("plain");
    plain->PlaySlideIn(false, Note("in"));
    plain->WaitCompleteSlideIn(Note("waiter"));
    plain->PlaySlideOut(Note("out"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("in", "out"));
    EXPECT_FALSE(SlideUIBase::IsPlaying());
}

} // namespace
} // namespace kelm
