/*
 * Checks the interface effects, the card and animation players, the particle holders and the text
 * helpers by running them in a small scene. A test lays out markup with `Show`, fetches components
 * by their layout name, starts something, steps simulated frames of 1/60 s and compares positions,
 * alphas, counts or texts. Callbacks made by `Note` append their word to `m_heard`, so one list
 * proves both that a callback ran and in what order; `TakeHeard` hands that list over and empties
 * it. The shared loops run from static `Play` calls, whose progress is common to the widgets that
 * show it, while the other effects are started on one component. Time scale, constants and the
 * registered tap effect are global, so the order of the calls within a test matters.
 */
#include "core/game_id.h"
#include "platform/render/graphics.h"
#include "platform/render/particle_system.h"
#include "platform/render/window.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text_input.h"
#include "support/consts.h"
#include "ui/cards/card_presentation.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/awake_effect.h"
#include "ui/effects/loop_effects.h"
#include "ui/effects/motion_effects.h"
#include "ui/effects/particle_ui.h"
#include "ui/effects/tap_effect.h"
#include "ui/images/loaded_image.h"
#include "ui/kit_test.h"
#include "ui/text/game_id_input.h"
#include "ui/text/input_custom.h"
#include "ui/text/input_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/cards/card_data.h"

namespace kelm {

// Stands in for a card animation that takes no time: the completion callback runs inside `Play`
// itself, and the middle callback is never called. Code under test must therefore cope with a
// completion that arrives before `Play` has returned.
class InstantCardAnime : public Component, public ICardAnimePlayer {
    void Ready() override {}
    void Play(const Ptr<CardData>&, Action<>, Action<> onCompleted) override { onCompleted(); }
};
// Registration lets the layout markup create the component by its name, as the awakening test
// does.
KELM_COMPONENT(InstantCardAnime)

namespace {

using testing::ElementsAre;
using EffectTest = KitTest;

// The player counts as loading from its start until the card is shown, and no longer while it animates.
TEST_F(EffectTest, ACardAnimeLoadsOnlyUntilItsCardIsShown) {
    Show(R"(<CardAnime/>)");
    const Ref<CardAnimePlayer> player = Get<CardAnimePlayer>("cardAnimePlayer");
    EXPECT_FALSE(CardAnimePlayer::IsLoading());
    bool isLoaded = false, isDone = false;
    std::vector<bool> loadingWhen;
    player->Play(
        New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 103, .level = 1}),
        [&] {
            isLoaded = true;
            loadingWhen.push_back(CardAnimePlayer::IsLoading());
        },
        [&] { isDone = true; });
    // Taken right after `Play` returns, so that it comes before the reading made in the load
    // callback; the checks by index below rely on that order.
    loadingWhen.push_back(CardAnimePlayer::IsLoading());
    // The bound of 600 frames, 10 s, turns an animation that never ends into a failed check
    // instead of a test that hangs.
    for (int frame = 0; frame < 600 && !isDone; ++frame) {
        StepFrames(1);
        // The frame in which the animation ends is left out, so the last entry is a reading made
        // while it was still running.
        if (isLoaded && !isDone) loadingWhen.push_back(CardAnimePlayer::IsLoading());
    }
    ASSERT_TRUE(isDone);
    EXPECT_FALSE(CardAnimePlayer::IsLoading());
    // Guards the indexing below. Three entries mean the start, the load callback and at least one
    // frame of the loop.
    ASSERT_GE(loadingWhen.size(), 3u);
    EXPECT_TRUE(loadingWhen[0]) << "as it begins";
    EXPECT_TRUE(loadingWhen[1]) << "when the image has loaded, before it is shown";
    EXPECT_FALSE(loadingWhen.back()) << "while it animates";
}

TEST_F(EffectTest, LoopsAreInStepWheneverTheyBeganAndStartOnce) {
    // Started before any widget exists: the loop's progress does not depend on something being
    // there to show it.
    UILoopAlpha::Play();
    Show(
        R"(<Widget name="early" with="UILoopAlpha"/><Widget name="late" active="false" with="UILoopAlpha"/>)");
    StepSeconds(0.25f);
    // This second call must change nothing. Had it restarted the loop, the alpha 14 frames later
    // would be about 0.73 instead of close to 1.
    UILoopAlpha::Play();
    Get<Widget>("late")->SetActive(true);
    // 15 frames and 14 more make about 0.48 s, just short of the peak at 0.5 s.
    StepFrames(14);
    EXPECT_NEAR(Get<Widget>("late")->Alpha(), 1, 0.02f);
    // An exact comparison is possible because both widgets read one shared value; two separately
    // timed fades could differ by a rounding error.
    EXPECT_EQ(Get<Widget>("early")->Alpha(), Get<Widget>("late")->Alpha());
}

// Every pattern background scrolls by one repeat in 2 s, in step whenever it was made, and keeps the repeats
// that its layout gives.
TEST_F(EffectTest, PatternBackgroundsScrollInStepAndKeepTheirRepeats) {
    UIBackground::Play();
    // The late picture begins at an offset of 0.9, so equal corners below prove that the scroll
    // replaces the laid-out offset and does not add to it. The repeats differ, 3 by 2 against 5 by
    // 4, to show that the size is left alone.
    Show(R"(<Picture name="early" uv="0 0 3 2" with="UIBackground" backUI="."/>
            <Picture name="late" active="false" uv="0.9 0.9 5 4" with="UIBackground" backUI="."/>)");
    StepSeconds(0.7f);
    Get<Picture>("late")->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames();
        // Compared from the first frame after activation on, so a late picture that needed a frame
        // or two to catch up would fail.
        EXPECT_EQ(Get<Picture>("early")->UvRect().Min(), Get<Picture>("late")->UvRect().Min()) << frame;
    }
    StepSeconds(0.25f); // with the three frames of 1/60 s, to 1 s
    const Rect early = Get<Picture>("early")->UvRect(), late = Get<Picture>("late")->UvRect();
    // One second of a two-second scroll is half a repeat.
    EXPECT_NEAR(early.x, 0.5f, 0.02f);
    EXPECT_EQ(early.x, early.y);
    EXPECT_EQ(early.Size(), Vec2(3, 2));
    EXPECT_EQ(late.Size(), Vec2(5, 4));
}

