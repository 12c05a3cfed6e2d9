/*
 * Steps a clock by hand and compares what tweens write and which callbacks they run. Apart from
 * the shakes and the failing tween, they write into one shared float, and callbacks append to one
 * shared string, so the order of its letters is the order of events. Many checks sample the float
 * every half second, with linear easing unless a sequence adds its own, which keeps the expected
 * numbers easy to work out. Eases and curves are checked first as plain functions, without a
 * scene.
 */
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"
#include "support/scene_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class TweenTest : public SceneTest {
protected:
    Tween Move(float from, float to, float seconds) {
        return Tweens::To([this](float next) { value = next; }, from, to, seconds).SetEase(Ease::Linear);
    }
    Action<> Note(string text) {
        return [this, text] { notes += text; };
    }
    void ExpectEveryHalfSecond(const std::vector<float>& expected) {
        std::vector<float> seen;
        // One step is made for each expected value, so the length of the list also sets how much
        // time passes.
        while (seen.size() < expected.size()) {
            Frame::Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_THAT(seen, Pointwise(FloatNear(1e-4f), expected));
    }

    // Begins at -1 so that a test can tell a setter that has not run from one that wrote 0.
    float value = -1;
    string notes;
};

TEST(EaseTest, MatchesTheStandardFormulas) {
    // The back and elastic cases leave 0..1, as their formulas do. The three OutBounce points lie
    // on different arcs; on the first one, 0.2 gives 7.5625 * 0.04 = 0.3025.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::OutElastic, 0.2f, 1.125f},
        {Ease::OutBounce, 0.5f, 0.76562f},   {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.8f, 0.94f},      {Ease::InOutQuart, 0.75f, 0.96875f}};
    for (const auto& [ease, progress, expected] : cases)
        EXPECT_NEAR(EvaluateEase(ease, progress), expected, 1e-4f) << EnumName(ease);
}

TEST(CurveTest, ReadsEachWrittenForm) {
    // Keys of two numbers are joined by straight lines, and times outside the keys take the
    // nearest end. Of four numbers the last is the slope leaving the key: at 0.5 the slope of 2
    // adds 0.25 to the halfway value 0.5. The smooth form gives 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625 at 0.25.
    const std::tuple<string, float, float> cases[] = {
        {"0 0, 1 4, 3 0", 0.25f, 1}, {"0 0, 1 4, 3 0", 2.5f, 1},           {"0 1, 1 4", -5, 1},
        {"0 1, 1 4", 5, 4},          {"smooth 0 0, 1 1", 0.25f, 0.15625f}, {"0 0 0 2, 1 1 0 0", 0.5f, 0.75f},
        {"InQuad", 0.5f, 0.25f}};
    Curve curve;
    for (const auto& [text, time, expected] : cases) {
        ASSERT_TRUE(ParseValue(text, curve)) << text;
        EXPECT_NEAR(curve.Evaluate(time), expected, 1e-5f) << text;
    }
    for (const char* bad : {"1 0, 0 1", "0 0 0", "0 x"}) EXPECT_FALSE(ParseValue(bad, curve)) << bad;

    // Kept within 0..1 for uses that must not overshoot.
    ASSERT_TRUE(ParseValue("0 1.3, 1 -0.2", curve));
    EXPECT_EQ(curve.Evaluate01(0), 1);
    EXPECT_EQ(curve.Evaluate01(1), 0);
}

