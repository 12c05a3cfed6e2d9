#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/button_press.h"
#include "ui/buttons/check_box.h"
#include "ui/buttons/gate.h"
#include "ui/buttons/gray_out.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_base.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/buttons/toggle_button.h"
#include "ui/kit_test.h"
#include "ui/slides/elastic_mover.h"
#include "ui/text/label_color.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/card_sort_data.h"
#include "userdata/quests/expedition_data.h"
#include "userdata/social/friend_data.h"
#include <fmt/format.h>
#include <tuple>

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

// A hold is a hold whoever listens: a lift within three frames of it is no click, hold callback or not.
TEST_F(ButtonTest, ALiftRightAfterAHoldIsNoClickEvenWithoutAHoldCallback) {
    ShowButton()->mHold = nullptr;
    Finger(TouchPhase::Began, {0, 0});
    Frame::Step(0.7f, false);
    Frame::Step(0.016f, false);
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_THAT(m_heard, ElementsAre("down"));
}

// Without press feedback a button neither scales nor sounds as it goes down, yet its hold and its release
// sound; greyed, it sounds not at all, unless it ignores its greying.
TEST_F(ButtonTest, AButtonWithoutFeedbackStillSoundsItsHoldAndReleaseAndAGreyedOneIsSilent) {
    test::SoundEffects sounds("GAME_SOUND_LOCAL", {"decide", "cancel", "switch"}, "");
    Show(
        R"(<RoundButton name="button" sprite="button_pink" size="200 60" sound="DECIDE_1" UIButtonPress.type="NONE"
                         pressSeType="SWITCHING" holdSeType="CANCEL"/>)");
    const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
    button->mHold = Note("hold");
    sounds.Listen(0);
    sounds.Forget();
    Finger(TouchPhase::Began, {0, 0});
    sounds.Listen(0);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
    StepSeconds(0.5f);
    sounds.Listen(0.8f);
    StepFrames(3);
    Finger(TouchPhase::Ended, {0, 0});
    StepFrames(3);
    sounds.Listen(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("hold"));
    EXPECT_EQ(sounds.StartsOf("switch").size(), 0u);
    EXPECT_EQ(sounds.StartsOf("cancel").size(), 1u);
    EXPECT_EQ(sounds.StartsOf("decide").size(), 1u);

    for (const bool ignores : {false, true}) {
        SCOPED_TRACE(ignores ? "ignoring its greying" : "greyed");
        sounds.Forget();
        button->SetGrayOut(true);
        button->SetIgnoreGrayOut(ignores);
        Tap({0, 0});
        sounds.Listen(0);
        EXPECT_EQ(sounds.Cues().empty(), !ignores);
    }
}

// A hold that its gate refuses goes on counting, and comes in the first frame after the gate opens.
TEST_F(ButtonTest, ARefusedHoldComesAsSoonAsItsGateOpens) {
    const Ref<UIButtonEvent> button = ShowButton();
    bool canHold = false;
    button->mCanHold = [&] { return canHold; };
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("down"));
    canHold = true;
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("hold"));
    Finger(TouchPhase::Ended, {0, 0});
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