// The three circles turn once in 30 s, 20 s backwards and 20 s from half a turn; angles read back in 0..360.
TEST_F(EffectTest, BackgroundCirclesTurnByTheirOwnSharedFractions) {
    UIBackgroundCircle::Play();
    Show(R"(<UIBackgroundCircle circleUI1="one" circleUI2="two" circleUI3="three">
              <Widget name="one"/><Widget name="two"/><Widget name="three"/></UIBackgroundCircle>)");
    // After 10 s the first has turned 10/30 of 360, which is 120; the second -180, read as 180;
    // the third 180 + 180, read as 0. After 15 s they stand at 180, at -270 read as 90, and at 180
    // + 270 read as 90.
    const struct { float seconds, one, two, three; } cases[] = {{10, 120, 180, 0}, {15, 180, 90, 90}};
    const auto turnedBy = [this](string_view name, float expected) {
        // Gives the signed difference in -180..180, so that 359.9 counts as close to 0: 359.9 - 0
        // + 540 is 899.9, the remainder is 179.9, and less 180 that is -0.1. Adding 540 rather
        // than 180 keeps the dividend positive, as `std::fmod` takes the sign of its dividend.
        const float off = std::fmod(Get<Widget>(name)->GetLocalEulerAngles().z - expected + 540, 360.f) - 180;
        return std::abs(off) < 0.5f;
    };
    float now = 0;
    for (const auto& c : cases) {
        // The cases hold times since the start, so only the difference is stepped: 10 s, then 5 s
        // more.
        StepSeconds(c.seconds - now);
        now = c.seconds;
        EXPECT_TRUE(turnedBy("one", c.one))
            << c.seconds << " " << Get<Widget>("one")->GetLocalEulerAngles().z;
        EXPECT_TRUE(turnedBy("two", c.two))
            << c.seconds << " " << Get<Widget>("two")->GetLocalEulerAngles().z;
        EXPECT_TRUE(turnedBy("three", c.three))
            << c.seconds << " " << Get<Widget>("three")->GetLocalEulerAngles().z;
    }
}

TEST_F(EffectTest, EachSharedLoopRunsItsOwnRangeEaseAndTime) {
    // Two widgets share the quick fade but start at alpha 0.6 and 1, because that loop takes its
    // range from the widget's own alpha. The movers get a rest position other than zero, so a loop
    // that wrote its offset as the position itself would be noticed.
    Show(R"(<Widget name="alpha" with="UILoopAlpha"/><Widget name="best" with="UILoopAlphaBestPosition"/>
            <Widget name="touch" with="UIScreenTouch"/><Widget name="icon" with="UITapIconAnim"/>
            <Widget name="quick" alpha="0.6" with="UILoopAlphaQuick"/><Widget name="scale" with="UILoopScale"/>
            <Widget name="ripple" with="UILoopScaleQuick"/>
            <Widget name="quickFull" with="UILoopAlphaQuick"/>
            <Widget name="move" x="100" with="UILoopMove" mDirectionType="RightToLeft"/>
            <Widget name="moveRight" pos="10 20" with="UILoopMove" mDirectionType="LeftToRight"/>
            <Widget name="moveUp" pos="10 20" with="UILoopMove" mDirectionType="BottomToTop"/>
            <Widget name="moveDown" pos="10 20" with="UILoopMove" mDirectionType="TopToBottom"/>
            <Widget name="right" x="100" with="UITapArrowAnim"/>
            <Widget name="left" x="100" with="UITapArrowAnim" isRightToLeft="true"/>)");
    // All loops start in the same frame, so a single clock, `now`, serves for each of them.
    for (void (*play)() : {UILoopAlpha::Play, UILoopAlphaBestPosition::Play, UIScreenTouch::Play,
                           UITapIconAnim::Play, UILoopAlphaQuick::Play, UILoopScale::Play,
                           UILoopScaleQuick::Play, UILoopMove::Play, UITapArrowAnim::Play})
        play();
    // The columns follow the order of the checks only loosely: `quickFull` stands beside `quick`
    // here but is checked after the scales. `move` is an expected position, while `arrow` is a
    // distance from the rest position.
    struct Case {
        float seconds;
        float alpha, best, touch, icon, quick, quickFull, scale, ripple, move, arrow;
    };
    // Back and forth: 0.75 s is a quarter of the way back. The swing eases out at each end, and the quick
    // fade of a widget at 0.6 runs from 0.1 to nothing in its first fifth of a second; at 1, from 0.5.
    const Case cases[] = {
        {0.1f, 0.6f, 0.2f, 0.9125f, 0.99f, 0.05f, 0.45f, 1.02f, 1.03f, 100 - (7.5f * 0.6f - 3.75f),
         20 * 0.6f},
        {0.75f, 0.75f, 0.5f, 0.34375f, 0.4375f, 0, 0.125f, 1.05f, 1.225f, 100 - (7.5f * 0.8660254f - 3.75f),
         20 * 0.8660254f},
    };
    float now = 0;
    for (const Case& c : cases) {
        // Steps to the case's time counted from the start, 0.1 s and then 0.65 s more.
        StepSeconds(c.seconds - now);
        now = c.seconds;
        SCOPED_TRACE(c.seconds); // What each frame's update shows was set a frame before.
        EXPECT_NEAR(Get<Widget>("alpha")->Alpha(), c.alpha, 0.04f);
        EXPECT_NEAR(Get<Widget>("best")->Alpha(), c.best, 0.04f);
        EXPECT_NEAR(Get<Widget>("touch")->Alpha(), c.touch, 0.04f);
        EXPECT_NEAR(Get<Widget>("icon")->Alpha(), c.icon, 0.04f);
        // Starting at 0.6 the fade has 0.1 left after taking off 0.5, and it loses 0.5 a second:
        // 0.05 after 0.1 s, and held at 0 from 0.2 s on.
        EXPECT_NEAR(Get<Widget>("quick")->Alpha(), c.quick, 0.04f);
        EXPECT_NEAR(Get<Widget>("scale")->GetLocalScaleX(), c.scale, 0.01f);
        EXPECT_NEAR(Get<Widget>("ripple")->GetLocalScaleY(), c.ripple, 0.03f);
        // At full alpha the same fade starts from 0.5 and lasts the whole second: 0.45 after 0.1 s
        // and 0.125 after 0.75 s.
        EXPECT_NEAR(Get<Widget>("quickFull")->Alpha(), c.quickFull, 0.04f);
        // The swing covers 7.5 units centred on the rest position, eased by sqrt(1 - (1 - p)^2). A
        // progress p of 0.2 gives 0.6, so the offset is 7.5 * 0.6 - 3.75 = 0.75 and the widget
        // stands at 99.25.
        EXPECT_NEAR(Get<Widget>("move")->GetLocalPositionX(), c.move, 0.15f);
        // The same swing along each way, about the rest position (10, 20); the other coordinate stays.
        const float swing = 100 - c.move;
        // `move` runs right to left, so its distance below 100 is the swing with its sign turned.
        // At 0.1 s it is 0.75, which puts the three widgets at x 10.75, y 20.75 and y 19.25.
        for (const auto& [name, x, y] :
             {std::tuple("moveRight", 10 + swing, 20.f), std::tuple("moveUp", 10.f, 20 + swing),
              std::tuple("moveDown", 10.f, 20 - swing)}) {
            EXPECT_NEAR(Get<Widget>(name)->GetLocalPositionX(), x, 0.15f) << name;
            EXPECT_NEAR(Get<Widget>(name)->GetLocalPositionY(), y, 0.15f) << name;
        }
        // The arrow covers 20 units with the same easing, which is steep early on: at 0.1 s a
        // single frame moves it by about 0.9. Hence the wider tolerance.
        EXPECT_NEAR(Get<Widget>("right")->GetLocalPositionX(), 100 + c.arrow, 1.2f);
        EXPECT_NEAR(Get<Widget>("left")->GetLocalPositionX(), 100 - c.arrow, 1.2f);
    }
}

