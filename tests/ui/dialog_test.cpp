#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "master/texts/local_system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/held_settings.h"
#include "support/sound_effects.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/error_dialog.h"
#include "ui/dialogs/friend_point_result_ui.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/kit_test.h"
#include "ui/layout/screen_size.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/dear_max.h"
#include "ui/popups/new_item_popups.h"
#include "ui/popups/popup.h"
#include "ui/slides/slide_mover.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"

namespace kelm {

/// A popup that a test opens as a screen does.
class OpenPopup : public Popup {
public:
    using Popup::Show;
};
KELM_COMPONENT(OpenPopup)

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DialogTest = KitTest;

TEST_F(DialogTest, OnlyTheNewestDialogGetsTouchesAndTheBackKey) {
    Show(R"(<Dialog name="lower" title="Lower" active="false"/><Dialog name="upper" title="Upper"/>)");
    const Ref<UIDialog> upper = Get<UIDialog>("upper");
    const Ref<UIDialog> lower = Get<UIDialog>("lower");
    EXPECT_FALSE(UIDialog::IsOpenAny());
    lower->SetBackEvent(lower->Closer(Note("lower")));
    lower->Open();
    upper->Open();
    PressBack();
    EXPECT_THAT(Texts(), ElementsAre("Lower", "Upper"));

    upper->SetBackEvent(upper->Closer(Note("upper")));
    upper->Open(); // once more, which must not leave a second entry
    PressBack();
    EXPECT_THAT(m_heard, ElementsAre("upper"));
    PressBack();
    PressBack();
    EXPECT_THAT(m_heard, ElementsAre("upper", "lower"));
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

// Which open dialog draws over which is the layout's to say: at one order the later one, else the higher
// order, however often and in whatever order they open.
TEST_F(DialogTest, TheLayoutDecidesWhichOpenDialogDrawsOnTop) {
    Show(R"(<Dialog name="popup" title="Popup" sortingOrder="110"/><Dialog name="lower" title="Lower"/>
            <Dialog name="upper" title="Upper"/>)");
    const Ref<UIDialog> lower = Get<UIDialog>("lower");
    Get<UIDialog>("upper")->Open();
    lower->Open();
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("Lower", "Upper"));
    Get<UIDialog>("popup")->Open();
    lower->Open();
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("Lower", "Upper", "Popup"));
    const SceneObject* hit = Inspection::HitTest(Canvas::DesignToScreen({0, 0})).Get();
    while (hit && hit->Name() != "popup") hit = hit->ParentObject();
    EXPECT_TRUE(hit) << "the touch goes to the dialog drawn on top";
}