// A button is tappable only through a collider its layout gives it: without one it answers as untappable
// (so a page's back button lets the back key through) and a tap passes it by.
TEST_F(ButtonTest, AButtonWithoutAColliderGetsNoneAndCannotBeTapped) {
    Show(R"(<Widget name="bare" size="200 100" with="UIButtonEvent"/>)");
    const Ref<UIButtonEvent> button = Get<UIButtonEvent>("bare");
    button->mTapDown = Note("down");
    button->mReleased = Note("released");
    EXPECT_FALSE(button->GetCollider());
    EXPECT_FALSE(button->CanTapSelf());
    EXPECT_TRUE(button->CannotTapSelf());
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// Switching a button off mid-press ends the press but leaves the indicator's amount where it stood until the
// next press starts it again.
TEST_F(ButtonTest, DisablingMidPressKeepsTheLongPressAmount) {
    const Ref<UIButtonEvent> button = ShowButton();
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.3f);
    const float amount = button->LongPressAmount();
    EXPECT_NEAR(amount, 0.5f, 0.05f);
    button->SetEnabled(false);
    button->SetEnabled(true);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(button->LongPressAmount(), amount);
    EXPECT_THAT(TakeHeard(), ElementsAre("down")) << "the press ended with the disable, so no hold came";
    Finger(TouchPhase::Ended, {0, 0});
    EXPECT_FLOAT_EQ(button->LongPressAmount(), 0);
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
TEST_F(ButtonTest, ThePressSpringsTheObjectsOwnScaleAndAShrinkingButtonKeepsTheFinger) {
    const struct {
        const char* type;
        float layoutScale, pressed, colliderScale;
    } cases[] = {{"SMALL", 1, 0.95f, 1.155f}, {"BIG", 1, 1.2f, 1}, {"SMALL", 0.5f, 0.95f, 1.155f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.layoutScale);
        Show(fmt::format(R"(<RoundButton name="button" sprite="button_pink" size="100 50" scale="{}"
                             UIButtonPress.type="{}"/>)",
                         c.layoutScale, c.type));
        const Ref<UIButtonEvent> button = Get<UIButtonEvent>("button");
        const Ref<Collider> collider = button->GetComponent<Collider>();
        const Vec2 rest = collider->Size();
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1) << "enabling puts it at rest";
        Finger(TouchPhase::Began, {0, 0});
        StepSeconds(1);
        EXPECT_FLOAT_EQ(button->LocalScale().x, c.pressed);
        EXPECT_FLOAT_EQ(button->LocalScale().y, c.pressed);
        EXPECT_FLOAT_EQ(button->LocalScale().z, c.layoutScale) << "z is left alone";
        EXPECT_NEAR(collider->Size().x, rest.x * c.colliderScale, 0.01f);
        Finger(TouchPhase::Ended, {0, 0});
        StepSeconds(1);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
        EXPECT_EQ(collider->Size(), rest);
        Finger(TouchPhase::Began, {0, 0});
        StepFrames(2);
        button->GetComponent<UIButtonPress>()->SetEnabled(false);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1) << "disabling puts it at rest";
        Finger(TouchPhase::Ended, {0, 0});
        button->SetLocalScale({0.7f, 0.7f, 1});
        button->GetComponent<UIButtonPress>()->SetEnabled(true);
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1) << "and so does enabling it";
    }
}

// A button greyed out under the finger follows it no further: the lift fires nothing and the shrink stays.
TEST_F(ButtonTest, AButtonGreyedUnderTheFingerKeepsItsPressedScale) {
    const Ref<UIButtonEvent> button = ShowButton();
    Finger(TouchPhase::Began, {0, 0});
    StepSeconds(0.3f);
    button->SetGrayOut(true);
    Finger(TouchPhase::Ended, {0, 0});
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.95f);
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

    // An outline greys with its text, keeping its alpha.
    Show(
        R"(<Label name="outlined" text="Go" style="OutlinedSmall" effectColor="#FF800080" with="UIGrayOut"/>)");
    const Ref<Label> outlined = Get<Label>("outlined");
    const Color outline = outlined->EffectColor();
    Get<UIGrayOut>("outlined")->SetGrayOut(true);
    EXPECT_EQ(outlined->EffectColor(),
              Color(outline.r * 0.5f, outline.g * 0.5f, outline.b * 0.5f, outline.a));
    Get<UIGrayOut>("outlined")->SetGrayOut(false);
    EXPECT_EQ(outlined->EffectColor(), outline);
}

// The sort header greys out exactly when its list is empty.
TEST_F(ButtonTest, TheSortHeaderGreysOutForAnEmptyList) {
    Show("<OrderButton/>");
    const Ref<AscButtonUI> asc = Get<AscButtonUI>("ascButtonUI");
    asc->SetGrayOut(List<int>{});
    EXPECT_TRUE(asc->GetComponent<UIButtonEvent>()->IsGrayOut());
    asc->SetGrayOut(List<int>{7});
    EXPECT_FALSE(asc->GetComponent<UIButtonEvent>()->IsGrayOut());
}

