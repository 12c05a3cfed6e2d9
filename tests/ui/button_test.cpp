#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/button_press.h"
#include "ui/buttons/check_box.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/gray_out.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button.h"
#include "ui/buttons/tab_button_base.h"
#include "ui/buttons/toggle_button.h"
#include "ui/kit_test.h"
#include "ui/slides/elastic_mover.h"

namespace kelm {

KELM_ENUM(Seat, NONE, LEFT_FRONT, CENTER, RIGHT_FRONT);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A still press this long has held.
constexpr float HOLD_SECONDS_PAST = 0.65f;

// A gate asks its conditions in order and stops at the first that says no, over the list as it stood when
// it was asked.
TEST(Gate, AsksInOrderUntilOneSaysNoOverTheListAsItStood) {
    Gate gate;
    string asked;
    const auto answer = [&](char name, bool open) {
        return Func<bool()>([&, name, open] {
            asked += name;
            return open;
        });
    };
    EXPECT_TRUE(gate()) << "a gate without conditions is open";
    gate += answer('a', true);
    gate += answer('b', false);
    gate += answer('c', true);
    EXPECT_FALSE(gate());
    EXPECT_EQ(asked, "ab");

    asked.clear();
    gate = [&] {
        asked += 'r';
        gate = answer('x', false);
        return true;
    };
    gate += answer('d', true);
    EXPECT_TRUE(gate());
    EXPECT_EQ(asked, "rd") << "a condition that replaces the others does not change this walk";
    asked.clear();
    EXPECT_FALSE(gate());
    EXPECT_EQ(asked, "x");
}

class ButtonTest : public KitTest {
protected:
    Ref<UIButtonEvent> ShowButton() {
        Show(R"(<TextButton name="button" text="Go"/>)");
        const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
        button->mTapDown = Note("down");
        button->mReleased = Note("released");
        button->mHold = Note("hold");
        m_liveLabel = Get<Widget>("label")->GetColor();
        return button;
    }
    /// Whether the label shows the grey of the colour it had when it was laid out.
    bool IsGrey(const Ref<Widget>& label) const {
        const Color live = m_liveLabel;
        const Color shown = label->GetColor();
        EXPECT_TRUE(shown == live || shown == Color(live.r * 0.5f, live.g * 0.5f, live.b * 0.5f, live.a));
        return shown != live;
    }