// The slow fade goes through the curve it is handed, over four seconds: a step halfway shows nothing for two
// seconds, then full alpha.
TEST_F(EffectTest, TheSlowFadeFollowsItsCurveOverFourSeconds) {
    // The keys are pairs of time and value, with time as a fraction of the loop. The rise between
    // 0.49 and 0.51 falls between 1.96 s and 2.04 s, well away from both moments checked.
    UILoopAlphaSlow::AnimationCurve = Curve({{0, 0}, {0.49f, 0}, {0.51f, 1}, {1, 1}});
    UILoopAlphaSlow::Play();
    Show(R"(<Widget name="glow" with="UILoopAlphaSlow"/>)");
    StepSeconds(1);
    EXPECT_EQ(Get<Widget>("glow")->Alpha(), 0);
    // Makes 3 s in all, a fraction of 0.75 and so past the step in the curve.
    StepSeconds(2);
    EXPECT_EQ(Get<Widget>("glow")->Alpha(), 1);
}

TEST_F(EffectTest, EverySpinnerTurnsItsBarByTheSharedTurnOnceShown) {
    Show(R"(<Object name="early"><LoadingIcon/></Object><Object name="late"><LoadingIcon/></Object>)");
    UILoadingIcon::Play();
    const auto spinner = [&](const char* name) {
        // The argument includes inactive objects. It is needed because a spinner that is not
        // loading is switched off, and the last lookup in this test happens in that state.
        return Get<Transform>(name)->GetComponentInChildren<UILoadingIcon>(true);
    };
    // Only one spinner is on while the quarter second passes. The other is shown one frame before
    // the check and must still have the same angle, which a turn counted from its own activation
    // would not give.
    spinner("early")->SetIsLoading(true);
    StepSeconds(0.25f);
    spinner("late")->SetIsLoading(true);
    StepFrames();
    for (const char* name : {"early", "late"}) {
        const Ref<Sprite> bar = spinner(name)->GetComponentInChildren<Sprite>(true);
        // The shared turn takes one second, so 0.25 s is 90 degrees. One frame is 6 degrees, which
        // the tolerance of 7 covers.
        EXPECT_NEAR(bar->GetLocalEulerAngleZ(), 90, 7) << name;
    }
    spinner("late")->SetIsLoading(false);
    EXPECT_FALSE(spinner("late")->GetSceneObject()->IsActiveSelf());
}

TEST_F(EffectTest, TheBestPositionLightShowsNoFrameUntilTheFirstHasPassedAndStopsWithTheGame) {
    Show(R"(<Sprite name="light" with="UIBestPositionEffect" spriteUI="."/>)");
    UIBestPositionEffect::Play();
    StepFrames();
    // The running loop leaves the sprite without a name during its first frame of animation.
    EXPECT_EQ(Get<Sprite>("light")->SpriteName(), "");
    // With the frame before, 33 frames make 0.55 s, and 0.55 * 32 is 17.6. The frame counts from 0
    // while the sprite names count from 1, hence the 18 below.
    StepFrames(32); // 0.55 s: frame 17 of 0..31.
    EXPECT_EQ(Get<Sprite>("light")->SpriteName(), "match_cardlight_18");
    // The scale is global, so it has to be set back to 1 before the loop can go on.
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    EXPECT_EQ(Get<Sprite>("light")->SpriteName(), "match_cardlight_18");
    Time::SetTimeScale(1);
    // The last frame of a second is followed by the first, which shows only now.
    List<string> shown;
    // Thirty frames lead from 0.55 s to about 1.05 s, over the end of the loop. A name is stored
    // only when it differs from the one before, so the list holds the order of the sprites and not
    // how long each one showed.
    for (int frame = 0; frame < 30; ++frame, StepFrames())
        if (shown.empty() || shown.back() != Get<Sprite>("light")->SpriteName())
            shown.push_back(Get<Sprite>("light")->SpriteName());
    const auto last = std::ranges::find(shown, "match_cardlight_32");
    ASSERT_NE(last, shown.end());
    // Makes sure that an entry follows, as `last[1]` below reads past the one found.
    ASSERT_NE(last + 1, shown.end());
    EXPECT_EQ(last[1], "match_cardlight_01");
}

TEST_F(EffectTest, ASecondShakeCompletesTheFirstAndEndsWhereThatBegan) {
    Show(R"(<UIRandomShake name="shake" x="5"/>)");
    const Ref<UIRandomShake> shake = Get<UIRandomShake>("shake");
    shake->Play(Note("first"));
    // Leaves the first shake in the middle of its run, away from its rest position, when the
    // second one begins.
    StepFrames(5);
    EXPECT_NE(shake->GetLocalPositionX(), 5);
    shake->Play(Note("second"));
    StepSeconds(1.1f);
    // "first" is heard although that shake was cut short: replacing a shake still runs its
    // callback, so a sequence waiting on it goes on.
    EXPECT_THAT(m_heard, ElementsAre("first", "second"));
    // Ending at exactly 5 shows that the second shake did not take the shaken position for its
    // rest position; otherwise the element would drift a little with each interrupted shake.
    EXPECT_EQ(shake->GetLocalPositionX(), 5);
}

// The shake's offset is turned with the element: the same draws under a parent turned a quarter about z move
// it along the turned axes.
TEST_F(EffectTest, AShakeFollowsTheTurnOfItsElement) {
    Show(R"(<UIRandomShake name="plain"/><Widget rot="90"><UIRandomShake name="turned"/></Widget>)");
    const auto offsetAfterAFrame = [this](string_view name) {
        // The same seed before each shake gives both elements the same random draws, so their
        // offsets differ only by the turn.
        Random::Seed(7);
        // The shake must outlast the single frame stepped below, because once it has ended the
        // offset is back at zero.
        Get<UIRandomShake>(name)->Play(10, 10, {});
        StepFrames();
        const Vec2 offset(Get<UIRandomShake>(name)->GetLocalPosition());
        Get<UIRandomShake>(name)->GetSceneObject()->DestroyImmediate(); // so that it draws no more
        return offset;
    };
    const Vec2 plain = offsetAfterAFrame("plain");
    const Vec2 turned = offsetAfterAFrame("turned");
    // Without this check an element that did not move at all would pass both comparisons below.
    ASSERT_GT(glm::length(plain), 1);
    // A quarter turn takes (x, y) to (-y, x): an offset of (3, 4) becomes (-4, 3).
    EXPECT_NEAR(turned.x, -plain.y, 1e-3f);
    EXPECT_NEAR(turned.y, plain.x, 1e-3f);
}

// A sequence that shakes a widget it may not have goes on either way.
TEST_F(EffectTest, PlayingAnAbsentShakerInEachFormCallsBackAtOnce) {
    const Ref<UIRandomShake> none;
    PlayIfNotNull(none, Note("default"));
    PlayIfNotNull(none, UIRandomShakeData{}, Note("data"));
    PlayIfNotNull(none, 2, 5, Note("values"));
    // No frame has been stepped yet, so the three callbacks ran inside the calls themselves.
    EXPECT_THAT(m_heard, ElementsAre("default", "data", "values"));

    Show(R"(<UIRandomShake name="shake"/>)");
    PlayIfNotNull(Get<UIRandomShake>("shake"), 0.5f, 5, Note("shaken"));
    // With a shaker present the callback has to wait for the shake to end, so the list has not
    // grown yet.
    EXPECT_THAT(m_heard, ElementsAre("default", "data", "values"));
    // Just longer than the 0.5 s the shake was given.
    StepSeconds(0.6f);
    EXPECT_THAT(m_heard, ElementsAre("default", "data", "values", "shaken"));
}