// The sort button's own wording stands only while nothing is filtered; the order button's label and icon
// follow the direction.
TEST_F(ButtonTest, TheSortHeaderTellsTheFilterAndTheOrder) {
    const struct {
        const char* defaultText;
        bool isFilter;
        const char* label;
    } cases[] = {
        {"", false, "Filter off"}, {"   ", false, "Filter off"},  {"Filter", false, "Filter"},
        {"", true, "Filter on"},   {"Filter", true, "Filter on"},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"(<SortButton defaultText="{}"/>)", c.defaultText));
        const Ref<SortButtonUI> sort = Get<SortButtonUI>("sortButtonUI");
        sort->SetDisp(c.isFilter);
        EXPECT_EQ(Get<Label>("label")->Text(), c.label) << "'" << c.defaultText << "' " << c.isFilter;
    }
    FriendSortData friends;
    friends.SetFilterList({FRIEND_FILTER_FLAG{}});
    Show("<SortButton/>");
    Get<SortButtonUI>("sortButtonUI")->SetDisp(friends);
    EXPECT_EQ(Get<Label>("label")->Text(), "Filter off") << "friends are never filtered";

    Show("<OrderButton/>");
    const Ref<AscButtonUI> asc = Get<AscButtonUI>("ascButtonUI");
    bool released = false;
    asc->mReleased = [&released] { released = true; };
    for (const auto& [isDesc, label, icon] : {std::tuple{false, "Ascending", "buttonicon_orderup"},
                                              std::tuple{true, "Descending", "buttonicon_orderdown"}}) {
        asc->SetDisp(isDesc);
        EXPECT_EQ(Get<Label>("label")->Text(), label);
        EXPECT_EQ(Get<Sprite>("iconUI")->SpriteName(), icon);
    }
    Tap({0, 0});
    EXPECT_TRUE(released);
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
    EXPECT_THAT(boxes.SelectedList().Items(), ElementsAre(Seat::CENTER, Seat::LEFT_FRONT));
    EXPECT_TRUE(boxes.IsChanged());

    boxes.InitSelectedList({});
    boxes.SetIsAllClear(true);
    EXPECT_THAT(boxes.SelectedList().Items(), IsEmpty());
    boxes.SetIsAllClear(false);
    // "All" is every declared value, NONE too though it has no box.
    EXPECT_THAT(boxes.SelectedList().Items(),
                ElementsAre(Seat::NONE, Seat::LEFT_FRONT, Seat::CENTER, Seat::RIGHT_FRONT));
    EXPECT_FALSE(boxes.IsChanged());

    // Ticking by hand leaves the selection as it was.
    boxes.UpdateSelectedList({});
    EXPECT_FALSE(Get<Transform>("markUI")->IsActiveSelf());
    EXPECT_FALSE(boxes.IsChanged());
}