// A dialog laid out hidden shows on its first open; by default its panel leaves downwards.
TEST_F(DialogTest, AHiddenDialogShowsOnItsFirstOpenAndByDefaultLeavesDownwards) {
    Show(R"(<Dialog name="dialog" active="false"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    const Ref<SceneObject> base = dialog->FindDeep("Base", true);
    const float rest = base->GetLocalPositionY();
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(UIDialog::IsOpenAny());
    StepSeconds(1);
    dialog->Close();
    const SimpleMenuSlideData& data = SimpleMenuSlideData::Dialog();
    StepSeconds(data.m_outDelay + data.m_outDuration - 0.01f);
    EXPECT_LT(base->GetLocalPositionY(), rest - 500);
    StepSeconds(0.1f);
    EXPECT_FALSE(UIDialog::IsOpenAny());
}

// A dialog opened twice and closed by its own button gives the back key back to what lies below it.
TEST_F(DialogTest, ADialogOpenedTwiceAndClosedByItsButtonGivesTheBackKeyBack) {
    Show(R"(<Dialog name="upper"/><Dialog name="lower"/>)");
    const Ref<UIDialog> upper = Get<UIDialog>("upper");
    const Ref<UIDialog> lower = Get<UIDialog>("lower");
    lower->SetBackEvent(lower->Closer(Note("lower")));
    upper->SetBackEvent(upper->Closer(Note("upper")));
    lower->Open();
    upper->Open();
    upper->Open();
    StepSeconds(0.5f);
    upper->Close();
    StepSeconds(0.5f);
    PressBack();
    EXPECT_THAT(m_heard, ElementsAre("lower"));
}

// The panel starts 600 units above its rest on a wide screen and further on a narrower one, and slides with
// the tweening library's own easing, whatever ease the slide data names.
TEST_F(DialogTest, APanelDropsFromAboveWithTheLibrarysOwnEasing) {
    Show(R"(<Dialog name="dialog"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    const Ref<SceneObject> base = dialog->FindDeep("Base", true);
    const float rest = base->GetLocalPositionY();
    dialog->Open();
    EXPECT_FLOAT_EQ(base->GetLocalPositionY(), rest + 600);
    const float duration = SimpleMenuSlideData::Dialog().m_inDuration;
    StepSeconds(duration / 2);
    EXPECT_NEAR(base->GetLocalPositionY(), rest + 600 * (1 - EvaluateEase(Ease::OutQuad, 0.5f)), 20);
}

// Closing during the slide-in drops the open's callback; the close's own runs once, before the shared event,
// which an alpha dialog does not raise.
TEST_F(DialogTest, ACloseDuringTheSlideInRunsOnlyItsOwnCallbackAndThenTheSharedEvent) {
    Show(R"(<Dialog name="dialog"/><Dialog name="alpha" base="UIDialogAlpha"/>)");
    const auto token = UIDialog::mClosed.Add(Note("any closed"));
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    dialog->Open(Note("opened"));
    StepSeconds(0.05f);
    dialog->Close(Note("closed"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("closed", "any closed"));
    const Ref<UIDialogAlpha> alpha = Get<UIDialogAlpha>("alpha");
    alpha->Open();
    alpha->Close(Note("alpha closed"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("alpha closed"));
    UIDialog::mClosed.Remove(token);
}

// Opened at once, the panel is at rest and the callback has run, both inside the call.
TEST_F(DialogTest, ACompleteOpenPutsThePanelAtRestAndCallsBackInsideTheCall) {
    Show(R"(<Dialog name="dialog" active="false"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    const Ref<SceneObject> base = dialog->FindDeep("Base", true);
    const float rest = base->GetLocalPositionY();
    dialog->CompleteOpen(Note("opened"));
    EXPECT_THAT(TakeHeard(), ElementsAre("opened"));
    EXPECT_FLOAT_EQ(base->GetLocalPositionY(), rest);
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FLOAT_EQ(base->GetLocalPositionY(), rest);
    dialog->CompleteClose();
    EXPECT_FALSE(UIDialog::IsOpenAny());
}

// Each kind of dialog answers for its own kind alone.
TEST_F(DialogTest, AnOpenAlphaDialogIsNoOpenHiddenDialog) {
    Show(R"(<Dialog name="alpha" base="UIDialogAlpha"/>)");
    const Ref<UIDialogAlpha> alpha = Get<UIDialogAlpha>("alpha");
    EXPECT_FALSE(UIDialogAlpha::IsOpenAny());
    alpha->Open();
    EXPECT_TRUE(UIDialogAlpha::IsOpenAny());
    EXPECT_FALSE(UIDialog::IsOpenAny());
}

// A dialog destroyed while open takes its back-key entry with it, so the next press reaches the one below.
TEST_F(DialogTest, AnOpenDialogThatIsDestroyedGivesTheBackKeyBack) {
    Show(R"(<Dialog name="upper"/><Dialog name="lower"/>)");
    const Ref<UIDialog> lower = Get<UIDialog>("lower");
    lower->SetBackEvent(lower->Closer(Note("lower")));
    lower->Open();
    const Ref<UIDialog> upper = Get<UIDialog>("upper");
    upper->SetBackEvent(upper->Closer(Note("upper")));
    upper->Open();
    StepSeconds(1);
    upper->GetSceneObject()->Destroy();
    StepFrames();
    PressBack();
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("lower"));
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

// The back key closes the dear-max popup as its button does; a second press while it slides out is no
// second close, so the flow that waits on it goes on once.
TEST_F(DialogTest, TheDearMaxPopupClosesOnceByItsButtonOrTheBackKey) {
    const auto card = New<CardData>(101u);
    for (const bool byBackKey : {true, false}) {
        Show("<DearMax/>");
        const Ref<DearMaxUI> popup = Get<DearMaxUI>("dearMaxUI");
        popup->Open(card, Note("completed"));
        StepSeconds(0.5f);
        EXPECT_THAT(Get<Label>("infoLabelUI")->Text(), testing::StartsWith(card->CardName()));
        if (byBackKey) {
            PressBack();
        } else {
            TapText("OK");
            Get<UIButtonEvent>("okButtonUI")->mReleased();
        }
        StepSeconds(1);
        EXPECT_FALSE(Get<UIDialog>("dearMaxUI")->IsOpen()) << byBackKey;
        EXPECT_THAT(TakeHeard(), ElementsAre("completed")) << byBackKey;
    }
}

// A dialog under a hidden parent is open by its own flag, yet no dialog shows.
TEST_F(DialogTest, ADialogUnderAHiddenParentIsOpenButNoneShows) {
    Show(R"(<Object name="parent"><Dialog name="dialog"/></Object>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    dialog->Open();
    EXPECT_TRUE(UIDialog::IsOpenAny());
    const Ref<SceneObject> parent = Get<Transform>("parent")->GetSceneObject();
    parent->SetActive(false);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(UIDialog::IsOpenAny());
    parent->SetActive(true);
    dialog->GetSceneObject()->SetActive(false);
    dialog->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(UIDialog::IsOpenAny()) << "a dialog shown without Open counts too";
}

// A popup that nothing may close, as a tutorial holds one, holds its close button, which keeps its look.
TEST_F(DialogTest, APopupWithoutADismissHoldsItsCloseButton) {
    Show(R"(<Dialog name="popup" with="OpenPopup"/>)");
    const Ref<OpenPopup> popup = Get<OpenPopup>("popup");
    const Ref<UIButtonEvent> close = Get<UIButtonEvent>("closeButtonUI");
    popup->Show(Action<>());
    StepSeconds(0.5f);
    EXPECT_FALSE(close->IsGrayOut());
    EXPECT_FALSE(close->GetComponent<Collider>()->IsEnabled());
    popup->Show(Note("dismissed"));
    StepSeconds(0.5f);
    EXPECT_FALSE(close->IsGrayOut());
    for (const Inspection::Tappable& target : Inspection::Tappables())
        if (target.object == close->GetSceneObject() && target.point)
            Tap(Canvas::ScreenToDesign(*target.point));
    EXPECT_THAT(TakeHeard(), ElementsAre("dismissed"));
}

TEST_F(DialogTest, ASlideOutLocksTapsUntilItEndsInAnyWay) {
    Time::SetTimeScale(0);
    const std::function<void(UIDialog&)> endings[] = {
        [](UIDialog&) { StepSeconds(0.5f); },
        [](UIDialog& dialog) { dialog.Open(); },
        [](UIDialog& dialog) { dialog.GetComponent<SlideUIBase>()->CompleteSlideIn(); },
        [](UIDialog& dialog) { dialog.GetSceneObject()->DestroyImmediate(); },
    };
    for (const auto& end : endings) {
        Show(R"(<Dialog name="dialog"/>)");
        Get<UIDialog>("dialog")->Open(Note("opened"));
        EXPECT_TRUE(UIButtonEvent::CanTap());
        Get<UIDialog>("dialog")->Close(Note("closed"));
        EXPECT_FALSE(UIButtonEvent::CanTap());
        end(*Get<UIDialog>("dialog"));
        EXPECT_TRUE(UIButtonEvent::CanTap());
        StepSeconds(0.5f);
    }
    EXPECT_THAT(m_heard, ElementsAre("closed"));
}

// A dialog tells of its slide-in only through the callback of `Open`: a wait on its slide is never answered.
TEST_F(DialogTest, ADialogTellsItHasSlidInOnlyThroughTheCallbackOfOpen) {
    Show(R"(<Dialog name="dialog"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    dialog->Open(Note("opened"));
    dialog->GetComponent<SlideUIBase>()->WaitCompleteSlideIn(Note("waited"));
    StepSeconds(1);
    dialog->GetComponent<SlideUIBase>()->WaitCompleteSlideIn(Note("waited"));
    EXPECT_THAT(m_heard, ElementsAre("opened"));
}

// On a 4:3 screen the panel starts 800 units above its rest; with the out-reverse flag cleared it leaves
// upwards, by the same distance.
TEST_F(DialogTest, OnANarrowScreenThePanelFallsFurtherAndWithoutReverseLeavesUpwards) {
    Screen::SetSize(1024, 768);
    ScreenSize::MeasureAgain();
    SimpleMenuSlideData& data = SimpleMenuSlideData::Dialog();
    const SimpleMenuSlideData kept = data;
    data.m_isOutReverse = false;
    Show(R"(<Dialog name="dialog"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    const Ref<SceneObject> base = dialog->FindDeep("Base", true);
    const float rest = base->GetLocalPositionY();
    dialog->Open();
    EXPECT_NEAR(base->GetLocalPositionY(), rest + 800, 0.01f);
    StepSeconds(1);
    dialog->Close();
    StepSeconds(data.m_outDelay + data.m_outDuration - 0.01f);
    EXPECT_GT(base->GetLocalPositionY(), rest + 700);
    data = kept;
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

// A dialog laid out active is hidden and listed once it is created; its first `Open` shows it.
TEST_F(DialogTest, ADialogLaidOutActiveStartsHiddenAndItsFirstOpenShowsIt) {
    Show(R"(<Dialog name="dialog" active="true"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(UIDialog::IsOpenAny());
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(UIDialog::IsOpenAny());
}

// An alpha dialog is open only at an alpha of exactly 1.
TEST_F(DialogTest, AnAlphaDialogIsOpenOnlyAtFullAlpha) {
    Show(R"(<Dialog name="alpha" base="UIDialogAlpha"/>)");
    const Ref<UIDialogAlpha> alpha = Get<UIDialogAlpha>("alpha");
    EXPECT_FALSE(alpha->IsOpen());
    alpha->Open();
    EXPECT_TRUE(alpha->IsOpen());
    EXPECT_TRUE(UIDialogAlpha::IsOpenAny());
    alpha->GetComponent<Widget>()->SetAlpha(0.999f);
    EXPECT_FALSE(alpha->IsOpen());
    EXPECT_FALSE(UIDialogAlpha::IsOpenAny());
}

// With slides off, opening and closing finish inside the calls, the shared event last.
TEST_F(DialogTest, WithSlidesOffOpenAndCloseFinishInsideTheCalls) {
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = true;
    Show(R"(<Dialog name="dialog"/>)");
    const auto token = UIDialog::mClosed.Add(Note("any closed"));
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    dialog->Open(Note("opened"));
    EXPECT_THAT(TakeHeard(), ElementsAre("opened"));
    dialog->Close(Note("closed"));
    EXPECT_THAT(TakeHeard(), ElementsAre("closed", "any closed"));
    EXPECT_FALSE(dialog->IsOpen());
    UIDialog::mClosed.Remove(token);
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
}

// An open dialog without a back action takes the back key and does nothing with it, so the screen under it
// never hears it; once the dialog has closed, the next press reaches the screen.
TEST_F(DialogTest, ADialogWithoutABackActionShieldsTheScreenUnderIt) {
    Show(R"(<Dialog name="dialog"/>)");
    const Ref<UIDialog> dialog = Get<UIDialog>("dialog");
    const Ref<SceneObject> screen = Show("<Widget/>");
    MngAndroidBackKey::Add(screen.Get(), [this] {
        m_heard.push_back("screen");
        return true;
    });
    dialog->Open();
    StepSeconds(0.5f);
    PressBack();
    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_EQ(MngAndroidBackKey::Count(), 2) << "the dialog's entry stays";
    dialog->Close();
    StepSeconds(0.5f);
    PressBack();
    EXPECT_THAT(m_heard, ElementsAre("screen"));
}

TEST_F(DialogTest, WithSlidesOffADialogThatReopensItselfKeepsTheBackKey) {
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = true;
    Show("<OkDialogUI/>");
    OkDialogUI::Open("", "First", [this] { OkDialogUI::Open("", "Second", Note("second")); });
    PressBack();
    EXPECT_THAT(Texts(), ElementsAre("Second", "OK"));
    PressBack();
    EXPECT_THAT(m_heard, ElementsAre("second"));
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
}

TEST_F(DialogTest, EachWayOutRunsItsCallback) {
    Show(
        R"(<OkDialogUI/><OkDialogAlphaUI/><OkDialogFrontFadeUI/><OkCancelDialogUI/><ErrorOkDialogUI name="error"/>)");
    OkDialogUI::SetInstance(Get<OkDialogUI>("okDialogUI"));
    const Action<> ok = [this] { OkDialogUI::Open("Title", "Message", Note("ok")); };
    const Action<> okOnly = [&] {
        ok();
        OkDialogUI::SetIsEnableFade(false);
    };
    const Action<> alpha = [this] { OkDialogAlphaUI::Open("Title", "Message", Note("ok")); };
    const Action<> front = [this] { OkDialogFrontFadeUI::Open("Title", "Message", Note("ok")); };
    const Action<> ask = [this] { OkCancelDialogUI::Open("Title", "Message", Note("ok"), Note("cancel")); };
    const Action<> error = [this] { Get<ErrorOkDialogUI>("error")->Open(" ", "Message", Note("ok")); };
    const Action<> backdrop = [] { Tap({480, 0}); };
    // OK, tapped where it was while the dialog slides out, is refused.
    const Action<> both = [] {
        optional<Vec2> okAt;
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.text == "OK" && target.point) okAt = Canvas::ScreenToDesign(*target.point);
        ASSERT_TRUE(okAt);
        TapText("Cancel");
        Tap(*okAt);
    };
    const std::tuple<Action<>, Action<>, const char*> cases[] = {
        {okOnly, backdrop, nullptr}, {ok, backdrop, "ok"},        {ok, PressBack, "ok"},
        {alpha, backdrop, "ok"},     {alpha, PressBack, "ok"},    {front, backdrop, "ok"},
        {front, PressBack, "ok"},    {ask, backdrop, nullptr},    {ask, PressBack, "cancel"},
        {ask, both, "cancel"},       {error, PressBack, nullptr}, {error, backdrop, nullptr},
    };
    for (int row = 0; const auto& [open, leave, answer] : cases) {
        SCOPED_TRACE(row++);
        open();
        StepSeconds(0.5f);
        leave();
        StepSeconds(0.5f);
        if (!answer) {
            EXPECT_THAT(m_heard, IsEmpty());
            TapText("OK");
            StepSeconds(0.5f);
        }
        EXPECT_THAT(TakeHeard(), ElementsAre(answer ? answer : "ok"));
        EXPECT_THAT(Texts(), IsEmpty());
    }
}

// A window is wired once; each open only hands it new callbacks, and an answer runs those of the latest open.
TEST_F(DialogTest, AReopenedDialogAnswersWithTheCallbacksOfItsLatestOpen) {
    Show(R"(<OkCancelDialogUI/><OkDialogFrontFadeUI/>)");
    OkCancelDialogUI::Open("Title", "First", Note("first ok"), Note("first cancel"));
    OkCancelDialogUI::Open2("Title", "Second", Note("second ok"));
    StepSeconds(0.5f);
    PressBack();
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "the second open gave no cancel";
    OkCancelDialogUI::Open("Title", "Third", Note("third ok"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("third ok"));

    OkDialogFrontFadeUI::Open("Title", "First", Note("first"));
    OkDialogFrontFadeUI::OpenWithoutTitle("Second", Note("second"));
    StepSeconds(0.5f);
    Tap({480, 0});
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("second"));
    EXPECT_THAT(Texts(), IsEmpty());
}

// The alpha dialog's OK and backdrop take touches only from its opening until a close starts.
TEST_F(DialogTest, TheAlphaDialogTakesTouchesOnlyWhileOpen) {
    Show(R"(<OkDialogAlphaUI/>)");
    const Ref<OkPanelUI> panel = Get<OkPanelUI>("okDialogAlphaUI");
    const auto touchable = [&] { return panel->OkButton()->GetCollider()->IsEnabled(); };
    EXPECT_FALSE(touchable());
    OkDialogAlphaUI::Open("Title", "Message", Note("ok"));
    StepSeconds(0.5f);
    EXPECT_TRUE(touchable());
    Input::PostKey(Key::Back);
    StepFrames();
    EXPECT_FALSE(touchable()) << "off as the close starts";
    EXPECT_THAT(m_heard, IsEmpty());
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("ok"));
    EXPECT_FALSE(touchable());
}

/// A blank title hides its frame and its label; the label still holds the text as given.
TEST_F(DialogTest, TheTitleFrameShowsOnlyForATitleWithSomethingInIt) {
    Show(R"(<OkDialogUI/>)");
    const std::pair<const char*, bool> cases[] = {{"", false}, {" ", false}, {"Notice", true}, {" ", false}};
    for (const auto& [title, isShown] : cases) {
        SCOPED_TRACE(string("\"") + title + "\"");
        OkDialogUI::Open(title, "M", Note("ok"));
        StepSeconds(0.5f);
        EXPECT_EQ(Get<Sprite>("titleBaseUI")->IsActiveSelf(), isShown);
        EXPECT_EQ(Get<Label>("titleLabelUI")->GetSceneObject()->IsActiveSelf(), isShown);
        EXPECT_EQ(Get<Label>("titleLabelUI")->Text(), title);
        TapText("OK");
        StepSeconds(0.5f);
    }
}

// The question without a cancel of its own closes on Cancel or the back key and runs nothing; a blank title
// shows no plate; the static close slides the dialog out without its callback.
TEST_F(DialogTest, TheQuestionWithoutACancelTheBlankTitleAndTheStaticClose) {
    Show(R"(<OkDialogUI/><OkCancelDialogUI/>)");
    OkDialogUI::SetInstance(Get<OkDialogUI>("okDialogUI"));
    OkCancelDialogUI::SetInstance(Get<OkCancelDialogUI>("okCancelDialogUI"));
    for (const auto& leave :
         {std::function<void()>([] { TapText("Cancel"); }), std::function<void()>(PressBack)}) {
        OkCancelDialogUI::Open2("Title", "Message", Note("ok"));
        StepSeconds(0.5f);
        leave();
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), IsEmpty());
        EXPECT_THAT(Texts(), IsEmpty());
    }
    OkDialogUI::Open("   ", "Message", Note("ok"));
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), ElementsAre("Message", "OK"));
    OkDialogUI::Close();
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_THAT(Texts(), IsEmpty());
    // Closing the hidden dialog still tells those who wait for any close, and leaves taps free.
    const auto token = UIDialog::mClosed.Add(Note("any closed"));
    OkCancelDialogUI::Close();
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("any closed"));
    EXPECT_TRUE(UIButtonEvent::CanTap());
    EXPECT_THAT(Texts(), IsEmpty());
    UIDialog::mClosed.Remove(token);
}

// OK sounds the decision, the weightier one after `Open2`; the OK dialog's backdrop closes it with the cancel
// sound until fade closing is turned off, and every open turns it on again; the question's backdrop is
// silent.
TEST_F(DialogTest, TheButtonsAndTheBackdropSoundAsTheDialogSays) {
    test::SoundEffects sounds("GAME_SOUND_LOCAL", {"decide", "confirm", "cancel"}, "");
    Show(R"(<OkDialogUI/><OkCancelDialogUI/>)");
    OkDialogUI::SetInstance(Get<OkDialogUI>("okDialogUI"));
    const Action<> ok = [this] { OkDialogUI::Open("Title", "Message", Note("ok")); };
    const Action<> okOnly = [&] {
        ok();
        OkDialogUI::SetIsEnableFade(false);
    };
    const Action<> reopened = [&] {
        OkDialogUI::Open("Title", "First", Note("first"));
        OkDialogUI::SetIsEnableFade(false);
        ok();
    };
    const Action<> ask = [this] { OkCancelDialogUI::Open("Title", "Message", Note("ok"), Note("cancel")); };
    const Action<> ask2 = [this] { OkCancelDialogUI::Open2("Title", "Message", Note("ok")); };
    const Action<> askText2 = [this] { OpenOkCancel2(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Note("ok")); };
    const Action<> backdrop = [] { Tap({480, 0}); };
    const Action<> tapOk = [] { TapText("OK"); };
    const struct {
        const char* name;
        Action<> open, leave;
        std::vector<string> heard, cues;
    } cases[] = {
        {"question, OK", ask, tapOk, {"ok"}, {"decide"}},
        {"weightier question, OK", ask2, tapOk, {"ok"}, {"confirm"}},
        {"weightier question of a dialog text, OK", askText2, tapOk, {"ok"}, {"confirm"}},
        {"question, backdrop", ask, backdrop, {}, {}},
        {"OK dialog, backdrop", ok, backdrop, {"ok"}, {"cancel"}},
        {"fade closing off, backdrop", okOnly, backdrop, {}, {}},
        {"opened again, backdrop", reopened, backdrop, {"ok"}, {"cancel"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        StepSeconds(0.5f);
        sounds.Listen(0);
        sounds.Forget();
        c.leave();
        StepSeconds(0.5f);
        sounds.Listen(0);
        EXPECT_EQ(TakeHeard(), c.heard);
        List<string> cues;
        for (const auto& [cue, at] : sounds.Cues()) cues.push_back(cue);
        EXPECT_EQ(cues, c.cues);
        if (!Texts().empty()) {
            PressBack();
            TakeHeard();
        }
        EXPECT_THAT(Texts(), IsEmpty());
    }
}

// Before a window is registered, the static close and fade switch reach no copy of it in a scene.
TEST_F(DialogTest, TheStaticCallsDoNothingUntilAWindowIsRegistered) {
    Show(R"(<OkDialogUI/><OkCancelDialogUI/>)");
    OkDialogUI::Open("Title", "Message", Note("ok"));
    StepSeconds(0.5f);
    OkDialogUI::SetIsEnableFade(false);
    OkDialogUI::Close();
    StepSeconds(0.5f);
    EXPECT_TRUE(Get<OkDialogUI>("okDialogUI")->IsOpen());
    Tap({480, 0});
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("ok")) << "the backdrop still closes";

    OkCancelDialogUI::Open("Title", "Question", Note("yes"));
    StepSeconds(0.5f);
    OkCancelDialogUI::Close();
    StepSeconds(0.5f);
    EXPECT_TRUE(Get<OkCancelDialogUI>("okCancelDialogUI")->IsOpen());
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("yes"));
}

/// A title of white space shows neither its plate nor its label.
TEST_F(DialogTest, ATitleShowsWithItsPlateUnlessItIsBlank) {
    Show("<OkDialogUI/>");
    const std::pair<const char*, bool> cases[] = {{"", false}, {"  ", false}, {"Rank", true}};
    for (const auto& [title, isShown] : cases) {
        SCOPED_TRACE(title);
        OkDialogUI::Open(title, "Message", Note("ok"));
        StepSeconds(0.5f);
        EXPECT_EQ(bool(Scenes::Find("titleBaseUI")), isShown);
        EXPECT_EQ(std::ranges::count(Texts(), "Rank"), isShown ? 1 : 0);
        TapText("OK");
        StepSeconds(0.5f);
    }
}

/// The message goes through the local text's format, whatever the text around it.
TEST_F(DialogTest, AMessageShowsThroughItsFormat) {
    Show(R"(<OkDialogUI/>)");
    LocalSystemTextIdExt::Clear();
    LocalSystemTextTable::LoadFromCsv("COMMON,DIALOG_MESSAGE,<< {0} >>");
    OkDialogUI::Open("", "The download failed", Note("ok"));
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Contains("<< The download failed >>"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("The download failed")));
    TapText("OK");
    StepSeconds(0.5f);
    LocalSystemTextIdExt::Clear();
}

/// A dialog text opens its dialog even without a row; one callback is for OK alone.
TEST_F(DialogTest, DialogTextsOpenTheirDialogsAndCallOnlyWhatTheyWereGiven) {
    Show(R"(<OkDialogUI/><OkCancelDialogUI/>)");
    DialogTextIdExt::Clear();
    DialogTextTable::LoadFromCsv("HOME,EXIT_CHECK,Leave?,Sure?");
    OpenOkCancel(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Note("ok"));
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Leave?", "Sure?"}));
    TapText("Cancel");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "nothing on cancel";
    EXPECT_THAT(Texts(), IsEmpty());

    OpenOk(DIALOG_TEXT_ID::LINK_CHECK_OPEN, Note("closed"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("closed")) << "a dialog without a row";

    for (const auto& leave :
         {std::function<void()>([] { TapText("Cancel"); }), std::function<void()>(PressBack)}) {
        OpenOkCancel(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Note("ok"), Note("cancel"));
        StepSeconds(0.5f);
        leave();
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAre("cancel"));

        OpenOkCancel2(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Note("ok"));
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"Leave?", "Sure?"}));
        leave();
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "the weightier question calls nothing on cancel";
        EXPECT_THAT(Texts(), IsEmpty());
    }
    OpenOkCancel2(DIALOG_TEXT_ID::HOME_EXIT_CHECK, Note("ok"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("ok"));
    DialogTextIdExt::Clear();
}