TEST_F(EffectTest, AShakeWaitsOutAPauseOfTheGameWhereItStands) {
    Show(R"(<UIRandomShake name="shake" x="5"/>)");
    const Ref<UIRandomShake> shake = Get<UIRandomShake>("shake");
    // Paused before the shake starts, so not even a first offset may be applied; this is why the
    // position is compared exactly after two seconds.
    Time::SetTimeScale(0);
    shake->Play(Note("shaken"));
    StepSeconds(2);
    EXPECT_EQ(shake->GetLocalPositionX(), 5);
    EXPECT_THAT(m_heard, ElementsAre());
    Time::SetTimeScale(1);
    // The two paused seconds count for nothing: the shake still has its whole length to run, and
    // only then calls back.
    StepSeconds(1.1f);
    EXPECT_THAT(m_heard, ElementsAre("shaken"));
    EXPECT_EQ(shake->GetLocalPositionX(), 5);
}

TEST_F(EffectTest, APopPlayedAgainStartsOverFromItsRestingScale) {
    Show(R"(<Widget name="pop" with="UIOnceScale"/>)");
    const Ref<UIOnceScale> pop = Get<UIOnceScale>("pop");
    pop->Play();
    StepSeconds(0.05f);
    EXPECT_GT(pop->LocalScale().x, 1.1f);
    // Called while the widget is already enlarged. Taking that scale as the base would put the top
    // above 1.25 and leave the widget too large at the end.
    pop->Play();
    // At the top 0.1 s later, where the first pop would be well on its way down.
    StepSeconds(0.1f);
    EXPECT_NEAR(pop->LocalScale().x, 1.25f, 0.01f);
    EXPECT_EQ(pop->LocalScale().y, pop->LocalScale().x);
    // Together with the step before, 0.25 s since the second call; a pop is over after 0.2 s.
    StepSeconds(0.15f);
    EXPECT_EQ(pop->LocalScale(), Vec3(1));
}

TEST_F(EffectTest, EachPopPeaksAtItsOwnScaleAndComesBack) {
    for (const auto& [type, peak] : {std::pair{"MIDDLE", 1.25f}, {"SMALL", 1.1f}}) {
        SCOPED_TRACE(type);
        // The attribute carries the component's name as a prefix, so that `type` is set on the
        // effect and not on the widget.
        Show(fmt::format(R"(<Widget name="pop" with="UIOnceScale" UIOnceScale.type="{}"/>)", type));
        const Ref<UIOnceScale> pop = Get<UIOnceScale>("pop");
        // A z scale of 3, unlike x and y, shows that the pop scales in the plane only and leaves
        // depth as it found it.
        pop->SetLocalScale(1, 1, 3);
        pop->Play();
        StepSeconds(0.1f);
        EXPECT_NEAR(pop->LocalScale().x, peak, 0.01f);
        EXPECT_EQ(pop->LocalScale().z, 3);
        StepSeconds(0.1f);
        // Compared exactly: the pop ends on the stored resting scale, not on the last value of its
        // easing.
        EXPECT_EQ(pop->LocalScale(), Vec3(1, 1, 3));
    }
}

TEST_F(EffectTest, ARingTurnsOnceInItsTimeEitherWay) {
    const struct {
        const char* reverse;
        // A quarter of the four seconds is 90 degrees; the reverse turn of -90 reads back as 270.
        float angle;
    } cases[] = {{"false", 90}, {"true", 270}};
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Widget name="ring" with="CircleUI" duration="4" isReverse="{}"/>)", c.reverse));
        StepSeconds(1);
        // One frame turns the ring by 360 / 4 / 60 = 1.5 degrees, so a tolerance of 2 allows for
        // being a frame off.
        EXPECT_NEAR(Get<Transform>("ring")->LocalEulerAngles().z, c.angle, 2) << c.reverse;
    }
}

TEST_F(EffectTest, AFadingLoopOnAnObjectWithoutAWidgetLeavesItAlone) {
    UILoopAlpha::Play();
    UILoopAlphaQuick::Play();
    UIScreenTouch::Play();
    // The fixture fails on any error logged, as a throw from an update is.
    Show(R"(<Object name="plain" with="UILoopAlpha UILoopAlphaQuick UIScreenTouch"/>)");
    StepSeconds(0.25f);
}

TEST_F(EffectTest, AnimationsReportTheirEndOnceAndATapSkipsThem) {
    AddAsset(
        "pop.controller",
        R"(<State name="pop"><Track x="0: 0, 1: 100"/><Event time="0.2" value="COMMON_1"/><Event value="END"/></State>)");
    Show(
        R"(<AnimePlayer name="anime"><Fade/><Animator name="animation" controller="pop.controller" with="AnimeEventHandler"/></AnimePlayer>
            <Animator name="once" controller="pop.controller" with="AnimationPlayer"/>)");
    const Ref<AnimePlayer> anime = Get<AnimePlayer>("anime");
    // Set once, outside the loop, and heard in both rounds: this callback stays, while the one
    // given to `Play` belongs to a single run.
    anime->SetOnCommon(Note("cue"));
    // The second round shows that a finished player can be used again, and that no callback of the
    // first round is left to run twice.
    for (int round = 0; round < 2; ++round) {
        anime->Play(Note("ended"));
        Get<AnimationPlayer>("once")->Play(Note("once"));
        StepSeconds(0.9f);
        // The motion lasts 1 s, so at 0.9 s the cue at 0.2 s has passed and the end has not been
        // reached.
        EXPECT_TRUE(AnimeEventHandler::IsPlayingAny());
        StepSeconds(1);
        EXPECT_THAT(TakeHeard(), ElementsAre("cue", "ended", "once"));
    }
    anime->Play(Note("skipped"));
    // Comes before the cue at 0.2 s, so the skipped run reports its end but no "cue".
    Tap({0, 0});
    // Nothing is left under the finger, so the fade no longer takes the taps meant for what lies
    // beneath it.
    EXPECT_EQ(NameAt({0, 0}), "");
    StepSeconds(2);
    // Two seconds are longer than the motion; a skipped run that went on unseen would report its
    // end a second time.
    EXPECT_THAT(m_heard, ElementsAre("skipped"));
}

// A player with no motion to play would never reach its end, and the line waiting on it would hang.
TEST_F(EffectTest, AnAnimationWithoutAControllerCallsBackAtOnce) {
    Show(R"(<Animator name="still" with="AnimationPlayer"/>)");
    Get<AnimationPlayer>("still")->Play(Note("ended"));
    // Read before any frame is stepped, so the callback has to come from within `Play`.
    EXPECT_THAT(TakeHeard(), ElementsAre("ended"));
    // Waits to see that no late second call follows the immediate one.
    StepSeconds(1);
    EXPECT_THAT(m_heard, testing::IsEmpty());
}