TEST_F(TweenTest, DelaysLoopsAndCompletesOnce) {
    const Tween tween = Move(0, 4, 1).SetDelay(0.75f).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    EXPECT_EQ(value, -1);
    // The delay leaves 0.25 s of movement by the second step, giving 1. The way back begins at
    // 1.75 s, so at 2 s the value is 4 - 1 = 3; the delay is not repeated for the second loop.
    ExpectEveryHalfSecond({-1, 1, 3, 3, 1, 0, 0});
    tween.Complete();
    EXPECT_EQ(notes, "done");

    Move(0, 1, 1).SetLoops(Tween::ENDLESS, LoopType::Incremental);
    // Incremental loops add up: the second starts at 1, where the first ended.
    ExpectEveryHalfSecond({0.5f, 1, 1.5f, 2});
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthOnEachAxisAndComesToRest) {
    // The greatest offset seen on each axis, and the last one.
    const auto shaken = [](auto strength, auto start) {
        using V = decltype(strength);
        // last begins at 1, so the final 0 has to come from the shake itself.
        V most(0), last(1);
        const Tween tween = start([&](V offset) {
            most = glm::max(most, glm::abs(offset));
            last = offset;
        });
        bool done = false;
        tween.OnComplete([&] { done = true; });
        // At most 2 s are stepped, twice the longest shake below. The tween has to finish in here,
        // as its callbacks refer to these locals.
        for (int i = 0; i < 200 && !done; ++i) Frame::Step(0.01f);
        EXPECT_TRUE(done);
        return std::pair(most, last);
    };
    // An axis of strength 0 must stay still, while the others must reach 0.3 of theirs, such as
    // 2.4 for 8.
    const Vec3 strengths[] = {{2, 4, 8}, {5, 5, 5}, {3, 0, 1}};
    for (const Vec3& strength : strengths) {
        const auto [most, last] = shaken(
            strength, [&](Action<Vec3> set) { return Tweens::Shake(std::move(set), 1, strength, 10, 90); });
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(most[axis], strength[axis] + 1e-4f) << axis;
            // Near the greatest early on, where the shake is still strong.
            EXPECT_GE(most[axis], strength[axis] * 0.3f) << axis << " of " << strength[axis];
        }
        EXPECT_EQ(last, Vec3(0));
    }
    const auto [most, last] = shaken(
        Vec2(6, 2), [](Action<Vec2> set) { return Tweens::Shake(std::move(set), 0.5f, Vec2(6, 2), 10, 90); });
    EXPECT_LE(most.x, 6 + 1e-4f);
    EXPECT_LE(most.y, 2 + 1e-4f);
    EXPECT_GT(most.x + most.y, 0);
    EXPECT_EQ(last, Vec2(0));
}

TEST_F(TweenTest, WhatHasNoLengthCompletesAtTheFirstStep) {
    Move(0, 1, 0).OnComplete(Note("a"));
    // A length that is not a number counts as none, and then even endless loops complete.
    Move(0, 2, NAN).SetLoops(Tween::ENDLESS).OnComplete(Note("b"));
    Tweens::Sequence().OnComplete(Note("c"));
    EXPECT_EQ(notes, "");
    StepFrames();
    // Completion waits for the first step and follows the order of creation; b writes after a,
    // leaving 2.
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, ARestartBeginsAgainFromItsDelayAndLeavesAFinishedTweenAlone) {
    const Tween tween = Move(0, 4, 1).SetDelay(0.5f).SetLoops(Tween::ENDLESS).OnStart(Note("start"));
    ExpectEveryHalfSecond({0, 2});
    tween.Pause().Restart();
    EXPECT_EQ(value, 2); // Nothing moves within the delay.
    // Restart also resumes the paused tween. The delay ends with the first step, so the values are
    // 0 and 2 again and OnStart runs a second time.
    ExpectEveryHalfSecond({0, 2});
    EXPECT_EQ(notes, "startstart");
    // The endless tween would otherwise go on writing value during the second half.
    tween.Kill();

    const Tween once = Move(0, 1, 0.5f);
    ExpectEveryHalfSecond({1});
    value = -1;
    once.Restart();
    ExpectEveryHalfSecond({-1});
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveAtTimeScaleZero) {
    Time::SetTimeScale(0);
    Move(0, 1, 0.1f).OnComplete(Note("scaled"));
    // Only the sequence is set unscaled; its part follows the sequence's clock.
    Tweens::Sequence().Append(Move(0, 1, 0.1f)).SetUnscaled().OnComplete(Note("unscaled"));
    StepFrames(6);
    EXPECT_EQ(notes, "unscaled");
}

// Idle is "not playing": no tween, a paused one; a conditional pause or delay is left out when its condition
// fails.
TEST_F(TweenTest, IdleMeansNotPlayingAndConditionalPausesAndDelaysNeedTheirCondition) {
    const Tween playing = Move(0, 1, 1);
    const Tween paused = Move(0, 1, 1).Pause();
    EXPECT_TRUE(Tween().IsIdle());
    EXPECT_TRUE(paused.IsIdle());
    EXPECT_FALSE(playing.IsIdle());

    const TweenSequence sequence = Tweens::Sequence().Append(Move(0, 1, 1));
    sequence.AppendInterval(false, 1);
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    sequence.AppendInterval(true, 1);
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);

    Move(0, 1, 1).SetDelay(false, 5);
    Frame::Step(1.01f);
    EXPECT_FLOAT_EQ(value, 1) << "no delay without its condition";
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryLoop) {
    Tweens::Sequence()
        .Append(Move(0, 2, 1).OnComplete(Note("a")))
        .Join(Tweens::Sequence().AppendInterval(0.5f).AppendCallback(Note("j")))
        .AppendCallback(Note("b"))
        .AppendInterval(0.25f)
        .Append(Move(10, 13, 0.75f))
        .SetLoops(2)
        .OnComplete(Note("."));
    // A loop lasts 1 + 0.25 + 0.75 = 2 s. At 1.5 s the last part is a third through, giving 11,
    // and the step that ends the first loop already shows the start of the second, 0.
    ExpectEveryHalfSecond({1, 2, 11, 0, 1, 2, 11, 13});
    EXPECT_EQ(notes, "jabjab.");

    Tweens::Sequence().Append(Move(0, 2, 1)).Append(Move(2, 6, 1)).SetLoops(2, LoopType::Yoyo);
    ExpectEveryHalfSecond({1, 2, 4, 6, 4, 2, 1, 0});
}