TEST_F(DialogTest, ANewNoticeReplacesTheOldAndStartsOver) {
    Show("<InfoBarUI/>");
    InfoBarUI::SetInstance(Get<InfoBarUI>("infoBarUI"));
    InfoBarUI::Open("First");
    StepSeconds(2);
    InfoBarUI::Open("{0:N0} fans", 1234567);
    StepSeconds(2);
    EXPECT_THAT(Texts(), ElementsAre("1,234,567 fans"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), IsEmpty());
}

// The new costume popup numbers its page only among several, and a chain of no titles completes at once.
TEST_F(DialogTest, TheNewItemPopupsNumberTheirPagesAndPassOverNothing) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/>
        <Canvas><NewCostume name="costume"/><NewTitle name="title"/></Canvas></Layout>)");
    NewCostumeUI::SetInstance(canvas->FindDeep("costume", true)->GetComponent<NewCostumeUI>());
    NewTitleUI::SetInstance(canvas->FindDeep("title", true)->GetComponent<NewTitleUI>());
    NewTitleUI::Open(true, List<u32>{}, Note("no titles"));
    EXPECT_THAT(TakeHeard(), ElementsAre("no titles"));
    EXPECT_FALSE(UIDialog::IsOpenAny());
    const Ref<Label> page = canvas->FindDeep("pageNumber", true)->GetComponent<Label>();
    NewCostumeUI::Open(CharaTable::First(), CostumeTable::First(), 0, 1, Note("closed"));
    EXPECT_FALSE(page->IsActiveSelf());
    NewCostumeUI::Open(CharaTable::First(), CostumeTable::First(), 2, 5, Note("closed"));
    EXPECT_TRUE(page->IsActiveSelf());
    EXPECT_EQ(page->Text(), "3/5");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// The static calls open the registered popup alone: one that is only there in a scene is never used.