TEST_F(EffectTest, AnAnimationOutsideItsRootCallsBackAtEachEnd) {
    AddAsset("pop.controller", R"(<State name="pop"><Track x="0: 0, 1: 100"/><Event value="END"/></State>)");
    Show(
        R"(<Object name="box"/><Animator name="animation" controller="pop.controller" with="AnimeEventHandler" root="box"/>)");
    const Ref<AnimeEventHandler> handler = Get<AnimeEventHandler>("animation");
    handler->Play(Note("ended"));
    // The root here is a sibling and not a parent of the animated object: the handler shows and
    // hides whatever object it was given.
    EXPECT_TRUE(Get<Transform>("box")->IsActiveSelf());
    handler->OnTrigger(AnimationTag::END);
    // Stopping after the end calls the same callback again, since the handler does not drop it at
    // the first end. A callback handed to a handler used like this has to bear being run twice.
    handler->Stop();
    EXPECT_THAT(m_heard, ElementsAre("ended", "ended"));
    EXPECT_FALSE(Get<Transform>("box")->IsActiveSelf());
    EXPECT_FALSE(handler->IsPlaying());
}

TEST_F(EffectTest, AHandlerShowsItsParentWhilePlayingUnlessGivenARoot) {
    AddAsset("pop.controller", R"(<State name="pop"><Track x="0: 0, 1: 100"/><Event value="END"/></State>)");
    Show(
        R"(<Object name="group"><Animator name="held" controller="pop.controller" with="AnimeEventHandler"/></Object>
            <Object name="own"><Animator name="free" controller="pop.controller" with="AnimeEventHandler"
                                          root="." canReleaseBackKey="true"/></Object>)");
    struct Case {
        const char* handler;
        const char* root;
        bool holdsBackKey;
    };
    // Without a root the handler takes the parent, "group"; with "." it takes its own object. The
    // second handler may also release the back key, which keeps it out of the count behind
    // `IsPlayingAny`.
    for (const Case& each : {Case{"held", "group", true}, Case{"free", "free", false}}) {
        SCOPED_TRACE(each.handler);
        const Ref<AnimeEventHandler> handler = Get<AnimeEventHandler>(each.handler);
        // The markup does not set these objects inactive, so it is the handler that has hidden its
        // root before the first `Play`.
        EXPECT_FALSE(Get<Transform>(each.root)->IsActiveSelf());
        handler->Play();
        EXPECT_TRUE(Get<Transform>(each.root)->IsActiveSelf());
        EXPECT_EQ(AnimeEventHandler::IsPlayingAny(), each.holdsBackKey);
        StepSeconds(1.2f);
        EXPECT_FALSE(Get<Transform>(each.root)->IsActiveSelf());
        EXPECT_FALSE(AnimeEventHandler::IsPlayingAny());
    }
    // The parent of the handler with its own root has stayed active throughout, since only the
    // named root is switched.
    EXPECT_TRUE(Get<Transform>("own")->IsActiveSelf());
}

TEST_F(EffectTest, AnAnimationStoppedQuietlyStillReportsOnceWhenFinished) {
    // This controller has no END event, so the callback can come only from the calls made below.
    AddAsset("pop.controller", R"(<State name="pop"><Track x="0: 0, 1: 100"/></State>)");
    Show(R"(<Animator name="once" controller="pop.controller" with="AnimationPlayer"/>)");
    const Ref<AnimationPlayer> player = Get<AnimationPlayer>("once");
    EXPECT_FALSE(player->IsActiveSelf());
    player->Play(Note("ended"));
    StepSeconds(0.5f);
    // Passing false stops the motion without calling back. The callback is kept, and the first
    // `Finish` below still delivers it.
    player->Stop(false);
    StepSeconds(1);
    EXPECT_THAT(m_heard, ElementsAre());
    player->Finish();
    // The first call has used the callback up, so this one has nothing left to run.
    player->Finish();
    EXPECT_THAT(m_heard, ElementsAre("ended"));
}

TEST_F(EffectTest, AnAwakeningPlaysOnWithoutItsSilhouette) {
    Show(
        R"(<AwakeEffect name="awake"><InstantCardAnime name="awakeAnim"/><Picture name="silhouetteUI"/></AwakeEffect>)");
    // The text is no image, so loading the silhouette fails. It has to be in place before `Play`,
    // which asks for the picture.
    AddAsset("Textures/Character/Silhouette/001.png", "damaged");
    CardDataP card;
    card.card_id = 101;
    Get<AwakeEffect>("awake")->Play(New<CardData>(card), {}, Note("played"));
    // The card animation ends at once, so these 12 frames only leave room for the failed load to
    // be handled.
    StepSeconds(0.2f);
    EXPECT_THAT(m_heard, ElementsAre("played"));
    // The loading state must be cleared after a failed load too, or anyone waiting on it would
    // wait for good.
    EXPECT_FALSE(AwakeEffect::IsLoading());
}

// The holder puts its system and the active systems below it into one queue; the queue given to `Init` is
// used once, and the holder's own stays for a later `Init`. Without a system nothing plays and nothing is
// alive.
TEST_F(EffectTest, AParticleHolderQueuesItsSystemAndTheActiveOnesBelow) {
    Show(R"(<ParticleSystem name="own" burst="5" with="ParticleUI" ParticleUI.particleSystem=".">
              <ParticleSystem name="shown"/><ParticleSystem name="hidden" active="false"/>
            </ParticleSystem><Object name="empty" with="ParticleUI"/>)");
    const Ref<ParticleUI> holder = Get<ParticleUI>("own");
    const auto queues = [&] {
        return std::array{Get<ParticleSystem>("own")->Queue(), Get<ParticleSystem>("shown")->Queue(),
                          Get<ParticleSystem>("hidden")->Queue()};
    };
    // Read beforehand, so the test does not depend on the number that an untouched system starts
    // with.
    const int untouched = queues()[2];
    holder->Init(Get<ParticleSystem>("own"), 3100);
    EXPECT_THAT(queues(), ElementsAre(3100, 3100, untouched));
    // The layout names no queue for this holder, so 4000 is the holder's own default. It wins over
    // the 3100 used before, which was not stored.
    holder->Init();
    EXPECT_THAT(queues(), ElementsAre(4000, 4000, untouched));
    holder->SetRenderQueue(3200);
    // `SetRenderQueue` changes just the system held and not those below it: "shown" keeps 4000
    // until the next `Init`.
    EXPECT_THAT(queues(), ElementsAre(3200, 4000, untouched));

    const Ref<ParticleUI> empty = Get<ParticleUI>("empty");
    empty->Play();
    empty->Stop();
    EXPECT_FALSE(empty->IsAlive());
}