// A value's box is the button "Button" of the child named after the value: a child whose button has another
// name gives no box, and its value stays selectable only through the list.
TEST_F(ButtonTest, ABoxIsTheButtonNamedButtonOfTheValuesChild) {
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<CARD_POSITION_FILTER_FLAG>>(Show(
        R"(<Grid cell="160 0" pos="-380 0"><CheckBox name="Center" text="C"/><CheckBox name="LeftFront" text="LF"/>)"
        R"(<CheckBox name="RightFront" text="RF"/><CheckBox name="LeftSide" text="LS"/>)"
        R"(<CheckBox name="RightSide" text="RS"><Set target="Button" name="Box"/></CheckBox></Grid>)"));
    boxes.InitSelectedList({CARD_POSITION_FILTER_FLAG::CENTER});
    for (const char* text : {"LF", "LS", "RS"}) TapText(text);
    EXPECT_THAT(boxes.SelectedList().Items(),
                ElementsAre(CARD_POSITION_FILTER_FLAG::CENTER, CARD_POSITION_FILTER_FLAG::LEFT_FRONT,
                            CARD_POSITION_FILTER_FLAG::LEFT_SIDE));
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
    EXPECT_THAT(boxes.SelectedList().Items(), ElementsAre(Seat::CENTER, Seat::RIGHT_FRONT, Seat::LEFT_FRONT));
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

// A second tick during a pop starts the pop over from nothing, and it still ends at full size.
TEST_F(ButtonTest, ASecondPopStartsOverAndEndsAtFullSize) {
    const CheckBoxAnimData saved = CheckBoxAnimData::Shared();
    CheckBoxAnimData::Shared() = {.Curve = Curve(Ease::Linear), .Duration = 0.2f};
    Show(R"(<Sprite name="tick" sprite="button_checkbox_on" with="UICheckMark"/>)");
    const Ref<UICheckMark> mark = Get<UICheckMark>("tick");
    mark->Play(true);
    StepSeconds(0.1f);
    EXPECT_GT(mark->LocalScale().x, 0.3f);
    mark->Play(true);
    StepSeconds(0.02f);
    EXPECT_LT(mark->LocalScale().x, 0.3f);
    StepSeconds(0.1f);
    EXPECT_LT(mark->LocalScale().x, 1);
    StepSeconds(0.2f);
    EXPECT_EQ(mark->LocalScale(), Vec3(1));
    CheckBoxAnimData::Shared() = saved;
}

// Over an enum that declares no values there is nothing to tick or choose, and no harm in asking.
TEST_F(ButtonTest, ListsOverAnEnumWithoutValuesHoldNothing) {
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<FRIEND_FILTER_FLAG>>(Show(RowOf("CheckBox")));
    boxes.InitSelectedList({});
    EXPECT_THAT(boxes.SelectedList().Items(), IsEmpty());
    boxes.SetIsAllClear(false);
    EXPECT_THAT(boxes.SelectedList().Items(), IsEmpty());
    EXPECT_FALSE(boxes.IsChanged());

    auto toggles = ChoicesOn<SimpleToggleButtonUIList<ExpeditionSortType>>(Show(RowOf("Toggle")));
    toggles.InitSelectedType(static_cast<ExpeditionSortType>(1));
    toggles.SetSelectedType(static_cast<ExpeditionSortType>(2));
    EXPECT_EQ(toggles.SelectedType(), static_cast<ExpeditionSortType>(2));
    EXPECT_TRUE(toggles.IsChanged());
}

/// The check mark of the box of the value named `name` on that canvas.
Ref<SceneObject> MarkOf(const Ref<SceneObject>& canvas, string_view name) {
    return canvas->FindDeep(name, true)->FindDeep("markUI", true);
}

// Ticking all pops exactly the boxes that were unticked; a change made through the live selection ticks the
// boxes as a tap does.
TEST_F(ButtonTest, TickingAllPopsOnlyTheUntickedBoxesAndTheLiveSelectionTicksToo) {
    const CheckBoxAnimData saved = CheckBoxAnimData::Shared();
    CheckBoxAnimData::Shared() = {.Curve = Curve(Ease::Linear), .Duration = 0.5f};
    const Ref<SceneObject> canvas = Show(RowOf("CheckBox"));
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(canvas);
    boxes.InitSelectedList({Seat::CENTER});
    boxes.SetIsAllClear(false);
    StepSeconds(0.1f);
    for (const auto& [name, isPopping] :
         {std::pair{"LeftFront", true}, {"Center", false}, {"RightFront", true}}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(MarkOf(canvas, name)->IsActiveSelf());
        EXPECT_EQ(MarkOf(canvas, name)->LocalScale().x < 1, isPopping);
    }
    StepSeconds(0.5f);

    boxes.SelectedList().Remove(Seat::RIGHT_FRONT);
    EXPECT_FALSE(MarkOf(canvas, "RightFront")->IsActiveSelf());
    EXPECT_THAT(boxes.SelectedList().Items(), ElementsAre(Seat::NONE, Seat::LEFT_FRONT, Seat::CENTER));
    CheckBoxAnimData::Shared() = saved;
}

// A starting value that the enum does not declare stays selected, with no box to show it.
TEST_F(ButtonTest, AnUndeclaredStartingValueStaysSelectedWithoutABox) {
    const Ref<SceneObject> canvas = Show(RowOf("CheckBox"));
    auto boxes = ChoicesOn<SimpleCheckBoxUIList<Seat>>(canvas);
    const Seat undeclared = static_cast<Seat>(99);
    boxes.InitSelectedList({undeclared, Seat::CENTER});
    EXPECT_THAT(boxes.SelectedList().Items(), ElementsAre(undeclared, Seat::CENTER));
    EXPECT_TRUE(MarkOf(canvas, "Center")->IsActiveSelf());
    EXPECT_FALSE(MarkOf(canvas, "LeftFront")->IsActiveSelf());
    EXPECT_FALSE(MarkOf(canvas, "RightFront")->IsActiveSelf());
    TapText("LeftFront");
    EXPECT_THAT(boxes.SelectedList().Items(), ElementsAre(undeclared, Seat::CENTER, Seat::LEFT_FRONT));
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
    // Opening again on another value starts over from it.
    TapText("Center");
    toggles.InitSelectedType(Seat::RIGHT_FRONT);
    EXPECT_EQ(toggles.SelectedType(), Seat::RIGHT_FRONT);
    EXPECT_FALSE(toggles.IsChanged());
}

// The tick is the first shown sprite below the button, not the button's own, and is given its animation
// when the layout left it out.
TEST_F(ButtonTest, ACheckBoxTicksTheFirstShownSpriteBelowItsButton) {
    Show(R"(<Sprite name="Button" sprite="button_pink" size="200 44" with="Collider UIButtonEvent">
              <Sprite name="ghost" sprite="button_checkbox_on" active="false"/>
              <Sprite name="tick" sprite="button_checkbox_on" depth="1"/>
              <Sprite name="box" sprite="button_checkbox_off"/>
            </Sprite>)");
    SimpleCheckBoxUI box(Get<UIButtonEvent>("Button"));
    ASSERT_TRUE(Get<UICheckMark>("tick"));
    box.SetIsSelectedWithoutTween(false);
    EXPECT_FALSE(Get<Sprite>("tick")->IsActiveSelf());
    box.SetIsSelected(true);
    EXPECT_TRUE(Get<Sprite>("tick")->IsActiveSelf());
    EXPECT_TRUE(Get<Sprite>("box")->IsActiveSelf());
    EXPECT_FALSE(Get<Sprite>("ghost")->IsActiveSelf());
}

// The selected toggle is filled and takes no taps; the others are plain and do.
TEST_F(ButtonTest, TheSelectedToggleIsFilled) {
    auto toggles = ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle")));
    for (const Seat selected : {Seat::LEFT_FRONT, Seat::CENTER}) {
        toggles.SetSelectedType(selected);
        for (const auto& [seat, name] :
             {std::pair{Seat::CENTER, "Center"}, std::pair{Seat::LEFT_FRONT, "LeftFront"}}) {
            EXPECT_EQ(Get<Sprite>(name)->SpriteName(),
                      seat == selected ? "button_default_a_on" : "button_default_a_off");
            EXPECT_EQ(Get<Collider>(name)->IsEnabled(), seat != selected) << name;
        }
    }
}

// A pair of direction toggles reads true as descending; the chosen one's caption is white, the other aqua.
TEST_F(ButtonTest, DirectionTogglesReadDescendingAsReverseAndColourTheirCaptions) {
    auto toggles = ChoicesOn<SimpleToggleButtonUIList<SortDirType>>(
        Show(R"(<Grid cell="200 0"><Toggle name="Asc" text="Up"/><Toggle name="Desc" text="Down"/>)"
             R"(<Label name="reference" text="x" with="UILabelColor"/></Grid>)"));
    const Ref<Label> reference = Get<Label>("reference");
    const auto colourOf = [&](UI_LABEL_COLOR_TYPE type) {
        SetColorType(reference, type);
        return reference->GetColor();
    };
    const Color white = colourOf(UI_LABEL_COLOR_TYPE::WHITE), aqua = colourOf(UI_LABEL_COLOR_TYPE::AQUA);
    ASSERT_NE(white, aqua);
    for (const bool isReverse : {true, false}) {
        SCOPED_TRACE(isReverse ? "descending" : "ascending");
        SimpleToggleButtonUIExt::InitSelectedType(toggles, isReverse);
        EXPECT_EQ(toggles.SelectedType(), isReverse ? SortDirType::DESC : SortDirType::ASC);
        EXPECT_EQ(SimpleToggleButtonUIExt::IsReverse(toggles), isReverse);
        EXPECT_EQ(Get<Transform>("Desc")->GetComponentInChildren<Label>(true)->GetColor(),
                  isReverse ? white : aqua);
        EXPECT_EQ(Get<Transform>("Asc")->GetComponentInChildren<Label>(true)->GetColor(),
                  isReverse ? aqua : white);
        SimpleToggleButtonUIExt::SetSelectedType(toggles, !isReverse);
        EXPECT_TRUE(toggles.IsChanged());
        EXPECT_EQ(SimpleToggleButtonUIExt::IsReverse(toggles), !isReverse);
    }
}

/// A row of tabs over `Seat`, each captioned by a row of the caption table.
constexpr const char* TAB_ROW =
    R"(<Grid cell="200 0"><Tab name="LeftFront" caption="missiondaily"/>)"
    R"(<Tab name="Center" caption="missionweekly"/><Tab name="RightFront" caption="event"/></Grid>)";

// Each style of tab has its own pair of backgrounds, and moves its caption picture to 6 above the middle or
// leaves it; a selected tab gives no press feedback and no sound but still reports its tap.
TEST_F(ButtonTest, EachTabStyleShowsItsPicturesAndTheSelectedTabStillTakesItsTap) {
    test::SoundEffects sounds("GAME_SOUND_LOCAL", {"switch"}, "");
    const struct {
        const char* type;
        const char* selected;
        const char* unselected;
        float captionY;
    } cases[] = {
        {"TOP_172", "button_tab_on", "button_tab_off", 6},
        {"RIGHT", "button_tab_left_cos_on", "button_tab_left_cos_off", -3},
        {"LEFT", "button_tab_left_cos_on_s", "button_tab_left_cos_off_s", -3},
        {"TOP_204", "button_tab_on_2", "button_tab_off", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Ref<SceneObject> root =
            Show(fmt::format(R"(<Tab name="tab" caption="friendlist" UITabButton.type="{}"/>)", c.type));
        const Ref<UITabButton> tab = Get<UITabButton>("tab");
        const Ref<Sprite> caption = Get<Sprite>("textUI");
        // Placed again, only a top tab of 172 takes its height of 50 and moves a selected caption to 4.
        const Ref<Sprite> base = Get<Sprite>("tab");
        base->SetHeight(30);
        caption->SetLocalPositionY(-3);
        caption->SetSpriteName("buttontabtext_friendlist_on");
        const Ref<Collider> collider = Get<Collider>("tab");
        collider->SetSize({10, 10});
        tab->Apply();
        const bool isTop172 = string_view(c.type) == "TOP_172";
        EXPECT_FLOAT_EQ(base->Size().y, isTop172 ? 50 : 30);
        EXPECT_EQ(collider->Size(), isTop172 ? base->Size() : Vec2(10, 10))
            << "the touch area follows the tab";
        EXPECT_FLOAT_EQ(caption->LocalPosition().y, isTop172 ? 4 : -3);
        caption->SetLocalPositionY(-3);
        caption->SetSize({1, 1});
        tab->mReleased = Note("released");
        tab->SetIsSelected(true);
        EXPECT_EQ(Get<Sprite>("tab")->SpriteName(), c.selected);
        EXPECT_EQ(caption->SpriteName(), "buttontabtext_friendlist_on");
        EXPECT_TRUE(caption->IsSnapped());
        EXPECT_FLOAT_EQ(caption->LocalPosition().y, c.captionY);
        EXPECT_THAT(Texts(), ElementsAre("Friends"));
        sounds.Listen(0);
        sounds.Forget();
        Finger(TouchPhase::Began, {0, 0});
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(tab->LocalScale().x, 1) << "no feedback on the selected tab";
        Finger(TouchPhase::Ended, {0, 0});
        StepFrames(3);
        sounds.Listen(0);
        EXPECT_THAT(TakeHeard(), ElementsAre("released"));
        EXPECT_THAT(sounds.Cues(), IsEmpty()) << "no sound from the selected tab";
        tab->SetIsSelected(false);
        EXPECT_EQ(Get<Sprite>("tab")->SpriteName(), c.unselected);
        EXPECT_EQ(caption->SpriteName(), "buttontabtext_friendlist_off");
        EXPECT_FLOAT_EQ(caption->LocalPosition().y, c.captionY);
        TapText("Friends");
        sounds.Listen(0);
        EXPECT_EQ(sounds.StartsOf("switch").size(), 1u) << "an unselected tab sounds";
        TakeHeard();
        tab->mCanRelease = [] { return false; };
        TapText("Friends");
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "the tab's own gate holds its release";
        tab->SetTextSpriteName("buttontabtext_event");
        tab->SetIsSelected(false);
        EXPECT_EQ(caption->SpriteName(), "buttontabtext_event_off");
        root->Destroy();
        StepFrames();
    }
}

// A placed tab keeps the caption's base name that its layout gives, whatever picture the caption starts with.
TEST_F(ButtonTest, APlacedTabKeepsTheCaptionNameItsLayoutGives) {
    Show(R"(<Tab name="tab" caption="friendlist" UITabButton.spriteName="buttontabtext_event"/>)");
    const Ref<UITabButton> tab = Get<UITabButton>("tab");
    const Ref<Sprite> caption = Get<Sprite>("textUI");
    EXPECT_EQ(caption->SpriteName(), "buttontabtext_friendlist_off");
    tab->SetIsSelected(true);
    EXPECT_EQ(caption->SpriteName(), "buttontabtext_event_on");
    tab->SetIsSelected(false);
    EXPECT_EQ(caption->SpriteName(), "buttontabtext_event_off");
}

TEST_F(ButtonTest, ATabReportsItsValueAndWaitsToBeSelected) {
    auto tabs = ChoicesOn<UITabButtonList<Seat>>(Show(TAB_ROW));
    tabs.mReleased() = [this](Seat seat) { m_heard.emplace_back(EnumName(seat)); };
    tabs.SetType(Seat::LEFT_FRONT);
    tabs.SetActive(Seat::NONE, false);
    TapText("Weekly");
    TapText("Daily");
    tabs.mCanRelease = [] { return false; };
    TapText("Weekly");
    EXPECT_THAT(m_heard, ElementsAre("CENTER", "LEFT_FRONT"));
    EXPECT_EQ(Get<Sprite>("Center")->SpriteName(), "button_tab_off");

    tabs.SetTextSpriteName(Seat::CENTER, "buttontabtext_missionbeginner");
    EXPECT_THAT(Texts(), ElementsAre("Daily", "Weekly", "Event")) << "not before the next selection";
    tabs.SetType(Seat::CENTER);
    EXPECT_THAT(Texts(), ElementsAre("Daily", "Beginner", "Event"));
    tabs.SetActive(Seat::RIGHT_FRONT, false);
    EXPECT_THAT(Texts(), ElementsAre("Daily", "Beginner")) << "that tab alone hides";
}

// Switching every tab's collider off stops their taps and leaves their look.
TEST_F(ButtonTest, TabsWithoutCollidersTakeNoTapAndKeepTheirLook) {
    auto tabs = ChoicesOn<UITabButtonList<Seat>>(Show(TAB_ROW));
    tabs.mReleased() = [this](Seat seat) { m_heard.emplace_back(EnumName(seat)); };
    tabs.SetType(Seat::CENTER);
    tabs.SetColliderEnabledAll(false);
    for (const float x : {-200.f, 0.f, 200.f}) Tap({x, 0});
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(Get<Sprite>("Center")->SpriteName(), "button_tab_on");
    EXPECT_EQ(Get<Sprite>("LeftFront")->SpriteName(), "button_tab_off");
    tabs.SetColliderEnabledAll(true);
    TapText("Event");
    EXPECT_THAT(m_heard, ElementsAre("RIGHT_FRONT"));
}

// A row of tabs offers only some values, while the other rows give every value a child, hidden where no
// player picks it: a gap is worth a log line only there.
TEST_F(ButtonTest, OnlyARowThatIsNotOfTabsLogsAValueWithoutAChild) {
    std::vector<string> gaps;
    const auto listening = Log::Logged().Add([&](LogLevel, const string& line) {
        if (line.starts_with("no widget")) gaps.push_back(line);
    });
    ChoicesOn<UITabButtonList<Seat>>(Show(TAB_ROW)).SetType(Seat::CENTER);
    EXPECT_THAT(gaps, IsEmpty());
    ChoicesOn<SimpleToggleButtonUIList<Seat>>(Show(RowOf("Toggle"))).InitSelectedType(Seat::CENTER);
    EXPECT_THAT(gaps, ElementsAre("no widget None in the list: NONE is left out"));
    Log::Logged().Remove(listening);
}

// The list is built by whichever call comes first, the setter of the callback too; a value without a child
// of exactly its name has no tab, and selecting it leaves every tab unselected.
TEST_F(ButtonTest, TabsAreFoundByExactNamesAtTheFirstCallAndNoneSelectsNothing) {
    Show(
        R"(<Grid cell="200 0"><Tab name="LeftFront" caption="missiondaily"/><Tab name="center" caption="missionweekly"/>
              <Tab name="RightFront" caption="event"/></Grid>)");
    UITabButtonList<Seat> tabs;
    const Ref<SceneObject> bar = Get<Transform>("Grid")->GetSceneObject();
    tabs.SetSceneObject(bar);
    EXPECT_FALSE(tabs.mReleased());
    EXPECT_TRUE(bar->FindSceneObject("RightFront")->GetComponent<UITabButton>()->mReleased)
        << "reading the callback builds the list";
    tabs.mReleased() = [this](Seat seat) { m_heard.emplace_back(EnumName(seat)); };
    TapText("Event");
    TapText("Weekly");
    EXPECT_THAT(m_heard, ElementsAre("RIGHT_FRONT")) << "\"center\" is not the child of CENTER";
    tabs.SetActive(Seat::CENTER, false);
    EXPECT_TRUE(Get<Transform>("center")->GetSceneObject()->IsActiveSelf()) << "no tab to hide";

    tabs.SetType(Seat::LEFT_FRONT);
    tabs.SetTextSpriteName(Seat::LEFT_FRONT, "buttontabtext_missionbeginner");
    EXPECT_THAT(Texts(), testing::Contains("Daily")) << "the caption waits for the next selection";
    tabs.SetType(Seat::NONE);
    for (const char* name : {"LeftFront", "RightFront"})
        EXPECT_EQ(Get<Sprite>(name)->SpriteName(), "button_tab_off") << name;
}

TEST_F(ButtonTest, TheTabBarPresetLaysTheTabsOutFromTheLeft166Apart) {
    Show(R"(<Grid cell="200 100" pivot="Right" arrangement="Vertical">
              <Repeat each="LeftFront, Center, RightFront"><Tab name="$item" caption="event"/></Repeat></Grid>)");
    const Ref<SceneObject> bar = Get<Transform>("Grid")->GetSceneObject();
    bar->AddComponent<UITabButtonBase>()->Apply();
    EXPECT_EQ(bar->GetComponent<Grid>()->CellSize(), Vec2(166, 0));
    const struct {
        const char* tab;
        float x;
    } cases[] = {{"LeftFront", 0}, {"Center", 166}, {"RightFront", 332}};
    for (const auto& c : cases) EXPECT_EQ(Get<Transform>(c.tab)->LocalPosition(), Vec3(c.x, 0, 0)) << c.tab;
}

} // namespace
} // namespace kelm