    Color m_liveLabel;
};

// A tutorial locks what it does not point at: the button stops taking taps and looks just as it did, with
// the grey it has of its own.
TEST_F(ButtonTest, ALockedButtonTakesNoTapAndKeepsItsLook) {
    const Ref<UIButtonEvent> button = ShowButton();
    const Ref<Widget> label = Get<Widget>("label");
    for (const bool isGrayOut : {false, true}) {
        SCOPED_TRACE(isGrayOut ? "greyed before" : "live before");
        button->SetGrayOut(isGrayOut);
        SetLocked(button, true);
        Tap({0, 0});
        EXPECT_THAT(TakeHeard(), IsEmpty());
        EXPECT_EQ(button->IsGrayOut(), isGrayOut);
        EXPECT_EQ(IsGrey(label), isGrayOut);
        SetLocked(button, false);
        EXPECT_EQ(button->IsGrayOut(), isGrayOut);
        Tap({0, 0});
        EXPECT_EQ(TakeHeard().empty(), isGrayOut);
    }
}

// The status bar greys what it holds: the button must look as dead as it is, and come back as it was.
TEST_F(ButtonTest, AGrayLockedButtonShowsGreyAndComesBackWithItsOwnGrey) {
    const Ref<UIButtonEvent> button = ShowButton();
    const Ref<Widget> label = Get<Widget>("label");
    SetGrayLocked(button, true);
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_TRUE(button->IsGrayOut());
    EXPECT_TRUE(IsGrey(label));
    SetGrayLocked(button, true); // as a screen that draws itself again does
    SetGrayLocked(button, false);
    EXPECT_FALSE(IsGrey(label));
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released"));

    // A grey that the screen gives while the lock holds waits for the unlock, and one from before comes back.
    SetGrayLocked(button, true);
    button->SetGrayOut(true);
    SetGrayLocked(button, false);
    EXPECT_TRUE(button->IsGrayOut());
    EXPECT_TRUE(IsGrey(label));
    SetGrayLocked(button, true);
    SetGrayLocked(button, false);
    EXPECT_TRUE(IsGrey(label));
    SetGrayLocked(button, true);
    button->SetGrayOut(false);
    EXPECT_TRUE(IsGrey(label));
    SetGrayLocked(button, false);
    EXPECT_FALSE(button->IsGrayOut());
    EXPECT_FALSE(IsGrey(label));
    // A tutorial that turns to the button enables it, and that ends the lock.
    SetGrayLocked(button, true);
    button->SetColliderEnabled(true);
    EXPECT_FALSE(IsGrey(label));
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released"));
}

// The grey lock gives back the grey it found or was given meanwhile: over the button and what is drawn on it,
// or over the button alone.
TEST_F(ButtonTest, TheGrayLockGivesBackTheButtonsGreyWithOrWithoutItsChildren) {
    enum class Grey { NONE, ALL, ALONE, CLEAR };
    const auto give = [](UIButtonEvent& button, Grey grey) {
        if (grey == Grey::ALL || grey == Grey::CLEAR) button.SetGrayOut(grey == Grey::ALL);
        if (grey == Grey::ALONE) button.SetGrayOutWithoutChildren(true);
    };
    const struct {
        Grey before, during;
        bool isGrayOut, isLabelDimmed;
    } cases[] = {
        {Grey::NONE, Grey::NONE, false, false}, {Grey::ALL, Grey::NONE, true, true},
        {Grey::ALONE, Grey::NONE, true, false}, {Grey::NONE, Grey::ALONE, true, false},
        {Grey::ALONE, Grey::ALL, true, true},   {Grey::ALONE, Grey::CLEAR, false, false},
        {Grey::ALL, Grey::ALONE, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.before) << " then " << static_cast<int>(c.during));
        const Ref<UIButtonEvent> button = ShowButton();
        give(*button, c.before);
        SetGrayLocked(button, true);
        EXPECT_TRUE(IsGrey(Get<Widget>("label")));
        give(*button, c.during);
        SetGrayLocked(button, false);
        EXPECT_EQ(button->IsGrayOut(), c.isGrayOut);
        EXPECT_EQ(IsGrey(Get<Widget>("label")), c.isLabelDimmed);
    }
}

// A hold is a hold whoever listens: a lift within three frames of it is no click, hold callback or not.
TEST_F(ButtonTest, ALiftRightAfterAHoldIsNoClickEvenWithoutAHoldCallback) {
    ShowButton()->mHold = nullptr;
    Finger(TouchPhase::Began, {0, 0});
    Frame::Step(0.7f, false);
    Frame::Step(0.016f, false);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(m_heard, ElementsAre("down"));
}

TEST_F(ButtonTest, AHoldNeedsAStillPressAndRepeatsWhileDown) {
    const Ref<UIButtonEvent> button = ShowButton();
    int repeats = 0;
    button->mHolding = [&] { ++repeats; };
    button->SetIsLongPressIndicator(true);
    Tap({0, 0}, 0.4f);
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released"));
    EXPECT_EQ(repeats, 0);

    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.2f);
    EXPECT_EQ(UIButtonEvent::LongPressAmountMax(), button);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.95f);
    StepSeconds(0.4f);
    Finger(TouchPhase::Ended, {0, 0}); // straight after the hold, so no release
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "hold"));
    EXPECT_GE(repeats, 2);

    Finger(TouchPhase::Began, {0, 0});
    button->AddLocalPositionY(4);
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