TEST_F(EffectTest, TheTapEffectShowsUnderTheFingerUnlessSwitchedOff) {
    Show("<CommonTapEffect/>");
    const Ref<ParticleSystem> burst = Get<ParticleSystem>("ParticleSystem");
    // Twelve frames get past the first ten, in which the effect follows no touch; a tap made
    // earlier would give no burst.
    StepSeconds(0.2f);
    // Only the registered effect is switched; without one the callback still runs.
    CommonTapEffect::Deactive(Note("called back"));
    EXPECT_THAT(m_heard, ElementsAre("called back"));
    Tap({100, 50});
    EXPECT_GT(burst->ParticleCount(), 0) << "an effect nobody registered is left alone";
    EXPECT_THAT(burst->GetGlobalPosition(), IsNear(Vec3(100, 50, 0)));
    CommonTapEffect::SetInstance(Get<CommonTapEffect>("tapEffect"));
    // The registered one calls back once, with its particles already cleared.
    std::vector<int> left;
    // The count is read inside the callback, so the zero proves that the particles are cleared
    // before the callback runs and not after it.
    CommonTapEffect::Deactive([&] { left.push_back(burst->ParticleCount()); });
    EXPECT_EQ(left, std::vector<int>{0});
    // Again longer than the ten frames of waiting, so the missing burst below is due to the effect
    // being off and not to that wait.
    StepSeconds(0.2f);
    Tap({0, 0});
    EXPECT_EQ(burst->ParticleCount(), 0);
}

TEST_F(EffectTest, TheTapEffectBurstsOncePerPressAndParksTheTrailWhenNoFingerIsDown) {
    Show("<CommonTapEffect/>");
    const Ref<SceneObject> trail = Get<Transform>("loopParticleParent")->GetSceneObject();
    const Ref<SceneObject> bursts = Get<Transform>("oneShopParticleParent")->GetSceneObject();
    const Ref<ParticleSystem> burst = bursts->GetComponentInChildren<ParticleSystem>();
    // The trail is not switched off when idle but moved far above the screen, so a height beyond a
    // million counts as parked.
    const auto parked = [&] { return trail->GetLocalPositionY() > 1e6f; };
    EXPECT_TRUE(parked());
    CommonTapEffect::SetInstance(Get<CommonTapEffect>("tapEffect"));

    // Starts the count of ten frames anew, which the frame numbers below are based on.
    CommonTapEffect::Active();
    StepFrames(4);
    Finger(TouchPhase::Began, {100, 50}); // in the fifth frame
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_TRUE(parked()) << "the first ten frames follow no touch";
    // One plus four frames had passed; these five complete the ten.
    StepFrames(5);
    EXPECT_EQ(burst->ParticleCount(), 0);
    StepFrames();
    EXPECT_GT(burst->ParticleCount(), 0) << "the eleventh does";
    EXPECT_THAT(trail->GetLocalPosition(), IsNear(Vec3(100, 50, 0)));

    // A still finger, a second finger and a moving first one give no second burst; the trail stays on the
    // first.
    burst->Clear();
    Finger(TouchPhase::Stationary, {100, 50});
    // Only posted, without stepping a frame, so it arrives in the same frame as the move of the
    // first finger on the next line.
    Input::PostTouch(1, TouchPhase::Began, Canvas::DesignToScreen({-200, 0}));
    Finger(TouchPhase::Moved, {120, 60});
    EXPECT_EQ(burst->ParticleCount(), 0);
    EXPECT_THAT(trail->GetLocalPosition(), IsNear(Vec3(120, 60, 0)));
    // The burst's parent stays where the press began, while the trail has gone on with the finger
    // to (120, 60).
    EXPECT_THAT(bursts->GetLocalPosition(), IsNear(Vec3(100, 50, 0)));

    // Switched off with the finger down: all is cleared, and the trail stays until tracking resumes.
    CommonTapEffect::Deactive();
    EXPECT_EQ(burst->ParticleCount(), 0);
    // More than the ten frames of waiting, so the trail stays because the effect is off.
    StepFrames(20);
    EXPECT_THAT(trail->GetLocalPosition(), IsNear(Vec3(120, 60, 0)));
    // Back on with the finger still down: the trail but no burst, as the press was followed before.
    CommonTapEffect::Active();
    // Ten frames of waiting and the first one that follows touches again.
    StepFrames(11);
    EXPECT_THAT(trail->GetLocalPosition(), IsNear(Vec3(120, 60, 0)));
    EXPECT_EQ(burst->ParticleCount(), 0);

    Input::PostTouch(1, TouchPhase::Ended, Canvas::DesignToScreen({-200, 0}));
    Finger(TouchPhase::Ended, {120, 60});
    StepFrames();
    EXPECT_TRUE(parked());

    // A first touch that ends as a later one begins: the later one is followed.
    Input::PostTouch(0, TouchPhase::Began, Canvas::DesignToScreen({0, 0}));
    StepFrames();
    Input::PostTouch(0, TouchPhase::Ended, Canvas::DesignToScreen({0, 0}));
    // Posted before any frame is stepped, so the end of one touch and the start of the other are
    // seen in the same frame.
    Input::PostTouch(1, TouchPhase::Began, Canvas::DesignToScreen({-200, 10}));
    StepFrames();
    // The trail goes straight to the new finger and is not parked in between.
    EXPECT_THAT(trail->GetLocalPosition(), IsNear(Vec3(-200, 10, 0)));
}

TEST_F(EffectTest, AParticleWidgetPutsEveryRendererBelowIntoItsQueue) {
    Show(R"(<Object name="holder" with="ParticleUI" renderQueue="3500" particleSystem="effect">
              <ParticleSystem name="effect" burst="3" lifetime="1" playOnActivate="false">
                <ParticleSystem name="spark" burst="2" lifetime="1" playOnActivate="false"/>
                <ParticleSystem name="off" active="false"/>
              </ParticleSystem>
            </Object>)");
    const Ref<ParticleUI> holder = Get<ParticleUI>("holder");
    const Ref<ParticleSystem> effect = Get<ParticleSystem>("effect");
    // Without arguments `Init` uses what the layout gave: the system "effect" and the queue 3500.
    holder->Init();
    EXPECT_EQ(effect->Queue(), 3500);
    EXPECT_EQ(Get<ParticleSystem>("spark")->Queue(), 3500);
    EXPECT_EQ(Get<ParticleSystem>("off")->Queue(), RenderQueue::TRANSPARENT) << "inactive ones are left";
    holder->Init(effect, 4100);
    EXPECT_EQ(effect->Queue(), 4100);
    holder->SetRenderQueue(4200);
    EXPECT_EQ(effect->Queue(), 4200);
    // The system below keeps the 4100 that the last `Init` gave it.
    EXPECT_EQ(Get<ParticleSystem>("spark")->Queue(), 4100);

    // Neither system plays on activation, so nothing is alive before `Play`.
    EXPECT_FALSE(holder->IsAlive());
    holder->Play();
    StepFrames();
    EXPECT_TRUE(holder->IsAlive());
    // Playing the holder's system starts the ones below it as well.
    EXPECT_GT(Get<ParticleSystem>("spark")->ParticleCount(), 0);
    holder->Stop();
    EXPECT_FALSE(holder->IsAlive()) << "stopped and cleared";

    const Ref<ParticleUI> empty = Show("<Object with=\"ParticleUI\"/>")->GetComponentInChildren<ParticleUI>();
    empty->Play();
    empty->Stop();
    EXPECT_FALSE(empty->IsAlive());
}