namespace kelm {
namespace {

// The option at the index is shown on and takes no taps; an index past the end leaves every option off.
TEST_F(ButtonTest, ARadioRowShowsTheOptionAtItsIndex) {
    Show(
        R"(<RadioButtonUIList name="row" buttonUIList="a b c"><RadioButton name="a"/><RadioButton name="b" x="200"/>
                <RadioButton name="c" x="400"/></RadioButtonUIList>)");
    const Ref<RadioButtonUIList> row = Get<RadioButtonUIList>("row");
    List<int> tapped;
    row->mReleased = [&tapped](int index) { tapped.push_back(index); };
    for (const int selected : {1, 3}) {
        row->SetIsSelected(selected);
        for (int index = 0; const char* name : {"a", "b", "c"}) {
            const Ref<SceneObject> option = Get<RadioButtonUI>(name)->GetSceneObject();
            EXPECT_EQ(option->FindDeep("onUI", true)->IsActiveSelf(), index == selected) << name << selected;
            EXPECT_EQ(option->FindDeep("buttonUI")->GetComponent<Collider>()->IsEnabled(), index != selected)
                << name << selected;
            ++index;
        }
    }
    Get<RadioButtonUI>("c")
        ->GetSceneObject()
        ->FindDeep("buttonUI")
        ->GetComponent<UIButtonEvent>()
        ->mReleased();
    EXPECT_EQ(tapped, List<int>{2});
}

// Only a rare card asks for the tick; each tap flips it and is told, however often the box is shown again.
TEST_F(ButtonTest, TheRareCardWarningMustBeTickedOnlyForARareCard) {
    Show(R"(<WarningCheckBox text="Rare cards will be used up."/>)");
    const Ref<WarningCheckBoxUI> box =
        Get<UIButtonEvent>("Button")->GetComponentInParent<WarningCheckBoxUI>();
    int changes = 0;
    box->mChanged = [&changes] { ++changes; };
    const auto card = [](u32 id) { return New<CardData>(CardDataP{.card_id = id, .level = 1}); };
    box->SetDisp(PtrList<CardData>{card(101), card(102)});
    EXPECT_FALSE(box->IsActiveSelf()) << "N and R are not rare";
    EXPECT_TRUE(box->IsCheck());

    box->SetDisp(PtrList<CardData>{card(101), card(103)});
    box->SetDisp(PtrList<CardData>{card(103)});
    EXPECT_TRUE(box->IsActiveSelf());
    EXPECT_FALSE(box->IsCheck());
    const Ref<SceneObject> mark = Get<UICheckMark>("markUI")->GetSceneObject();
    EXPECT_FALSE(mark->IsActiveSelf());
    for (const bool ticked : {true, false}) {
        Get<UIButtonEvent>("Button")->mReleased();
        EXPECT_EQ(box->IsCheck(), ticked);
        EXPECT_EQ(mark->IsActiveSelf(), ticked);
    }
    EXPECT_EQ(changes, 2) << "one handler, though shown three times";
}

} // namespace
} // namespace kelm