TEST_F(DialogTest, ANewItemPopupThatIsNotRegisteredIsNotOpened) {
    Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/>
        <Canvas><NewCostume/><NewCostumeMulti/><NewTitle/></Canvas></Layout>)");
    NewCostumeUI::SetInstance({});
    NewCostumeMultiUI::SetInstance({});
    NewTitleUI::SetInstance({});
    EXPECT_THROW(NewCostumeUI::Open(CharaTable::First(), CostumeTable::First(), 0, 1, Note("costume")),
                 Error);
    EXPECT_THROW(NewCostumeMultiUI::Open({}, Note("costumes")), Error);
    EXPECT_THROW(NewTitleUI::Open(true, 1u, Note("title")), Error);
    EXPECT_FALSE(UIDialog::IsOpenAny());
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// The several new costumes leave their list, and only then does the flow go on.
TEST_F(DialogTest, TheNewCostumesPopupEmptiesItsListBeforeItCompletes) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/>
        <Canvas><NewCostumeMulti name="costumes"/></Canvas></Layout>)");
    NewCostumeMultiUI::SetInstance(canvas->FindDeep("costumes", true)->GetComponent<NewCostumeMultiUI>());
    const Ref<IScroll> list = canvas->FindDeep("costumeListUI", true)->GetComponent<IScroll>();
    const auto owned = [](u32 id, u32 chara) { return New<CostumeData>(CostumeDataP{id, chara, 0}); };
    const auto rows = [&] { return list->UIWrapContent()->GetSceneObject()->ChildObjects().size(); };
    optional<size_t> rowsAtCompletion;
    NewCostumeMultiUI::Open({owned(201, 1), owned(202, 2), owned(203, 3)},
                            [&] { rowsAtCompletion = rows(); });
    StepSeconds(1);
    EXPECT_GT(rows(), 0u);
    TapText("OK");
    StepSeconds(1);
    ASSERT_TRUE(rowsAtCompletion) << "completed";
    EXPECT_EQ(*rowsAtCompletion, 0u);
}