TEST_F(EffectTest, AParticleSystemThatIgnoresTheTimeScalePlaysOnWhileTheGameIsPaused) {
    Show(
        R"(<ParticleSystem name="effect" rate="10" duration="1" lifetime="5" with="ParticleSystemIgnoreTimeScale"/>
            <ParticleSystem name="plain" rate="10" duration="1" lifetime="5"/>)");
    // Set after the layout but before any step, so the plain system has had no time in which to
    // emit.
    Time::SetTimeScale(0);
    StepSeconds(0.5f);
    // Ten particles a second for half a second are 5, and at a lifetime of 5 s none of them has
    // gone yet.
    EXPECT_NEAR(Get<ParticleSystem>("effect")->ParticleCount(), 5, 1);
    EXPECT_EQ(Get<ParticleSystem>("plain")->ParticleCount(), 0);
    Time::SetTimeScale(1);
    StepSeconds(0.3f);
    // 0.3 s add 3 to the 5. A system stepped by its own component and by the normal update as well
    // would add 6 and reach 11, outside the tolerance.
    EXPECT_NEAR(Get<ParticleSystem>("effect")->ParticleCount(), 8, 1) << "stepped once a frame, not twice";
}

TEST_F(EffectTest, ABlurSpreadsAnEdgeUntilItIsSwitchedOff) {
    // The captures need something to draw to. The size puts the centre of the screen at (512,
    // 288).
    const Window window({.width = 1024, .height = 576, .offScreen = true});
    Show(R"(<Picture name="picture" size="200 200" with="UIBlurTexture"/>)");
    // The right half stays black and the left 100 columns take the default colour, so the image
    // has one hard edge, in the middle of the picture.
    Image halves(200, 1, {0, 0, 0, 255});
    std::fill_n(halves.pixels.begin(), 100, Rgba8{});
    Get<Picture>("picture")->SetTexture(New<Texture>(halves));
    for (const bool isBlurred : {true, false}) {
        // The blurred pass comes first, so the second one also shows that switching the blur off
        // undoes it.
        Get<UIBlurTexture>("picture")->SetActiveBlur(isBlurred);
        // Each draw takes the blur's own values, whatever its material was left with.
        Get<Picture>("picture")->GetMaterial()->SetFloat("_BlurPower", isBlurred ? 0 : 1);
        // The pixel lies two to the right of the edge, in the black half. Its red can exceed 20
        // only when the blur carries colour across.
        EXPECT_EQ(Graphics::CaptureScreen().At(514, 288).r > 20, isBlurred);
    }
    // Values outside 0..1 are brought to the nearer end, and those inside are kept as they are.
    for (const auto& [asked, kept] : {std::pair{1.7f, 1.f}, {-0.2f, 0.f}, {0.4f, 0.4f}}) {
        Get<UIBlurTexture>("picture")->SetBlurPower(asked);
        EXPECT_EQ(Get<UIBlurTexture>("picture")->BlurPower(), kept);
    }
    // The texel size is the one of the size when made, until it is worked out again.
    const Ptr<Material> material = Get<Picture>("picture")->GetMaterial();
    Get<Picture>("picture")->SetSize(100, 50);
    // A capture draws the picture, and the material takes its values during the draw, so each
    // reading of `_TexelSize` needs one first.
    Graphics::CaptureScreen();
    // One divided by 200 in each direction: still the size at creation, although the picture is
    // now 100 by 50.
    EXPECT_EQ(material->GetVector("_TexelSize"), Vec4(0.005f, 0.005f, 0.005f, 0.005f));
    Get<UIBlurTexture>("picture")->CalcTexelSize();
    Graphics::CaptureScreen();
    // 1/100 and 1/50, given twice over as the vector holds the pair two times.
    EXPECT_EQ(material->GetVector("_TexelSize"), Vec4(0.01f, 0.02f, 0.01f, 0.02f));
}

TEST_F(EffectTest, SpriteNumbersAlignRightPadAndCut) {
    // 12345 in three places keeps its last three digits, 345; 7 becomes 007 with zero fill; 42 in
    // five places shows as 42 without the fill and as 00042 with it.
    const struct {
        string name;
        int value;
    } cases[] = {{"cut", 12345}, {"padded", 7}, {"short", 42}, {"shortPadded", 42}};
    Show(
        R"(<SpriteNumber name="cut" digits="3"/><SpriteNumber name="padded" digits="3" isZeroFill="true"/>)"
        R"(<SpriteNumber name="short" digits="5"/><SpriteNumber name="shortPadded" digits="5" isZeroFill="true"/>)");
    for (const auto& [name, value] : cases) Get<UISpriteNumber>(name)->SetValue(value);
    EXPECT_THAT(Texts(), ElementsAre("3", "4", "5", "0", "0", "7", "4", "2", "0", "0", "0", "4", "2"));
}

TEST_F(EffectTest, ANegativeSpriteNumberShowsItsSign) {
    Show(R"(<SpriteNumber name="number" digits="3"/>)");
    Get<UISpriteNumber>("number")->SetValue(-42);
    // The sign takes a place of its own, so three places hold two digits and the minus.
    EXPECT_THAT(Texts(), ElementsAre("-", "4", "2"));
}

// The digits go by the names of their objects, not by the order they were laid out in; an unsigned value
// shows as the int of the same bits.
TEST_F(EffectTest, SpriteNumberDigitsGoByNameAndAnUnsignedShowsAsItsInt) {
    // Laid out as c, a, b on purpose: going by layout order would put the 1 into "c".
    Show(
        R"(<Object name="number" with="UISpriteNumber"><Sprite name="c"/><Sprite name="a"/><Sprite name="b"/></Object>)");
    const Ref<UISpriteNumber> number = Get<UISpriteNumber>("number");
    number->SetValue(123);
    EXPECT_EQ(Get<Sprite>("a")->SpriteName(), "number_lv_1");
    EXPECT_EQ(Get<Sprite>("b")->SpriteName(), "number_lv_2");
    EXPECT_EQ(Get<Sprite>("c")->SpriteName(), "number_lv_3");
    // All 32 bits set read as -1, which needs two places. Being aligned right it fills "b" and
    // "c", and "a" is hidden.
    number->SetValue(4294967295u);
    EXPECT_FALSE(Get<Sprite>("a")->IsActiveSelf());
    EXPECT_EQ(Get<Sprite>("b")->SpriteName(), "number_lv_-");
    EXPECT_EQ(Get<Sprite>("c")->SpriteName(), "number_lv_1");
}

// A number set twice in a frame is laid out at once and again on the next frame, over whatever moved its
// digits meanwhile; a number gone by then is left alone.
TEST_F(EffectTest, ASpriteNumberIsLaidOutAgainOnTheNextFrame) {
    Show(R"(<SpriteNumber name="number" digits="3"/>)");
    const Ref<UISpriteNumber> number = Get<UISpriteNumber>("number");
    const Ref<Sprite> last = Get<Sprite>("digit2");
    int repositions = 0;
    // The grid's own event counts the layouts, those made inside `SetValue` as well as the
    // deferred ones.
    Get<Grid>("number")->OnRepositioned += [&] { ++repositions; };
    number->SetValue(7);
    number->SetValue(42);
    EXPECT_EQ(repositions, 2) << "each value at once";
    const Vec3 placed = last->LocalPosition();
    // Moves a digit out of place between the two layouts, so that the exact match below can only
    // come from the second one.
    last->SetLocalPositionX(placed.x + 50);
    StepFrames();
    EXPECT_EQ(last->LocalPosition(), placed);
    EXPECT_EQ(repositions, 4) << "and each once more on the next frame";
    StepFrames();
    // The deferred layout runs once for each value and does not repeat with every frame.
    EXPECT_EQ(repositions, 4);

    number->SetValue(5);
    // Destroyed while its layout for the next frame is still waiting; the step below must pass
    // without touching the missing number.
    number->GetSceneObject()->DestroyImmediate();
    StepFrames();
}

