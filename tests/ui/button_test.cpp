#include "platform/widgets/sprite.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/check_box.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/tab_button.h"
#include "ui/buttons/toggle_button.h"
#include "ui/kit_test.h"
#include "ui/slides/elastic_mover.h"

namespace kelm {

KELM_ENUM(Seat, NONE, LEFT_FRONT, CENTER, RIGHT_FRONT);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
        return button;
    }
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
        EXPECT_EQ(label->IsDimmed(), isGrayOut);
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
    EXPECT_TRUE(label->IsDimmed());
    SetGrayLocked(button, true); // as a screen that draws itself again does
    SetGrayLocked(button, false);
    EXPECT_FALSE(label->IsDimmed());
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released"));

    // A grey that the screen gives while the lock holds waits for the unlock, and one from before comes back.
    SetGrayLocked(button, true);
    button->SetGrayOut(true);
    SetGrayLocked(button, false);
    EXPECT_TRUE(button->IsGrayOut());
    EXPECT_TRUE(label->IsDimmed());
    SetGrayLocked(button, true);
    SetGrayLocked(button, false);
    EXPECT_TRUE(label->IsDimmed());
    SetGrayLocked(button, true);
    button->SetGrayOut(false);
    EXPECT_TRUE(label->IsDimmed());
    SetGrayLocked(button, false);
    EXPECT_FALSE(button->IsGrayOut());
    EXPECT_FALSE(label->IsDimmed());
    // A tutorial that turns to the button enables it, and that ends the lock.
    SetGrayLocked(button, true);
    button->SetColliderEnabled(true);
    EXPECT_FALSE(label->IsDimmed());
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
        EXPECT_TRUE(Get<Widget>("label")->IsDimmed());
        give(*button, c.during);
        SetGrayLocked(button, false);
        EXPECT_EQ(button->IsGrayOut(), c.isGrayOut);
        EXPECT_EQ(Get<Widget>("label")->IsDimmed(), c.isLabelDimmed);
    }
}

TEST_F(ButtonTest, AButtonWithoutAHoldClicksEvenAfterASlowFrame) {
    ShowButton()->mHold = nullptr;
    Finger(TouchPhase::Began, {0, 0});
    Frame::Step(0.7f, false);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(m_heard, ElementsAre("down", "released"));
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
    EXPECT_TRUE(Get<Widget>("label")->IsDimmed());
    button->SetGrayOut(false);

    button->mCanRelease = [] { return true; };
    button->mCanRelease += [] { return false; };
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

TEST_F(ButtonTest, TwoClicksWithinThreeFramesReleaseOnce) {
    ShowButton()->mDoubleTap = Note("double");
    for (int i = 0; i < 2; ++i) {
        Finger(TouchPhase::Began, {0, 0});
        Finger(TouchPhase::Ended, {0, 0});
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("down", "released", "down", "double"));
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

TEST_F(ButtonTest, TheSelectedToggleTakesNoTaps) {
    auto toggles = ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle")));
    toggles.InitSelectedType(Seat::LEFT_FRONT);
    EXPECT_EQ(NameAt({0, 0}), "");
    TapText("Center");
    EXPECT_EQ(toggles.SelectedType(), Seat::CENTER);
    TapText("LeftFront");
    EXPECT_FALSE(toggles.IsChanged());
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