// Titles come one after another, each closed by OK or by the back key, and the chain completes after the
// last; an id that the table lacks is passed over without a dialog.
TEST_F(DialogTest, TitlesOpenOneAfterAnotherAndAnUnknownOneIsPassedOver) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/>
        <Canvas><NewTitle name="title"/></Canvas></Layout>)");
    NewTitleUI::SetInstance(canvas->FindDeep("title", true)->GetComponent<NewTitleUI>());
    const Ref<UIDialog> dialog = canvas->FindDeep("title", true)->GetComponent<UIDialog>();
    NewTitleUI::Open(true, 999'999u, Note("unknown"));
    EXPECT_THAT(TakeHeard(), ElementsAre("unknown"));
    EXPECT_FALSE(UIDialog::IsOpenAny());
    NewTitleUI::Open(true, List<u32>{1, 2, 3}, Note("all shown"));
    for (int shown = 1; shown <= 3; ++shown) {
        StepSeconds(1);
        EXPECT_TRUE(dialog->IsOpen()) << shown;
        EXPECT_THAT(TakeHeard(), IsEmpty()) << shown;
        if (shown == 2) {
            PressBack();
        } else {
            TapText("OK");
        }
        StepSeconds(1);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("all shown"));
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

// A text id's wording takes its arguments as plain texts, so a number format inside it does nothing; a text
// format applies it. Six arguments are taken.
TEST_F(DialogTest, ANoticeFormatsATextIdPlainlyAndATextByItsPlaceholders) {
    Show("<InfoBarUI/>");
    InfoBarUI::SetInstance(Get<InfoBarUI>("infoBarUI"));
    SystemTextTable::LoadFromCsv("COMMON,SLASH,{0:N0}/{1}{2}{3}{4}{5}");
    SystemTextIdExt::Clear();
    InfoBarUI::Open(SYSTEM_TEXT_ID::COMMON_SLASH, 1234567, 5, "", "", "", "!");
    EXPECT_THAT(Texts(), ElementsAre("1234567/5!"));
    InfoBarUI::Open("{0:N0}/{1}{2}{3}{4}{5}", 1234567, 5, "", "", "", "!");
    EXPECT_THAT(Texts(), ElementsAre("1,234,567/5!"));
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    SystemTextIdExt::Clear();
}

// A text id's notice shows the row's text; an id without a row replaces the notice with an empty one.
TEST_F(DialogTest, ATextIdNoticeShowsItsRowOrNothing) {
    Show("<InfoBarUI/>");
    InfoBarUI::SetInstance(Get<InfoBarUI>("infoBarUI"));
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,SLASH,Saved<br>at last");
    OpenInfoBarUI(SYSTEM_TEXT_ID::COMMON_SLASH);
    EXPECT_THAT(Texts(), ElementsAre("Saved\nat last"));
    OpenInfoBarUI(SYSTEM_TEXT_ID::HOME_DOUBLE_TAP_MESSAGE);
    StepFrames(2);
    EXPECT_THAT(Texts(), IsEmpty());
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    SystemTextIdExt::Clear();
}

// Only the registered bar shows the static calls' notices: a bar that a screen holds never stands in.
TEST_F(DialogTest, TheStaticNoticesShowOnlyOnTheRegisteredBar) {
    Show("<InfoBarUI/>");
    InfoBarUI::Open("Nobody shows this");
    InfoBarUI::Close();
    StepFrames(2);
    EXPECT_THAT(Texts(), IsEmpty());
    InfoBarUI::SetInstance(Get<InfoBarUI>("infoBarUI"));
    InfoBarUI::Close();
    EXPECT_THAT(Texts(), IsEmpty()) << "a close with nothing showing";
    InfoBarUI::Open("Shown");
    EXPECT_THAT(Texts(), ElementsAre("Shown"));
    InfoBarUI::Close();
    EXPECT_THAT(Texts(), IsEmpty());
}

// A debug notice is yellow and shows only while the debug menu is visible; a formatted one shows nothing.
// A plain notice turns the label white again, and a notice straight on the bar keeps the last colour.
TEST_F(DialogTest, ADebugNoticeIsYellowAndAPlainNoticeTurnsTheBarWhiteAgain) {
    Show("<InfoBarUI/>");
    const Ref<InfoBarUI> bar = Get<InfoBarUI>("infoBarUI");
    InfoBarUI::SetInstance(bar);
    const Ref<Label> label = Get<Label>("labelUI");
    const Color yellow(1, 235 / 255.f, 4 / 255.f, 1);
    KelmUtils::SetIsDebugMenuInvisible(false);
    InfoBarUI::OpenDebug("Debug");
    EXPECT_EQ(label->GetColor(), yellow);
    bar->DoOpen("Direct");
    EXPECT_THAT(Texts(), ElementsAre("Direct"));
    EXPECT_EQ(label->GetColor(), yellow);
    InfoBarUI::Open("Plain");
    EXPECT_EQ(label->GetColor(), Color::White());
    InfoBarUI::OpenDebug("{0}", 1);
    InfoBarUI::OpenDebug(SYSTEM_TEXT_ID::COMMON_SLASH, 1, 2);
    EXPECT_THAT(Texts(), ElementsAre("Plain"));
    EXPECT_EQ(label->GetColor(), Color::White());
    KelmUtils::SetIsDebugMenuInvisible(true);
    StepSeconds(1);
    InfoBarUI::OpenDebug("Hidden");
    EXPECT_THAT(Texts(), ElementsAre("Plain"));
    StepSeconds(1.7f);
    EXPECT_THAT(Texts(), IsEmpty()) << "the showing ran on untouched";
    KelmUtils::SetIsDebugMenuInvisible(false);
}

TEST_F(DialogTest, AMenuSlidesInStaggeredToWhereItsAnchorsAre) {
    Show(
        R"(<SimpleMenuSlideUI name="menu" objectList="*"><Slide name="first" x="10"/><PageHeader name="second" title="Page"/></SimpleMenuSlideUI>)");
    const Ref<SlideUIBase> menu = Get<SlideUIBase>("menu");
    menu->PlaySlideIn(false, Note("in"));
    menu->WaitCompleteSlideIn(Note("waited"));
    StepFrames(2);
    EXPECT_LT(Get<Transform>("first")->GetLocalPositionX(), 1100);
    // The header stands 8 past the top right corner.
    EXPECT_EQ(Get<Transform>("second")->GetLocalPositionX(), 520 + 1100);
    Screen::SetSize(1200, 576);
    StepSeconds(1);
    EXPECT_THAT(m_heard, ElementsAre("in", "waited"));
    EXPECT_EQ(Get<Transform>("second")->GetLocalPositionX(), 608);
}

/// The points won, and the balance before and after: it stops at the limit, and the message speaks of the
/// limit only when the points went past it.
TEST_F(DialogTest, FriendPointsStopAtTheLimitAndOnlyPastItDoesTheMessageSaySo) {
    Show(R"(<FriendPointResult name="points"/>)");
    const Ref<FriendPointResultUI> points = Get<FriendPointResultUI>("points");
    const struct {
        u32 before, add;
        string_view after, message;
    } cases[] = {
        {100, 30, "130", "Your idol supported other producers\nand earned 30 Friend Points."},
        {99969, 30, "99999", "Your idol supported other producers\nand earned 30 Friend Points."},
        {99970, 30, "99999", "Your idol earned 30 Friend Points.\nYou cannot hold any more."},
        {4294967295, 1, "99999", "Your idol earned 1 Friend Points.\nYou cannot hold any more."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} and {} more", c.before, c.add));
        points->Open(c.before, c.add, Note("closed"));
        StepSeconds(0.5f);
        EXPECT_EQ(Get<Label>("titleLabelUI")->Text(), "Friend Points");
        EXPECT_EQ(Get<Label>("infoLabelUI")->Text(), c.message);
        EXPECT_EQ(Get<Label>("beforePointUI")->Text(), fmt::to_string(c.before));
        EXPECT_EQ(Get<Label>("afterPointUI")->Text(), c.after);
        TapText("OK");
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    }
}

} // namespace
} // namespace kelm