// The right edge is the one of the digit furthest right, even when a wider digit before it reaches further.
TEST_F(EffectTest, ASpriteNumberEndsAtItsRightmostDigit) {
    Show(R"(<Object name="number" with="UISpriteNumber">)"
         R"(<Sprite name="a" size="100 20"/><Sprite name="b" size="10 20" x="20"/></Object>)");
    Get<UISpriteNumber>("number")->SetValue(42);
    // "b" lies furthest right at x 20 and, 10 wide about its centre, ends at 25. "a" at x 0
    // reaches 50 but does not count.
    EXPECT_EQ(Get<UISpriteNumber>("number")->Right(), 25);
}

// Of two digits at the same x the first by name gives the edge; with none shown there is no edge to give.
TEST_F(EffectTest, ASpriteNumberEndsAtTheFirstOfEqualDigitsAndNeedsOneShown) {
    Show(R"(<Object name="number" with="UISpriteNumber">)"
         R"(<Sprite name="a" size="30 20" x="10"/><Sprite name="b" size="10 20" x="10"/></Object>)"
         R"(<Object name="empty" with="UISpriteNumber"/>)");
    const Ref<UISpriteNumber> number = Get<UISpriteNumber>("number");
    number->SetValue(42);
    // Half of the 30 of "a" added to x 10 gives 25; going by "b" would give 15.
    EXPECT_EQ(number->Right(), 25);

    // Setting a value on a number without digits is allowed; only asking for its edge throws.
    Get<UISpriteNumber>("empty")->SetValue(7);
    EXPECT_THROW(Get<UISpriteNumber>("empty")->Right(), Error);
}

TEST_F(EffectTest, AnInputJoinsTheLinesThatItsLabelHasNoRoomFor) {
    Show(R"(<InputField name="field" lines="3" height="100" multiline="true" with="UIInputCustom"/>)");
    Get<TextInput>("field")->SetValue("a\nb\nc\nd");
    // Three lines have room for two breaks. The third break is removed and its text joined on, so
    // no character but the break is lost.
    EXPECT_EQ(Get<TextInput>("field")->Value(), "a\nb\ncd");
}

TEST_F(EffectTest, AnInputWithoutLineBreaksJoinsAllItsLinesAndReportsItsLimit) {
    Show(R"(<InputField name="field" lines="3" height="100" multiline="true" with="UIInputCustom"
                        UIInputCustom.isReturnLimit="true"/>)");
    const Ref<TextInput> field = Get<TextInput>("field");
    field->SetCharacterLimit(12);
    std::vector<int> limits;
    Get<UIInputCustom>("field")->mChanged = [&](int limit) { limits.push_back(limit); };
    field->SetValue("a\nb");
    EXPECT_EQ(field->Value(), "ab");
    // Stops the test here when nothing was reported, as `front` on an empty vector is undefined.
    ASSERT_FALSE(limits.empty());
    // What is reported is the limit that was set, 12, and not the two characters the text has.
    EXPECT_EQ(limits.front(), 12);
    limits.clear();
    field->SetEmpty();
    EXPECT_EQ(field->Value(), "");
    EXPECT_EQ(limits, std::vector<int>{12}) << "an empty text is reported and left alone";
}

// A limit named by a constant follows the table's row; a number sets it as it stands.
TEST_F(EffectTest, AnInputTakesItsCharacterLimitFromTheConstantsTable) {
    Show(R"(<InputField name="field" height="40"/>)");
    const Ref<TextInput> field = Get<TextInput>("field");
    LoadConsts("MAX_PLAYER_NAME,10\nMAX_ROOM_PASSWORD_LENGTH,4\n");
    const struct {
        CONST_ID id;
        int limit;
    } cases[] = {{CONST_ID::MAX_PLAYER_NAME, 10}, {CONST_ID::MAX_ROOM_PASSWORD_LENGTH, 4}};
    for (const auto& c : cases) {
        UIInputExt::SetCharacterLimit(field, c.id);
        EXPECT_EQ(field->CharacterLimit(), c.limit) << c.limit;
    }
    // The unsigned suffix picks the overload that takes a plain number instead of a constant's
    // name.
    UIInputExt::SetCharacterLimit(field, 7u);
    EXPECT_EQ(field->CharacterLimit(), 7);
    LoadConsts("");
}

// The input's own listeners are dropped when the corrector is created; one added later hears every change
// beside it.
TEST_F(EffectTest, AListenerAddedAfterTheCorrectorHearsTheChangesToo) {
    Show(R"(<InputField name="field" lines="3" height="100" multiline="true" with="UIInputCustom"/>)");
    const Ref<TextInput> field = Get<TextInput>("field");
    int limits = 0;
    Get<UIInputCustom>("field")->mChanged = [&](int) { ++limits; };
    field->OnChanged.Add(Note("changed"));
    // A single letter needs no correction, so the text is set once and each listener hears exactly
    // one change.
    field->SetValue("a");
    EXPECT_EQ(limits, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("changed"));
}

// Every game id that the server gives out can be typed whole into a game id field, as it is laid out and as
// its preset sets it up.
TEST_F(EffectTest, AGameIdFieldTakesEveryGameIdWholeAndOnlyDigits) {
    Show(R"(<GameIdField name="laidOut"/><GameIdField name="applied"/>)");
    Get<UIGameIdInput>("applied")->Apply();
    // Ids are the number plus 10,000,000, so both ends of the range have eight digits. The other
    // two rows show that letters are dropped and that a ninth digit is cut off at the end.
    const std::pair<string, string> cases[] = {
        {GameIdOf(1001), "10001001"},
        {GameIdOf(89'999'999), "99999999"},
        {"ab12", "12"},
        {"123456789", "12345678"},
    };
    for (const char* name : {"laidOut", "applied"}) {
        const Ref<TextInput> field = Get<TextInput>(name);
        for (const auto& [typed, kept] : cases) {
            field->SetValue(typed);
            EXPECT_EQ(field->Value(), kept) << name << ": " << typed;
        }
    }
}

} // namespace
// Needs no scene, so it runs without the fixture. A value outside the named ones, 9 here, has to
// fall back to left to right just as EQUAL and NONE do.
TEST(LoopMoveTest, AnArrowBouncesTheWayItsValueChanged) {
    using enum UILoopMove::DirectionType;
    const std::pair<ParamChangeType, UILoopMove::DirectionType> cases[] = {
        {ParamChangeType::UP, BottomToTop},
        {ParamChangeType::DOWN, TopToBottom},
        {ParamChangeType::EQUAL, LeftToRight},
        {ParamChangeType::NONE, LeftToRight},
        {static_cast<ParamChangeType>(9), LeftToRight},
    };
    for (const auto& [change, direction] : cases)
        EXPECT_EQ(KelmUtils::ToDirectionType(change), direction) << static_cast<int>(change);
}

} // namespace kelm