// A sequence's own ease moves its parts' time: at a quarter of an in-quad sequence's second its parts stand
// at a sixteenth of it. Without one the parts keep their pace.
TEST_F(TweenTest, ASequencesEaseSetsThePaceOfItsParts) {
    Tweens::Sequence().Append(Move(0, 16, 2)).SetEase(Ease::InQuad);
    // At 1 s, half of the sequence, the parts stand at a quarter of their 2 s: 16 * 0.25 = 4.
    ExpectEveryHalfSecond({1, 4, 9, 16});
    Tweens::Sequence().Append(Move(0, 16, 2));
    ExpectEveryHalfSecond({4, 8, 12, 16});
}

TEST_F(TweenTest, CompleteRunsCompletionsButNotPlacedCallbacks) {
    const Tween sequence = Tweens::Sequence()
                               .Append(Move(0, 1, 1).OnComplete(Note("a")))
                               .AppendCallback(Note("skipped"))
                               .Append(Move(1, 5, 1).OnComplete(Note("b")))
                               .OnComplete(Note("."));
    sequence.Complete();
    StepSeconds(3);
    EXPECT_EQ(notes, "ab.");
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, KillAndCompleteAreSafeInsideACallbackAndFreeWhatWasHeld) {
    for (const bool completes : {false, true}) {
        notes.clear();
        const Ptr<int> held = New<int>();
        const TweenSequence sequence = Tweens::Sequence();
        // The callback holds its own sequence as well as held, so the count falls back to 1 only
        // if ending the sequence releases its callbacks.
        sequence.AppendCallback([sequence, completes, held] { sequence.Kill(completes); })
            .Append(Move(0, 1, 0).OnComplete(Note("a")))
            .OnComplete(Note("."));
        StepFrames(2);
        EXPECT_EQ(notes, completes ? "a." : "");
        EXPECT_EQ(held.UseCount(), 1u);
    }
}

// A tween is let go once: after its completion at its end, or when killed, or with the sequence that holds
// it, whose own kill comes after its parts'.
TEST_F(TweenTest, OnKillRunsOnceAtTheEndOrWhenKilled) {
    Move(0, 1, 0.5f).OnComplete(Note("a")).OnKill(Note("k"));
    StepSeconds(1);
    EXPECT_EQ(notes, "ak");

    notes.clear();
    const Tween killed = Move(0, 1, 1).OnComplete(Note("a")).OnKill(Note("k"));
    StepSeconds(0.5f);
    killed.Kill();
    killed.Kill();
    StepSeconds(1);
    EXPECT_EQ(notes, "k");

    notes.clear();
    const TweenSequence outer = Tweens::Sequence();
    outer.Append(Tweens::Sequence().Append(Move(0, 1, 1)).OnKill(Note("inner")));
    outer.Append(Move(0, 1, 1));
    outer.OnKill(Note(" outer"));
    StepSeconds(1.5f);
    EXPECT_EQ(notes, "") << "a part that has ended is let go with its sequence";
    outer.Kill();
    EXPECT_EQ(notes, "inner outer");
}

TEST_F(TweenTest, AnOwnersEndStopsTheSetterButNotTheTween) {
    const auto owner = SceneObject::Create("owner");
    TweenUtils::To(
        owner, [this](float next) { value = next; }, 0, 1, 1)
        .OnComplete(Note("done"));
    // Writes the value that is already there, so it does not disturb the check of the setter; only
    // its completion is tied to owner.
    Move(-1, -1, 1).OnCompleteSafe(owner, Note("dropped"));
    owner->DestroyImmediate();
    StepSeconds(1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndTheOthersGoOn) {
    Tweens::To([](float) { Throw(ErrorKind::Argument, "broken"); }, 0, 1, 1);
    Move(0, 1, 1);
    // Two steps with a single error show that the tween is not run again after it throws.
    ExpectEveryHalfSecond({0.5f, 1});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

} // namespace
} // namespace kelm