TEST_F(ButtonTest, EachGateRefusesTheRelease) {
    const Ref<UIButtonEvent> button = ShowButton();
    m_isBusy = true;
    Tap({0, 0}, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
    button->SetIgnoreConnect(true);
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released"));

    button->SetGrayOut(true);
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_TRUE(IsGrey(Get<Widget>("label")));
    button->SetGrayOut(false);

    button->mCanRelease = [] { return true; };
    button->mCanRelease += [] { return false; };
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

// A busy game refuses the double tap as it refuses the release, except on a button that ignores the link.
TEST_F(ButtonTest, ABusyGameRefusesTheDoubleTapUnlessTheButtonIgnoresTheLink) {
    for (const bool ignoreConnect : {false, true}) {
        SCOPED_TRACE(ignoreConnect);
        const Ref<UIButtonEvent> button = ShowButton();
        button->mDoubleTap = Note("double");
        button->SetIgnoreConnect(ignoreConnect);
        m_isBusy = true;
        for (int i = 0; i < 2; ++i) {
            Finger(TouchPhase::Began, {0, 0});
            Finger(TouchPhase::Ended, {0, 0});
        }
        m_isBusy = false;
        const std::vector<string> heard = TakeHeard();
        EXPECT_EQ(std::ranges::count(heard, "double"), ignoreConnect ? 1 : 0);
        EXPECT_EQ(std::ranges::count(heard, "down"), 2);
    }
}

// A greyed-out button follows no finger: no press callbacks, no hold, no shrink.
TEST_F(ButtonTest, AGreyedButtonHeldASecondGivesNothingAndKeepsItsSize) {
    const Ref<UIButtonEvent> button = ShowButton();
    bool pressed = false;
    button->mPressed = [&](bool) { pressed = true; };
    button->SetGrayOut(true);
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(pressed);
}

TEST_F(ButtonTest, TwoClicksWithinThreeFramesReleaseOnce) {
    ShowButton()->mDoubleTap = Note("double");
    for (int i = 0; i < 2; ++i) {
        Finger(TouchPhase::Began, {0, 0});
        Finger(TouchPhase::Ended, {0, 0});
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released", "down", "double"));
}

// A click is refused for three frame updates after a hold, and taken after them.
TEST_F(ButtonTest, AClickSoonAfterAHoldIsDroppedAndALaterOneReleases) {
    for (const auto& [frames, heard] : {std::pair{0, false}, {3, true}}) {
        SCOPED_TRACE(frames);
        ShowButton();
        Finger(TouchPhase::Began, {0, 0});
        for (int i = 0; i < 60 && m_heard.size() < 2; ++i) Frame::Step(1 / 60.f, false);
        EXPECT_THAT(TakeHeard(), ElementsAre("down", "hold"));
        StepFrames(frames);
        Finger(TouchPhase::Ended, {0, 0});
        EXPECT_EQ(TakeHeard() == std::vector<string>{"released"}, heard);
    }
}

// The holding repeats come first after half a second of pressing, then every twentieth of a second.
TEST_F(ButtonTest, HoldingRepeatsAfterHalfASecondAndThenTwentyTimesASecond) {
    const Ref<UIButtonEvent> button = ShowButton();
    std::vector<int> frames;
    int frame = 0;
    button->mHolding = [&] { frames.push_back(frame); };
    Finger(TouchPhase::Began, {0, 0});
    for (frame = 1; frame <= 40; ++frame) Frame::Step(1 / 60.f, false);
    // 0.5 s is 30 frames of 1/60 s, and 0.05 s is 3 more; float sums may land a frame late.
    ASSERT_GE(frames.size(), 3u);
    EXPECT_NEAR(frames[0], 30, 1);
    EXPECT_NEAR(frames[1] - frames[0], 3, 1);
    EXPECT_NEAR(frames[2] - frames[1], 3, 1);
}

// The button may drift a hundredth of a world unit during the press and still hold.
TEST_F(ButtonTest, AHoldAllowsAHundredthOfAUnitOfDrift) {
    for (const auto& [drift, holds] : {std::pair{0.009f, true}, {0.011f, false}}) {
        SCOPED_TRACE(drift);
        const Ref<UIButtonEvent> button = ShowButton();
        Finger(TouchPhase::Began, {0, 0});
        button->AddPosition(Vec3(0, drift, 0));
        StepSeconds(HOLD_SECONDS_PAST);
        EXPECT_EQ(std::ranges::count(TakeHeard(), string("hold")), holds ? 1 : 0);
        Finger(TouchPhase::Ended, {0, 0});
    }
}

// Shrinking and growing are a spring over the button's scale, and a shrinking button keeps a larger touch
// area while pressed. A button scaled in its layout springs around that scale.
TEST_F(ButtonTest, ThePressSpringsAroundTheLayoutsScaleAndAShrinkingButtonKeepsTheFinger) {
    const struct {
        const char* type;
        float layoutScale, pressed, colliderScale;
    } cases[] = {{"SMALL", 1, 0.95f, 1.155f}, {"BIG", 1, 1.2f, 1}, {"SMALL", 0.5f, 0.475f, 1.155f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.layoutScale);
        Show(fmt::format(R"(<RoundButton name="button" sprite="button_pink" size="100 50" scale="{}"
                             UIButtonPress.type="{}"/>)",
                         c.layoutScale, c.type));
        const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
        const Ref<Collider> collider = button->GetComponent<Collider>();
        const Vec2 rest = collider->Size();
        Finger(TouchPhase::Began, {0, 0});
        StepSeconds(1);
        EXPECT_FLOAT_EQ(button->LocalScale().x, c.pressed);
        EXPECT_NEAR(collider->Size().x, rest.x * c.colliderScale, 0.01f);
        Finger(TouchPhase::Ended, {0, 0});
        StepSeconds(1);
        EXPECT_FLOAT_EQ(button->LocalScale().x, c.layoutScale);
        EXPECT_EQ(collider->Size(), rest);
        Finger(TouchPhase::Began, {0, 0});
        button->GetComponent<UIButtonPress>()->SetEnabled(false);
        EXPECT_FLOAT_EQ(button->LocalScale().x, c.layoutScale) << "disabling puts it at rest";
        Finger(TouchPhase::Ended, {0, 0});
    }
}

// A button greyed out under the finger springs back when the finger lifts, though it takes no tap.
TEST_F(ButtonTest, AButtonGreyedUnderTheFingerSpringsBack) {
    const Ref<UIButtonEvent> button = ShowButton();
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.3f);
    button->SetGrayOut(true);
    Finger(TouchPhase::Ended, {0, 0});
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

// A hovered button darkens to 0.6 and lightens back, keeping its alpha; a greyed one keeps its grey.
TEST_F(ButtonTest, HoverDarkensALiveButtonAndLeavesAGreyedOne) {
    Show(R"(<RoundButton name="button" sprite="button_pink" size="100 50"/>)");
    const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
    const Ref<Sprite> sprite = button->GetComponent<Sprite>();
    sprite->SetAlpha(0.8f);
    const Ref<UIButtonHover> hover = button->GetComponent<UIButtonHover>();
    hover->OnHover(true);
    EXPECT_EQ(sprite->GetColor(), Color(0.6f, 0.6f, 0.6f, 0.8f));
    hover->OnHover(false);
    EXPECT_EQ(sprite->GetColor(), Color(1, 1, 1, 0.8f));
    button->SetGrayOut(true);
    const Color grey = sprite->GetColor();
    hover->OnHover(true);
    EXPECT_EQ(sprite->GetColor(), grey);
}

// Only what carries a grey-out greys: a button without one takes taps whatever it is told, and the label
// below a greyed object keeps its colour unless it has its own.
TEST_F(ButtonTest, OnlyWhatCarriesAGreyOutGreys) {
    Show(R"(<Sprite name="button" sprite="button_pink" size="100 50" with="Collider UIButtonEvent">
              <Label name="label" text="Go"/></Sprite>)");
    const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
    button->mReleased = Note("released");
    const Color live = Get<Label>("label")->GetColor();
    button->SetGrayOut(true);
    EXPECT_FALSE(button->IsGrayOut());
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("released"));
    EXPECT_EQ(Get<Label>("label")->GetColor(), live);

    Show(R"(<Sprite name="base" size="100 50" color="#808080" with="UIGrayOut">
              <Label name="plain" text="Plain"/><Label name="own" text="Own" color="#FF0000" with="UIGrayOut"/>
            </Sprite>)");
    const Color plain = Get<Label>("plain")->GetColor();
    Get<UIGrayOut>("base")->SetGrayOutInChildren(true);
    Get<UIGrayOut>("base")->SetGrayOutInChildren(true);
    EXPECT_EQ(Get<Sprite>("base")->GetColor(), Color(0.5f * 128 / 255, 0.5f * 128 / 255, 0.5f * 128 / 255));
    EXPECT_EQ(Get<Label>("own")->GetColor(), Color(0.5f, 0, 0)) << "halved once";
    EXPECT_EQ(Get<Label>("plain")->GetColor(), plain);
    Get<Label>("own")->SetColor(Color::White());
    Get<UIGrayOut>("base")->SetGrayOutInChildren(false);
    EXPECT_EQ(Get<Label>("own")->GetColor(), Color(1, 0, 0)) << "the colour it had at first comes back";
}

// The sort header greys out exactly when its list is empty.
TEST_F(ButtonTest, TheSortHeaderGreysOutForAnEmptyList) {
    Show("<OrderButton/>");
    const Ref<AscButtonUI> asc = Get<AscButtonUI>("ascButtonUI");
    asc->SetGrayOut(List<int>{});
    EXPECT_TRUE(asc->IsGrayOut());
    asc->SetGrayOut(List<int>{7});
    EXPECT_FALSE(asc->IsGrayOut());
}

TEST(ElasticMoverTest, ComesToRestOnAKnownStep) {
    const struct {
        ElasticMover mover;
        /// The first step that ends; none within 100 for a spring that cannot move.
        optional<int> endStep;
    } cases[] = {
        {{0.4f, 0.8f, 0.95f, 1}, 6},
        {{0.6f, 0.4f, 1.2f, 1}, 18},
        {{0, 0, 0.95f, 1}, {}},
        {{0, 0, 0.953f, 0.95f}, 1},
    };
    for (auto [mover, endStep] : cases) {
        SCOPED_TRACE(mover.TargetScale);
        const float start = mover.Scale;
        optional<int> ended;
        for (int step = 1; step <= 100 && !ended; ++step) {
            mover.Update([&] { ended = step; });
        }
        EXPECT_EQ(ended, endStep);
        EXPECT_EQ(mover.Scale, endStep ? mover.TargetScale : start);
    }
    ElasticMover mover{0.4f, 0.8f, 0.95f, 0.95f};
    mover.Update({});
    EXPECT_EQ(mover.Scale, 0.95f);
}

/// A list over the children of a grid of that piece. The enum's NONE has no child.
template <class Choices>
Choices ChoicesOn(const Ref<SceneObject>& canvas) {
    Choices choices;
    choices.SetSceneObject(canvas->FindDeep("Grid"));
    return choices;
}

string RowOf(string_view piece) {
    return fmt::format(
        R"(<Grid cell="200 0"><Repeat each="LeftFront, Center, RightFront"><{} name="$item" text="$item"/></Repeat></Grid>)",
        piece);
}

TEST_F(ButtonTest, CheckBoxesKeepTheOrderOfTicking) {
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(Show(RowOf("CheckBox")));
    boxes.InitSelectedList({Seat::LEFT_FRONT, Seat::CENTER});
    TapText("LeftFront");
    EXPECT_FALSE(Get<Transform>("markUI")->IsActiveSelf());
    TapText("LeftFront");
    EXPECT_THAT(boxes.SelectedList(), ElementsAre(Seat::CENTER, Seat::LEFT_FRONT));
    EXPECT_TRUE(boxes.IsChanged());

    boxes.InitSelectedList({});
    boxes.SetIsAllClear(true);
    EXPECT_THAT(boxes.SelectedList(), IsEmpty());
    boxes.SetIsAllClear(false);
    // "All" is every declared value, NONE too though it has no box.
    EXPECT_THAT(boxes.SelectedList(),
                ElementsAre(Seat::NONE, Seat::LEFT_FRONT, Seat::CENTER, Seat::RIGHT_FRONT));
    EXPECT_FALSE(boxes.IsChanged());

    // Ticking by hand leaves the selection as it was.
    boxes.UpdateSelectedList({});
    EXPECT_FALSE(Get<Transform>("markUI")->IsActiveSelf());
    EXPECT_FALSE(boxes.IsChanged());
}

// Unticking and ticking again puts a value at the end: for the last one that is where it was.
TEST_F(ButtonTest, RetickingTheLastBoxIsNoChangeAndRetickingTheFirstIs) {
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(Show(RowOf("CheckBox")));
    boxes.InitSelectedList({Seat::LEFT_FRONT, Seat::CENTER, Seat::RIGHT_FRONT});
    for (const auto& [name, isChanged] : {std::pair{"RightFront", false}, {"LeftFront", true}}) {
        SCOPED_TRACE(name);
        TapText(name);
        TapText(name);
        EXPECT_EQ(boxes.IsChanged(), isChanged);
    }
    EXPECT_THAT(boxes.SelectedList(), ElementsAre(Seat::CENTER, Seat::RIGHT_FRONT, Seat::LEFT_FRONT));
}

// An empty starting list ticks every box at once, with no pop; a tap while the game is busy changes nothing.
TEST_F(ButtonTest, AnEmptyStartTicksEveryBoxAtOnceAndABusyTapChangesNothing) {
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(Show(RowOf("CheckBox")));
    boxes.InitSelectedList({});
    StepFrames(1);
    for (const char* name : {"LeftFront", "Center", "RightFront"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> mark = Get<Transform>(name)->GetSceneObject()->FindDeep("markUI", true);
        EXPECT_TRUE(mark->IsActiveSelf());
        EXPECT_EQ(mark->LocalScale(), Vec3(1));
    }
    EXPECT_FALSE(boxes.IsChanged());
    m_isBusy = true;
    TapText("Center");
    EXPECT_FALSE(boxes.IsChanged());
}

TEST_F(ButtonTest, ACheckMarkPopsInUnscaledTimeAsTheSharedTimingSays) {
    const CheckBoxAnimData saved = CheckBoxAnimData::Shared();
    CheckBoxAnimData::Shared() = {.Curve = Curve(Ease::Linear), .Duration = 0.5f};
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(Show(RowOf("CheckBox")));
    boxes.InitSelectedList({Seat::CENTER});
    Time::SetTimeScale(0);
    TapText("LeftFront");
    const Ref<Transform> mark = Get<Transform>("markUI");
    StepSeconds(0.2f);
    const float early = mark->LocalScale().x;
    StepSeconds(0.35f);
    EXPECT_GT(early, 0.1f);
    EXPECT_LT(early, 0.8f);
    EXPECT_FLOAT_EQ(mark->LocalScale().x, 1);
    Time::SetTimeScale(1);
    CheckBoxAnimData::Shared() = saved;
}

// A value without a button is kept as the choice, and every button shows unselected and takes taps.
TEST_F(ButtonTest, AToggleValueWithoutAButtonIsKeptAndSelectsNone) {
    auto toggles = ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle")));
    toggles.InitSelectedType(Seat::CENTER);
    toggles.SetSelectedType(Seat::NONE);
    EXPECT_EQ(toggles.SelectedType(), Seat::NONE);
    EXPECT_TRUE(toggles.IsChanged());
    for (const char* name : {"LeftFront", "Center", "RightFront"})
        EXPECT_TRUE(Get<Transform>(name)->GetComponentInChildren<UIButtonEvent>(true)->CanTapSelf()) << name;
    toggles.InitSelectedType(Seat::NONE);
    EXPECT_FALSE(toggles.IsChanged());
}

TEST_F(ButtonTest, TheSelectedToggleTakesNoTaps) {
    auto toggles = ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle")));
    toggles.InitSelectedType(Seat::LEFT_FRONT);
    EXPECT_EQ(NameAt({0, 0}), "");
    TapText("Center");
    EXPECT_EQ(toggles.SelectedType(), Seat::CENTER);
    TapText("LeftFront");
    EXPECT_FALSE(toggles.IsChanged());
}

// Each style of tab has its own pair of backgrounds, and a selected tab gives no press feedback but still
// reports its tap.
TEST_F(ButtonTest, EachTabStyleShowsItsBackgroundsAndTheSelectedTabStillTakesItsTap) {
    const struct {
        const char* type;
        const char* selected;
        const char* unselected;
    } cases[] = {
        {"TOP_172", "button_tab_on", "button_tab_off"},
        {"RIGHT", "button_tab_left_cos_on", "button_tab_left_cos_off"},
        {"LEFT", "button_tab_left_cos_on_s", "button_tab_left_cos_off_s"},
        {"TOP_204", "button_tab_on_2", "button_tab_off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Show(fmt::format(R"(<Tab name="tab" text="Tab" UITabButton.type="{}"/>)", c.type));
        const Ref<UITabButton> tab = Get<UITabButton>("tab");
        tab->mReleased = Note("released");
        tab->SetIsSelected(true);
        EXPECT_EQ(Get<Sprite>("tab")->SpriteName(), c.selected);
        Finger(TouchPhase::Began, {0, 0});
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(tab->LocalScale().x, 1) << "no feedback on the selected tab";
        Finger(TouchPhase::Ended, {0, 0});
        StepFrames(3);
        EXPECT_THAT(TakeHeard(), ElementsAre("released"));
        tab->SetIsSelected(false);
        EXPECT_EQ(Get<Sprite>("tab")->SpriteName(), c.unselected);
    }
}

TEST_F(ButtonTest, ATabReportsItsValueAndWaitsToBeSelected) {
    auto tabs = ChoicesOn<UITabButtonList<Seat>>(Show(RowOf("Tab")));
    tabs.SetReleased([this](Seat seat) { m_heard.emplace_back(EnumName(seat)); });
    tabs.SetType(Seat::LEFT_FRONT);
    tabs.SetActive(Seat::NONE, false);
    TapText("Center");
    TapText("LeftFront");
    tabs.SetCanRelease([] { return false; });
    TapText("Center");
    EXPECT_THAT(m_heard, ElementsAre("CENTER", "LEFT_FRONT"));
    EXPECT_EQ(Get<Sprite>("Center")->SpriteName(), "button_tab_off");

    tabs.SetTextSpriteName(Seat::CENTER, "buttontabtext_missiondaily");
    tabs.SetType(Seat::CENTER);
    EXPECT_THAT(Texts(), ElementsAre("LeftFront", "Daily", "RightFront"));
}

// A row of tabs offers only some values, while the other rows give every value a child, hidden where no
// player picks it: a gap is worth a log line only there.
TEST_F(ButtonTest, OnlyARowThatIsNotOfTabsLogsAValueWithoutAChild) {
    std::vector<string> gaps;
    const auto listening = Log::Logged().Add([&](LogLevel, const string& line) {
        if (line.starts_with("no widget")) gaps.push_back(line);
    });
    ChoicesOn<UITabButtonList<Seat>>(Show(RowOf("Tab"))).SetType(Seat::CENTER);
    EXPECT_THAT(gaps, IsEmpty());
    ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle"))).InitSelectedType(Seat::CENTER);
    EXPECT_THAT(gaps, ElementsAre("no widget None in the group: NONE is left out"));
    Log::Logged().Remove(listening);
}

// The list is built by whichever call comes first, the setter of the callback too; a value without a child
// of exactly its name has no tab, and selecting it leaves every tab unselected.
TEST_F(ButtonTest, TabsAreFoundByExactNamesAtTheFirstCallAndNoneSelectsNothing) {
    Show(R"(<Grid cell="200 0"><Tab name="LeftFront" text="L"/><Tab name="center" text="C"/>
              <Tab name="RightFront" text="R"/></Grid>)");
    UITabButtonList<Seat> tabs;
    const Ref<SceneObject> bar = Get<Transform>("Grid")->GetSceneObject();
    tabs.SetSceneObject(bar);
    EXPECT_FALSE(tabs.Released());
    EXPECT_TRUE(bar->GetComponent<TabGroup>()) << "reading the callback builds the list";
    tabs.SetReleased([this](Seat seat) { m_heard.emplace_back(EnumName(seat)); });
    TapText("R");
    TapText("C");
    EXPECT_THAT(m_heard, ElementsAre("RIGHT_FRONT")) << "\"center\" is not the child of CENTER";
    EXPECT_FALSE(tabs.Tab(Seat::CENTER));

    tabs.SetType(Seat::LEFT_FRONT);
    tabs.SetTextSpriteName(Seat::LEFT_FRONT, "buttontabtext_missiondaily");
    EXPECT_THAT(Texts(), testing::Contains("L")) << "the caption waits for the next selection";
    tabs.SetType(Seat::NONE);
    for (const char* name : {"LeftFront", "RightFront"})
        EXPECT_EQ(Get<Sprite>(name)->SpriteName(), "button_tab_off") << name;
}

TEST_F(ButtonTest, TheTabBarPresetLaysTheTabsOutFromTheLeft166Apart) {
    Show(R"(<Grid cell="200 100" pivot="Right" arrangement="Vertical">
              <Repeat each="LeftFront, Center, RightFront"><Tab name="$item" text="$item"/></Repeat></Grid>)");
    const Ref<SceneObject> bar = Get<Transform>("Grid")->GetSceneObject();
    bar->AddComponent<UITabButtonBase>()->Apply();
    EXPECT_EQ(bar->GetComponent<Grid>()->CellSize(), Vec2(166, 0));
    const struct {
        const char* tab;
        float x;
    } cases[] = {{"LeftFront", 0}, {"Center", 166}, {"RightFront", 332}};
    for (const auto& c : cases) EXPECT_EQ(Get<Transform>(c.tab)->LocalPosition(), Vec3(c.x, 0, 0)) << c.tab;
}

// A tutorial holds a whole row of tabs at once, and leaves their look.
TEST_F(ButtonTest, LockingEveryTabStopsTheirTapsAndKeepsTheirLook) {
    auto tabs = ChoicesOn<UITabButtonList<Seat>>(Show(RowOf("Tab")));
    tabs.SetReleased([this](Seat seat) { m_heard.emplace_back(EnumName(seat)); });
    tabs.SetType(Seat::LEFT_FRONT);
    SetLockedAll(tabs, true);
    for (const Seat seat : {Seat::LEFT_FRONT, Seat::CENTER, Seat::RIGHT_FRONT})
        EXPECT_FALSE(tabs.Tab(seat)->IsGrayOut()) << EnumName(seat);
    Tap({0, 0}); // on the middle one
    EXPECT_THAT(m_heard, IsEmpty());
    SetLockedAll(tabs, false);
    for (const Seat seat : {Seat::LEFT_FRONT, Seat::CENTER, Seat::RIGHT_FRONT})
        EXPECT_FALSE(tabs.Tab(seat)->IsGrayOut()) << EnumName(seat);
    TapText("Center");
    EXPECT_THAT(m_heard, ElementsAre("CENTER"));
}

} // namespace
} // namespace kelm
