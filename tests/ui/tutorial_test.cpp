#include "core/kelm_utils.h"
#include "core/time_scale_utils.h"
#include "master/texts/tutorial_text.h"
#include "net/wire_format.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/dialog.h"
#include "ui/images/loaded_image.h"
#include "ui/kit_test.h"
#include "ui/tutorial/scene_object_container_ui.h"
#include "ui/tutorial/simple_tutorial.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "ui/tutorial/tutorial_pages.h"
#include "ui/tutorial/tutorial_skip.h"
#include "ui/tutorial_skip_dialog.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tutorial_live::SceneObjectContainerUI;
using tutorial_live::TutorialLiveHighlightUI;

class TutorialTest : public KitTest {
protected:
    /// The names of the children of the object of that name, in their order.
    List<string> ChildNames(string_view name) const {
        const Ref<Transform> parent = Get<Transform>(name);
        List<string> names;
        for (int i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->Name());
        return names;
    }
};

// The template as the system scene has it, a bar of buttons, and a layer of menu bars over the screen.
constexpr const char* SCREEN = R"(
    <Panel name="TutorialHighlightUI" sortingOrder="180" with="Collider TutorialHighlightUI" active="false">
      <Sprite name="fadeUI" sprite="fade" alpha="0.5"/>
    </Panel>
    <Widget name="bar" size="400 200" pivot="BottomLeft" pos="-300 -200">
      <TextButton name="left" text="Left" width="120" height="60" pos="60 100"/>
      <TextButton name="corner" text="Corner" width="120" height="60" anchor="TopRight" pos="-60 -30"/>
      <Panel name="badge" sortingOrder="20"><TextButton name="right" text="Right" width="80" height="60" pos="340 100"/></Panel>
    </Widget>
    <Panel sortingOrder="20"><TextButton name="menu" text="Menu" width="120" height="60" pos="300 -250"/></Panel>)";

TEST_F(TutorialTest, AHighlightTakesItsTargetOverTheDimmingAndGivesItBack) {
    Show(SCREEN);
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    const Ref<SceneObject> corner = Get<Transform>("corner")->GetSceneObject();
    const Vec3 place = corner->GetGlobalPosition();

    const Ref<TutorialHighlightUI> highlight = TutorialHighlightUI::Play(corner);
    const Ref<Widget> fade = highlight->GetComponentInChildren<Sprite>();
    EXPECT_FLOAT_EQ(fade->Alpha(), 0) << "fades in from clear";
    StepFrames();
    EXPECT_EQ(corner->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    EXPECT_EQ(highlight->GetParent()->Name(), "bar");
    EXPECT_THAT(corner->GetGlobalPosition(), IsNear(place)) << "anchored to the same rectangle";
    EXPECT_EQ(NameAt(Vec2(place)), "corner");
    // All else in its layer, the far corners of the screen too, is behind the dimming; the menu bars draw in
    // a layer of their own above the target's.
    for (const Vec2& point : {Vec2(-240, -100), Vec2(-508, 284)})
        EXPECT_EQ(NameAt(point), "TutorialHighlightUI(Clone)") << point.x << " " << point.y;
    EXPECT_EQ(NameAt(Vec2(300, -250)), "menu");

    StepSeconds(1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f);

    highlight->Stop();
    StepFrames();
    EXPECT_EQ(corner->GetParent()->Name(), "bar");
    EXPECT_THAT(ChildNames("bar"), ElementsAre("left", "badge", "corner")) << "back as the last child";
    EXPECT_THAT(corner->GetGlobalPosition(), IsNear(place));
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "left");
    EXPECT_EQ(NameAt(Vec2(300, -250)), "menu");
}

// The dimming fades in on the unscaled clock: a guide that stops the game still dims the screen.
TEST_F(TutorialTest, TheDimmingFadesInWhileTheGameStandsStill) {
    Show(SCREEN);
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    TimeScaleUtils::SetValueWithoutCallback(0);
    const Ref<TutorialHighlightUI> highlight = TutorialHighlightUI::Play(Get<Transform>("left"));
    const Ref<Widget> fade = highlight->GetComponentInChildren<Sprite>();
    StepSeconds(0.15f);
    EXPECT_GT(fade->Alpha(), 0);
    EXPECT_LT(fade->Alpha(), 0.5f) << "half way through";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f);
    TimeScaleUtils::SetValueWithoutCallback(1);
    highlight->Stop();
    StepFrames();
}

// Only the registered template is copied: once it has gone, a running highlight, with its target inside,
// does not stand in for it.
TEST_F(TutorialTest, AHighlightIsCopiedFromTheRegisteredTemplateAlone) {
    Show(SCREEN);
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    const Ref<SceneObject> corner = Get<Transform>("corner")->GetSceneObject();
    const Ref<TutorialHighlightUI> running = TutorialHighlightUI::Play(corner);
    StepFrames();
    Get<Transform>("TutorialHighlightUI")->GetSceneObject()->DestroyImmediate();

    EXPECT_THROW(TutorialHighlightUI::Play(Get<Transform>("left")->GetSceneObject()), Error);
    StepFrames();
    EXPECT_EQ(Scenes::FindComponents<TutorialHighlightUI>(true).size(), 1u) << "no copy of the running one";
    EXPECT_EQ(Get<Transform>("left")->GetParent()->Name(), "bar");
    EXPECT_EQ(corner->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    running->Stop();
}

// A tap on the target that asks a question: the dialog opens in its own layer, over the dimming's, and the
// highlight keeps its target all the while.
TEST_F(TutorialTest, AHighlightKeepsItsTargetWhileADialogOpenedAfterItIsOpen) {
    Show(string(SCREEN) + R"(<Dialog name="question" title="Sure?" width="300" height="200"/>)");
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    const Ref<SceneObject> left = Get<Transform>("left")->GetSceneObject();
    const Ref<UIDialog> question = Get<UIDialog>("question");
    const Ref<TutorialHighlightUI> highlight = TutorialHighlightUI::Play(left, 3);
    StepFrames();
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "left");

    question->Open();
    StepSeconds(1);
    EXPECT_EQ(left->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    EXPECT_NE(NameAt(Vec2(-240, -100)), "left") << "the dialog's backdrop is in front";
    EXPECT_NE(NameAt(Vec2(0, 0)), "TutorialHighlightUI(Clone)");
    const Ref<Widget> fade = highlight->GetComponentInChildren<Sprite>();
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f) << "the dimming stays";

    question->Close();
    StepSeconds(1);
    EXPECT_EQ(left->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "left");
    EXPECT_EQ(NameAt(Vec2(40, -30)), "TutorialHighlightUI(Clone)");

    // A dialog that holds the target, opened before its highlight, is the highlight's own.
    highlight->Stop();
    question->Open();
    StepSeconds(1);
    const Ref<SceneObject> inside = Get<Transform>("closeButtonUI")->GetSceneObject();
    const Ref<TutorialHighlightUI> own = TutorialHighlightUI::Play(inside, 100);
    StepFrames();
    EXPECT_EQ(inside->GetParent()->Name(), "TutorialHighlightUI(Clone)");
    // Stopped, it takes nothing again before it is gone.
    own->Stop();
    StepFrames();
    ASSERT_TRUE(inside);
    EXPECT_NE(inside->GetParent()->Name(), "TutorialHighlightUI(Clone)");
}

// The dimming's depth is the depth given, or one above the depth of the panel over the target, and the
// panels under it are lifted by that depth. Its layer is the same, but never lower than the layer that the
// target draws in, where it comes to the front: under it the target's own bar would cover it, and the guide's
// way on would be out of reach.
TEST_F(TutorialTest, TheDimmingTakesTheGivenDepthOrOneAboveTheTargetsPanel) {
    constexpr const char* MORE = R"(
        <Panel name="deepBar" depth="7"><TextButton name="deep" text="Deep" width="80" height="40" pos="-300 200"/></Panel>
        <Panel sortingOrder="20">
          <Sprite name="tabBack" sprite="fade" size="200 80" pos="0 200" with="Collider"/>
          <Panel name="tabPanel" depth="2" sortingOrder="25">
            <TextButton name="tab" text="Tab" width="80" height="40" pos="0 200"/>
          </Panel>
        </Panel>)";
    struct Case {
        const char* target;
        Vec2 place;
        optional<int> depth;
        int expectedDepth, expectedLayer;
        const char* tapped;
    };
    const Case cases[] = {
        {"menu", {300, -250}, 30, 30, 30, "menu"}, {"menu", {300, -250}, {}, 1, 20, "menu"},
        {"deep", {-300, 200}, {}, 8, 8, "deep"},   {"deep", {-300, 200}, 3, 3, 3, "deep"},
        {"tab", {0, 200}, 3, 3, 25, "tab"},        {"tabPanel", {0, 200}, 3, 3, 20, "tab"},
    };
    for (const auto& [target, place, depth, expectedDepth, expectedLayer, tapped] : cases) {
        SCOPED_TRACE(string(target) + " " + std::to_string(depth.value_or(-1)));
        Show(string(SCREEN) + MORE);
        TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
        const Ref<TutorialHighlightUI> highlight = TutorialHighlightUI::Play(Get<Transform>(target), depth);
        StepFrames();
        const Ref<Panel> overlay = highlight->GetComponent<Panel>();
        EXPECT_EQ(overlay->SortingOrder(), expectedLayer);
        EXPECT_EQ(overlay->Depth(), expectedDepth);
        EXPECT_EQ(NameAt(place), tapped);
        if (string_view(target) == "tabPanel") {
            const Ref<Panel> own = Get<Panel>("tabPanel");
            EXPECT_EQ(own->Depth(), 2 + 3);
            EXPECT_EQ(own->SortingOrder(), 25 + 3);
        }
        highlight->Stop();
        StepFrames();
    }
}

// A bar drawn in a layer of its own, above the depth given: the dimming and its target come in that layer,
// in front of the bar's backdrop, so that the guide's target shows and takes the tap; in a lower layer the
// backdrop would cover both.
TEST_F(TutorialTest, AHighlightBelowItsTargetsLayerStillShowsTheTargetAndTakesItsTap) {
    Show(string(SCREEN) + R"(
        <Panel name="sheet" sortingOrder="40">
          <Sprite name="backdrop" sprite="fade" size="300 200" pos="0 150" with="Collider"/>
          <Sprite name="goal" sprite="fade" size="60 40" pos="0 150" depth="1" with="Collider"/>
        </Panel>)");
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    ASSERT_EQ(NameAt(Vec2(0, 150)), "goal");
    const Ref<TutorialHighlightUI> highlight = TutorialHighlightUI::Play(Get<Transform>("goal"), 3);
    StepSeconds(1);
    EXPECT_EQ(NameAt(Vec2(0, 150)), "goal");
    EXPECT_EQ(NameAt(Vec2(100, 150)), "TutorialHighlightUI(Clone)") << "the backdrop is dimmed";
    highlight->Stop();
}

// The target's own panels, those of order 0 too, are lifted over the dimming by its depth, in depth and in
// order, and stay lifted once it has stopped.
TEST_F(TutorialTest, ThePanelsUnderTheTargetAreLiftedByTheDepthForGood) {
    Show(string(SCREEN) + R"(<Widget name="card" size="80 60" pos="0 200">
          <Panel name="shine" sortingOrder="5"/><Panel name="glow" depth="2"/>
        </Widget>)");
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    const Ref<Panel> badge = Get<Panel>("badge"), shine = Get<Panel>("shine"), glow = Get<Panel>("glow");
    const Ref<TutorialHighlightUI> onBadge = TutorialHighlightUI::Play(badge, 50);
    StepFrames();
    EXPECT_EQ(badge->SortingOrder(), 70);
    EXPECT_EQ(NameAt(Vec2(40, -100)), "right");
    onBadge->Stop();
    StepFrames();
    EXPECT_EQ(badge->SortingOrder(), 70);

    const Ref<TutorialHighlightUI> onCard = TutorialHighlightUI::Play(Get<Transform>("card"), 10);
    StepFrames();
    EXPECT_EQ(shine->SortingOrder(), 15);
    EXPECT_EQ(glow->SortingOrder(), 10);
    EXPECT_EQ(glow->Depth(), 12);
    onCard->Stop();
    StepFrames();
    EXPECT_EQ(shine->SortingOrder(), 15);
    EXPECT_EQ(glow->SortingOrder(), 10);
    EXPECT_EQ(glow->Depth(), 12);
}

TEST_F(TutorialTest, AContainerGathersObjectsAndPutsEachBackInItsPlace) {
    Show(SCREEN);
    const auto object = [&](string_view name) { return Get<Transform>(name)->GetSceneObject(); };
    const Ref<SceneObject> bar = object("bar");
    const Ref<SceneObject> left = object("left"), right = object("right");
    const Ref<SceneObjectContainerUI> container = SceneObjectContainerUI::Create({left, right}, bar);
    EXPECT_EQ(container->Name(), "ContainerUI");
    EXPECT_EQ(left->GetParent()->Name(), "ContainerUI");
    EXPECT_EQ(right->GetParent()->Name(), "ContainerUI");
    ASSERT_EQ(container->Table().size(), 2u);
    EXPECT_EQ(container->Table()[0].ID(), left->GetInstanceID());
    EXPECT_EQ(container->Table()[1].OriginalParent()->Name(), "badge");

    const Ref<SceneObject> holder = container->GetSceneObject();
    CleanupIfNotNull(container);
    StepFrames();
    EXPECT_FALSE(holder);
    EXPECT_EQ(left->GetParent()->Name(), "bar");
    EXPECT_EQ(right->GetParent()->Name(), "badge");

    // Each returns as the last child of its parent, in the order they were gathered.
    CleanupIfNotNull(SceneObjectContainerUI::Create({object("corner"), left}, bar));
    StepFrames();
    EXPECT_THAT(ChildNames("bar"), ElementsAre("badge", "corner", "left"));
}

TEST_F(TutorialTest, ALiveHighlightLiftsItsGatheredTargetsTogetherAndOneAtATime) {
    Show(SCREEN);
    TutorialHighlightUI::SetInstance(Get<TutorialHighlightUI>("TutorialHighlightUI"));
    const Ref<SceneObject> bar = Get<Transform>("bar")->GetSceneObject();
    TutorialLiveHighlightUI live;
    live.Play({Get<Component>("left"), Get<Component>("corner")}, bar, 30);
    StepFrames();
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "left");
    EXPECT_EQ(NameAt(Vec2(40, -30)), "corner");
    EXPECT_EQ(NameAt(Vec2(40, -100)), "TutorialHighlightUI(Clone)");

    live.Play(Get<Component>("right"));
    StepFrames();
    EXPECT_EQ(Get<Transform>("left")->GetParent()->Name(), "bar");
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "TutorialHighlightUI(Clone)");
    EXPECT_EQ(NameAt(Vec2(40, -100)), "right");
    live.Stop();
    StepFrames();
    EXPECT_EQ(NameAt(Vec2(-240, -100)), "left");
}

TEST_F(TutorialTest, TapIconsHideUntilShownAndAbsentOnesAreSkipped) {
    Show(R"(<Panel name="icon" with="TutorialTapIconUI"/>)");
    const Ref<TutorialTapIconUI> icon = Get<TutorialTapIconUI>("icon");
    EXPECT_FALSE(icon->GetSceneObject()->IsActiveSelf()) << "hidden once as it wakes";
    SetActiveAll({nullptr, icon}, true);
    EXPECT_TRUE(icon->GetSceneObject()->IsActiveSelf());
    SetActiveIfNotNull(icon, false);
    EXPECT_FALSE(icon->GetSceneObject()->IsActiveSelf());
}

// A message in words, two in pictures, one in pictures with nothing to say; LIVE_201 has no row.
constexpr const char* MESSAGES = "LIVE,101,CENTER,Hello,smile,,1\n"
                                 "LIVE,102,CENTER,Look,normal,[tutorial_01],0\n"
                                 "LIVE,301,CENTER,Then this,normal,[tutorial_02],0\n"
                                 "LIVE,302,CENTER, ,normal,[tutorial_01],0";

// Closing with no window registered, as on a screen started on its own, does nothing.
TEST_F(TutorialTest, ClosingWithoutAWindowDoesNothing) {
    ASSERT_FALSE(TutorialMessageUI::IsOpen());
    EXPECT_NO_THROW(TutorialMessageUI::Close());
    EXPECT_FALSE(TutorialMessageUI::IsOpen());
}

class TutorialMessageTest : public TutorialTest {
protected:
    TutorialMessageTest() {
        TutorialTextIdExt::Clear();
        TutorialTextTable::LoadFromCsv(MESSAGES);
        Show(R"(<TutorialMessage/><OkCancelDialogUI sortingOrder="$orderMessage"/>)");
        TutorialMessageUI::SetInstance(Get<TutorialMessageUI>("tutorialMessageUI"));
    }
    ~TutorialMessageTest() override {
        KelmUtils::SetIsEnableTutorialMessageAutoClose(false);
        TutorialTextIdExt::Clear();
    }

    bool IsShown() const { return Get<TutorialMessageUI>("tutorialMessageUI")->IsActiveSelf(); }
};

TEST_F(TutorialMessageTest, AMessageAnswersItsCallerOnceAndOnlyWordsHoldTheBackKey) {
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("ok"));
    StepFrames();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(TutorialMessageUI::IsOpen());
    EXPECT_THAT(Texts(), testing::Contains("Hello"));
    TutorialMessageUI::Close();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(TutorialMessageUI::IsOpen());
    EXPECT_THAT(TakeHeard(), ElementsAre()) << "closing from outside does not answer";

    // A tap anywhere closes it and answers.
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("tapped"));
    StepFrames();
    Tap(Vec2(0, 200));
    EXPECT_THAT(TakeHeard(), ElementsAre("tapped"));
    EXPECT_FALSE(IsShown());
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre()) << "nothing else closes it";

    // The automatic close that follows a tap does not answer a second time.
    KelmUtils::SetIsEnableTutorialMessageAutoClose(true);
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("tapped"));
    StepFrames();
    Tap(Vec2(0, 200));
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("tapped"));
    EXPECT_FALSE(IsShown());
    KelmUtils::SetIsEnableTutorialMessageAutoClose(false);

    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_102, Note("pictures"));
    StepFrames();
    EXPECT_TRUE(IsShown());
    EXPECT_FALSE(TutorialMessageUI::IsOpen()) << "the pictures handle the back key themselves";
    TutorialMessageUI::Close();
    EXPECT_FALSE(IsShown());

    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_201, Note("missing"));
    EXPECT_THAT(TakeHeard(), ElementsAre("missing")) << "a message without a row passes at once";
    EXPECT_FALSE(IsShown());

    // Only a balloon passes a blank text at once: pictures show whatever their words.
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_302, Note("blank"));
    StepFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre());
    EXPECT_TRUE(IsShown());
    TutorialMessageUI::Close();
    TutorialTextTable::LoadFromCsv("LIVE,302,CENTER, ,normal,,0");
    TutorialTextIdExt::Clear();
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_302, Note("blank"));
    EXPECT_THAT(TakeHeard(), ElementsAre("blank")) << "a blank balloon passes at once";
    EXPECT_FALSE(IsShown());
}

// The automatic close waits 0.1 s of game time, each message's own wait answering that message alone.
TEST_F(TutorialMessageTest, TheAutomaticCloseAnswersAMessageAfterATenthOfASecondOfGameTime) {
    struct Case {
        const char* what;
        float timeScale;
        float heldFor;
    };
    const Case cases[] = {
        {"at the normal pace", 1, 0.08f},
        {"at half pace, twice as long", 0.5f, 0.18f},
    };
    KelmUtils::SetIsEnableTutorialMessageAutoClose(true);
    for (const auto& [what, timeScale, heldFor] : cases) {
        SCOPED_TRACE(what);
        TimeScaleUtils::SetValueWithoutCallback(timeScale);
        TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("first"));
        StepSeconds(heldFor);
        EXPECT_TRUE(IsShown());
        EXPECT_THAT(TakeHeard(), ElementsAre());
        StepSeconds(0.04f);
        EXPECT_THAT(TakeHeard(), ElementsAre("first"));
        EXPECT_FALSE(IsShown());
    }

    // While the game clock stands still, the message waits for it.
    TimeScaleUtils::SetValueWithoutCallback(0);
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("held"));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown());
    EXPECT_THAT(TakeHeard(), ElementsAre());
    TimeScaleUtils::SetValueWithoutCallback(1);
    StepSeconds(0.12f);
    EXPECT_THAT(TakeHeard(), ElementsAre("held"));

    // A second message opened within the first one's wait: each wait answers its own message once, and the
    // first one's hides the window, the second message with it.
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("first"));
    StepSeconds(0.05f);
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("second"));
    StepSeconds(0.06f);
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
    EXPECT_FALSE(IsShown());
    StepSeconds(0.06f);
    EXPECT_THAT(TakeHeard(), ElementsAre("second"));
    EXPECT_FALSE(IsShown());

    // A message closed by its caller is still answered once by its wait.
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("closed"));
    StepSeconds(0.05f);
    TutorialMessageUI::Close();
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(TakeHeard(), ElementsAre());
    StepSeconds(0.15f);
    EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("closed"));
    StepSeconds(0.05f);
    TutorialMessageUI::Close();
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, Note("next"));
    StepSeconds(0.07f);
    EXPECT_FALSE(IsShown()) << "the closed message's wait hides the window";
    EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    StepSeconds(0.05f);
    EXPECT_THAT(TakeHeard(), ElementsAre("next"));
}

// However a message of pictures leaves the screen, the back key is the screen's again.
TEST_F(TutorialMessageTest, AHiddenMessageOfPicturesLeavesTheBackKeyToTheScreen) {
    for (const bool isAutoClose : {false, true}) {
        const char* way = isAutoClose ? "waited" : "closed";
        // Used once, it leaves the stack.
        MngAndroidBackKey::Add(1, [this] {
            m_heard.push_back("screen");
            return true;
        });
        KelmUtils::SetIsEnableTutorialMessageAutoClose(isAutoClose);
        TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_102, {});
        StepFrames();
        if (!isAutoClose) TutorialMessageUI::Close();
        StepSeconds(0.2f);
        ASSERT_FALSE(IsShown()) << way;
        TakeHeard();
        PressBack();
        EXPECT_THAT(TakeHeard(), ElementsAre("screen")) << way;
    }
}

// A message closes on a tap whether or not anybody waits for it: with no callback, or with one whose owner
// has gone, the window does not stay over the screen.
TEST_F(TutorialMessageTest, AMessageClosesOnATapWithoutAnAnswerToGive) {
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    struct Case {
        const char* what;
        Action<> onOk;
    };
    const Case cases[] = {
        {"no callback", {}},
        {"a callback of a destroyed owner", Weak(owner, [] { ADD_FAILURE() << "answered"; })},
    };
    owner->DestroyImmediate();
    for (const auto& [what, onOk] : cases) {
        SCOPED_TRACE(what);
        TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, onOk);
        StepSeconds(0.5f);
        ASSERT_TRUE(IsShown());
        Tap(Vec2(0, 200));
        EXPECT_FALSE(IsShown());
        EXPECT_FALSE(TutorialMessageUI::IsOpen());
    }
    TutorialTextTable::LoadFromCsv("LIVE,302,CENTER, ,normal,,0");
    TutorialTextIdExt::Clear();
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_302);
    EXPECT_FALSE(IsShown()) << "a blank balloon passes at once, answer or none";
}

// A row once found is kept, the same object each time, until the cache is emptied.
TEST_F(TutorialMessageTest, AFoundRowIsKeptUntilClear) {
    const Ptr<TutorialTextMst> first = GetMst(TUTORIAL_TEXT_ID::LIVE_101);
    EXPECT_EQ(first->Value(), "Hello");
    TutorialTextTable::LoadFromCsv("LIVE,101,CENTER,Hi again,smile,,1");
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_101), first);
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_201), TutorialTextIdExt::DUMMY_MST);
    TutorialTextTable::LoadFromCsv("LIVE,101,CENTER,Hi again,smile,,1\nLIVE,201,CENTER,Found,normal,,0");
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_201), "Found") << "the dummy is not kept";
    TutorialTextIdExt::Clear();
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Hi again");

    // Before the table is there, the dummy, which is not kept once it is.
    TutorialTextTable::LoadFromCsv("");
    TutorialTextIdExt::Clear();
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_101), TutorialTextIdExt::DUMMY_MST);
    TutorialTextTable::LoadFromCsv("LIVE,101,CENTER,Hello,normal,,0");
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Hello");

    // Of two rows that spell the same id, the first in the file.
    TutorialTextTable::LoadFromCsv("LIVE,1902,CENTER,First,normal,,0\nLIVE,1902,CENTER,Second,normal,,0");
    TutorialTextIdExt::Clear();
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_1902), "First");
    TutorialTextTable::LoadFromCsv("LIVE,101,CENTER,Hello,normal,,0");
    TutorialTextIdExt::Clear();
}

// The guide wears the row's face, and the screen behind her dims for a fade flag of 1 only.
TEST_F(TutorialMessageTest, TheGuideWearsTheRowsFaceAndDimsOnlyForFadeFlag1) {
    TutorialTextIdExt::Clear();
    TutorialTextTable::LoadFromCsv("LIVE,101,CENTER,Smile,smile,,1\nLIVE,102,CENTER,Again,smile,,2");
    for (const auto& [id, isDimmed] :
         {std::pair(TUTORIAL_TEXT_ID::LIVE_101, true), std::pair(TUTORIAL_TEXT_ID::LIVE_102, false)}) {
        TutorialMessageUI::Open(id, {});
        StepFrames();
        EXPECT_EQ(Get<Sprite>("expression")->SpriteName(), "0023_smile");
        EXPECT_EQ(Get<Sprite>("fadeUI")->GetSceneObject()->IsActiveSelf(), isDimmed) << EnumName(id);
        TutorialMessageUI::Close();
    }
    // A blank text answers at once and leaves the bubble as the last one left it.
    TutorialTextTable::LoadFromCsv("LIVE,302,TOP_LEFT, ,sad,,1");
    TutorialTextIdExt::Clear();
    const Vec3 place = Get<Transform>("baseUI")->LocalPosition();
    const string words(Get<Label>("messageLabelUI")->Text());
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_302, Note("blank"));
    EXPECT_THAT(TakeHeard(), ElementsAre("blank"));
    EXPECT_EQ(Get<Sprite>("expression")->SpriteName(), "0023_smile");
    EXPECT_EQ(Get<Transform>("baseUI")->LocalPosition(), place);
    EXPECT_EQ(Get<Label>("messageLabelUI")->Text(), words);
    EXPECT_FALSE(Get<Sprite>("fadeUI")->GetSceneObject()->IsActiveSelf());
}

// The bubble stands at the offsets of the layout (170, 190) in the direction of the row's position.
TEST_F(TutorialMessageTest, TheBubbleStandsWhereTheRowsPositionSays) {
    const struct {
        const char* position;
        Vec2 place;
    } cases[] = {{"TOP_LEFT", {-170, 190}},
                 {"TOP", {0, 190}},
                 {"TOP_RIGHT", {170, 190}},
                 {"LEFT", {-170, 0}},
                 {"CENTER", {0, 0}},
                 {"RIGHT", {170, 0}},
                 {"BOTTOM_LEFT", {-170, -190}},
                 {"BOTTOM", {0, -190}},
                 {"BOTTOM_RIGHT", {170, -190}},
                 {"NONE", {0, 0}}};
    for (const auto& c : cases) {
        TutorialTextTable::LoadFromCsv(fmt::format("LIVE,101,{},Hello,smile,,0", c.position));
        TutorialTextIdExt::Clear();
        Get<Transform>("baseUI")->SetLocalPosition(Vec3(9, 9, 0));
        TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_101, {});
        StepFrames();
        EXPECT_EQ(Vec2(Get<Transform>("baseUI")->LocalPosition()), c.place) << c.position;
        TutorialMessageUI::Close();
        StepFrames();
    }
}

// The pictures' close asks first: cancel keeps them, OK answers the caller and gives the back key back.
TEST_F(TutorialMessageTest, PicturesCloseOnlyOnOKAndThenLeaveTheBackKey) {
    const int keys = MngAndroidBackKey::Count();
    TutorialMessageUI::Open(TUTORIAL_TEXT_ID::LIVE_102, Note("closed"));
    StepSeconds(0.5f);
    EXPECT_EQ(MngAndroidBackKey::Count(), keys + 1);
    for (const char* answer : {"Cancel", "OK"}) {
        TapText("Close");
        StepSeconds(0.5f);
        TapText(answer);
        StepSeconds(0.5f);
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("closed"));
    EXPECT_EQ(MngAndroidBackKey::Count(), keys);
}

// Closing one message of pictures opens the next, which shows its own pictures.
TEST_F(TutorialMessageTest, TheNextMessageOfPicturesKeepsItsPictures) {
    // Told apart by their widths.
    for (const int width : {1, 2}) {
        const Bytes png = Image(width, 1, {255, 255, 255, 255}).EncodePng();
        AddAsset(fmt::format("Textures/Tutorial/message/tutorial_{:02}.png", width),
                 string(png.begin(), png.end()));
    }
    const Ref<Picture> picture = Get<UILoadedImage>("imageUI")->ImageUI();
    TutorialMessageTask task;
    task.Add(TUTORIAL_TEXT_ID::LIVE_102);
    task.Add(TUTORIAL_TEXT_ID::LIVE_301);
    task.Play(Note("done"));
    StepSeconds(0.5f);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Width(), 1);

    TapText("Close");
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown());
    EXPECT_THAT(TakeHeard(), ElementsAre()) << "the second message shows";
    ASSERT_TRUE(picture->GetTexture()) << "with its picture";
    EXPECT_EQ(picture->GetTexture()->Width(), 2);
}

TEST_F(TutorialMessageTest, ATaskRunsItsMessagesAndStepsInOrder) {
    KelmUtils::SetIsEnableTutorialMessageAutoClose(true);
    TutorialMessageTask task;
    task.Add(TUTORIAL_TEXT_ID::LIVE_101);
    task.Add(Note("callback"));
    task.AddCallback(Note("added"));
    task.AddCallback(nullptr);
    task.Add([this](Action<> next) {
        m_heard.push_back(TutorialMessageUI::IsOpen() ? "open" : "closed");
        next();
    });
    task.Add(TUTORIAL_TEXT_ID::LIVE_101);
    task.Add(TUTORIAL_TEXT_ID::LIVE_201); // no row: passes at once
    task.Add(Note("last"));
    task.Play(Note("done"));
    EXPECT_TRUE(TutorialMessageUI::IsOpen());
    EXPECT_THAT(TakeHeard(), ElementsAre()) << "waits for the first message";
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("callback", "added", "closed", "last", "done"));
    EXPECT_THROW(task.GetEnumerator(), Error) << "a task is not walked step by step";
    EXPECT_THROW(for ([[maybe_unused]] const Step& step : task){}, Error) << "nor by a range loop";
}

} // namespace
} // namespace kelm

namespace kelm {
namespace {

/// The skip dialog as the local system scene has it.
class TutorialSkipTest : public KitTest {
protected:
    TutorialSkipTest() {
        Show(string(TUTORIAL_SKIP_DIALOG));
        TutorialSkipUI::SetInstance(Get<TutorialSkipUI>("tutorialSkipUI"));
    }
    ~TutorialSkipTest() override { MngTutorialFlag::Clear(); }

    /// Opens the dialog with `flags`; the answer lands in `m_heard` by the flag's name.
    void Open(const List<TUTORIAL_FLAG>& flags, string prefix = "") {
        TutorialSkipUI::Open(flags, [this, prefix](TUTORIAL_FLAG flag) {
            m_heard.push_back(
                fmt::format("{}{} after the close with {} rows", prefix, EnumName(flag), Rows().size()));
        });
        StepSeconds(0.5f);
    }

    /// Taps the row of that step.
    static void TapRow(string_view name) {
        const optional<Vec2> row = TutorialSkipRowAt(name);
        ASSERT_TRUE(row) << "No row reads " << name;
        Tap(*row);
    }

    /// The rows that show, in their order.
    List<Ref<TutorialItemUI>> Rows() const {
        List<Ref<TutorialItemUI>> rows;
        for (const Ref<TutorialItemUI>& row : Get<TutorialListUI>("tutorialListUI")->ItemList())
            if (row->IsActiveSelf() && row->GetComponent<Widget>()->Alpha() > 0) rows.push_back(row);
        return rows;
    }
};

TEST_F(TutorialSkipTest, TheRowsShowTheStepsInOrderAndGreyTheFinishedOnes) {
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::LIVE_PLAY);
    Open({TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::GACHA_PLAY});
    const List<Ref<TutorialItemUI>> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const std::tuple<const char*, bool> expected[] = {{"LIVE_PLAY\n", true}, {"GACHA_PLAY\n", false}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& [name, isEnded] = expected[i];
        EXPECT_THAT(rows[i]->FindDeep("nameLabelUI")->GetComponent<Label>()->Text(),
                    testing::StartsWith(name));
        EXPECT_EQ(rows[i]->GetComponent<UIButtonEvent>()->IsGrayOut(), isEnded);
        EXPECT_EQ(bool(rows[i]->FindDeep("clearIconUI", true)->IsActiveSelf()), isEnded);
    }
}

TEST_F(TutorialSkipTest, EachWayOutAnswersOnceAfterTheDialogHasClosedAndEmptied) {
    const std::tuple<List<TUTORIAL_FLAG>, const char*, const char*> cases[] = {
        {{TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::GACHA_PLAY}, "Play It", "NONE"},
        {{TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::GACHA_PLAY}, "Skip All", "TUTORIAL_END"},
        {{TUTORIAL_FLAG::LIVE_PLAY, TUTORIAL_FLAG::GACHA_PLAY}, "GACHA_PLAY", "GACHA_PLAY"},
        {{}, "Play It", "NONE"},
        {{}, "Skip All", "TUTORIAL_END"},
    };
    for (const auto& [flags, tap, answer] : cases) {
        SCOPED_TRACE(tap);
        Open(flags);
        EXPECT_EQ(Rows().size(), flags.size());
        string_view(tap) == "GACHA_PLAY" ? TapRow(tap) : TapText(tap);
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAre(fmt::format("{} after the close with 0 rows", answer)));
        EXPECT_THAT(Texts(), IsEmpty());
    }
}

TEST_F(TutorialSkipTest, ASecondOpenTakesThePlaceOfTheFirstCaller) {
    Open({TUTORIAL_FLAG::LIVE_PLAY}, "first ");
    Open({TUTORIAL_FLAG::GACHA_PLAY}, "second ");
    TapText("Skip All");
    StepSeconds(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("second TUTORIAL_END after the close with 0 rows"));
}

// Pages without a page label still turn. The back key turns back with the cancel sound, and does nothing on
// the first page.
TEST_F(TutorialTest, PagesWithoutALabelTurnAndTheBackKeyStopsAtTheFirst) {
    test::SoundEffects sounds("SE", {"cancel"}, "CANCEL_01,SE,cancel,\n");
    Show(R"(<Widget name="pagesUI" size="800 530" with="TutorialPagesUI">
              <Widget name="imageUI" size="160 90" with="UILoadedImage" imageUI="picture"><Picture name="picture"/></Widget>
              <Widget name="prevButtonUI" size="100 50" x="-300" with="Collider UIButtonEvent"/>
              <Widget name="nextButtonUI" size="100 50" x="300" with="Collider UIButtonEvent"/>
              <Widget name="closeButtonUI" size="100 50" y="-200" with="Collider UIButtonEvent"/>
              <Widget name="onePageCloseButtonUI" size="100 50" y="200" with="Collider UIButtonEvent"/>
            </Widget>)");
    const Ref<TutorialPagesUI> pages = Get<TutorialPagesUI>("pagesUI");
    const auto shown = [&] {
        string buttons;
        for (const char* name : {"prevButtonUI", "nextButtonUI", "closeButtonUI"})
            buttons += Get<Transform>(name)->IsActiveSelf() ? '1' : '0';
        return buttons;
    };
    const auto cancels = [&] {
        for (int i = 0; i < 10; ++i) {
            StepFrames();
            sounds.Listen(0);
        }
        return sounds.StartsOf("cancel").size();
    };
    pages->SetDisp({"Textures/Tutorial/a/1.png", "Textures/Tutorial/a/2.png", "Textures/Tutorial/a/3.png"},
                   Note("closed"));
    EXPECT_EQ(shown(), "010");
    pages->OnBack();
    EXPECT_EQ(shown(), "010");
    EXPECT_EQ(cancels(), 0u);

    TapObject("nextButtonUI");
    EXPECT_EQ(shown(), "110");
    sounds.Forget();
    pages->OnBack();
    EXPECT_EQ(shown(), "010");
    EXPECT_EQ(cancels(), 1u);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

class SimpleTutorialTest : public KitTest {
protected:
    Ref<SimpleTutorialUI> ShowTutorial(int pages) {
        Show(fmt::format(R"(<SimpleTutorial keyword="gacha" pages="{}"/>)", pages));
        return Get<SimpleTutorialUI>("simpleTutorialUI");
    }
    /// Which of previous, next, close and one-page close are shown, and the page label.
    string Buttons() const {
        string shown;
        for (const char* name : {"prevButtonUI", "nextButtonUI", "closeButtonUI", "onePageCloseButtonUI"})
            shown += Get<Transform>(name)->GetSceneObject()->IsActiveSelf() ? '1' : '0';
        return shown + " " + string(Get<Label>("pageNumberUI")->Text());
    }
};

TEST_F(SimpleTutorialTest, OnePageHasOnlyItsOwnCloseAndMorePagesTurnToTheClose) {
    const Ref<SimpleTutorialUI> one = ShowTutorial(1);
    one->OpenIgnoreCheck(Note("closed"));
    StepSeconds(0.5f);
    EXPECT_EQ(Buttons(), "0001 1/1");
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("closed")) << "the back key closes a single page";

    const Ref<SimpleTutorialUI> three = ShowTutorial(3);
    three->OpenIgnoreCheck(Note("closed"));
    StepSeconds(0.5f);
    EXPECT_EQ(Buttons(), "0100 1/3");
    TapObject("nextButtonUI");
    EXPECT_EQ(Buttons(), "1100 2/3");
    TapObject("nextButtonUI");
    EXPECT_EQ(Buttons(), "1010 3/3");
    PressBack();
    EXPECT_EQ(Buttons(), "1100 2/3");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// Page n is Textures/Tutorial/KEYWORD/tutorial_KEYWORD2_00n.png, with the first keyword again where there is
// no second. The pictures are told apart by their widths.
TEST_F(SimpleTutorialTest, EachPageShowsThePictureNamedByItsKeywordsAndNumber) {
    const struct {
        const char* path;
        int width;
    } pictures[] = {{"Textures/Tutorial/gacha/tutorial_gacha_001.png", 4},
                    {"Textures/Tutorial/gacha/tutorial_gacha_002.png", 5},
                    {"Textures/Tutorial/gacha/tutorial_rule_001.png", 6},
                    {"Textures/Tutorial/gacha/tutorial_rule_002.png", 7}};
    for (const auto& picture : pictures) {
        const Bytes png = Image(picture.width, 2, {255, 255, 255, 255}).EncodePng();
        AddAsset(picture.path, string(png.begin(), png.end()));
    }
    for (const auto& [keyword2, widths] : {std::pair("", std::pair(4, 5)), std::pair(" ", std::pair(4, 5)),
                                           std::pair("rule", std::pair(6, 7))}) {
        Show(fmt::format(R"(<SimpleTutorial keyword="gacha" keyword2="{}" pages="2"/>)", keyword2));
        Get<SimpleTutorialUI>("simpleTutorialUI")->OpenIgnoreCheck();
        const auto shownWidth = [&] {
            StepSeconds(0.5f);
            const Ptr<Texture>& texture = Get<Picture>("picture")->GetTexture();
            return texture ? texture->Width() : 0;
        };
        EXPECT_EQ(shownWidth(), widths.first) << "'" << keyword2 << "'";
        TapObject("nextButtonUI");
        EXPECT_EQ(shownWidth(), widths.second) << "'" << keyword2 << "'";
    }
}

// A flag that the player has already seen calls back at once, and neither asks the server nor opens.
TEST_F(SimpleTutorialTest, ASeenTutorialOnlyCallsBack) {
    const Ref<SimpleTutorialUI> tutorial = ShowTutorial(1);
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::GACHA_PLAY);
    const size_t sent = Protocol::SendList().size();
    SimpleTutorialUIExt::SendAndOpenIfNotNull(tutorial, TUTORIAL_FLAG::GACHA_PLAY, Note("seen"));
    EXPECT_THAT(TakeHeard(), ElementsAre("seen"));
    StepSeconds(0.5f);
    EXPECT_FALSE(UIDialog::IsOpenAny());
    EXPECT_EQ(Protocol::SendList().size(), sent) << "nothing was sent";
    SimpleTutorialUIExt::SendAndOpenIfNotNull({}, TUTORIAL_FLAG::GACHA_PLAY, Note("no tutorial"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::GACHA_PLAY);
}

// An unseen tutorial tells the server first and opens only once the server has answered.
TEST_F(SimpleTutorialTest, AnUnseenTutorialIsSentBeforeItOpens) {
    Protocol::Init("");
    const Ref<SimpleTutorialUI> tutorial = ShowTutorial(1);
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::GACHA_PLAY);
    tutorial->SendAndOpen(TUTORIAL_FLAG::GACHA_PLAY, Note("closed"));
    StepSeconds(0.5f);
    EXPECT_FALSE(UIDialog::IsOpenAny()) << "waits for the server";
    string reply;
    WireFormat::AppendItem(reply, 23001, R"({"result":0})");
    EXPECT_TRUE(test::Dispatch(reply, static_cast<FUNCTIONS>(23000)));
    StepSeconds(0.5f);
    EXPECT_TRUE(UIDialog::IsOpenAny());
    EXPECT_TRUE(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::GACHA_PLAY));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::GACHA_PLAY);
    Protocol::Init("");
}

TEST_F(SimpleTutorialTest, ClosingAsksUnderItsTitleAndOnlyOKCloses) {
    Show(R"(<SimpleTutorial keyword="gacha" pages="1"/><OkCancelDialogUI/>)");
    const Ref<SimpleTutorialUI> tutorial = Get<SimpleTutorialUI>("simpleTutorialUI");
    tutorial->Open("Gacha", Note("closed"));
    StepSeconds(0.5f);
    for (const char* answer : {"Cancel", "OK"}) {
        TapObject("onePageCloseButtonUI");
        StepSeconds(0.5f);
        EXPECT_THAT(Texts(), testing::IsSupersetOf({"Gacha", "Close this guide?"})) << answer;
        TapText(answer);
        StepSeconds(0.5f);
        EXPECT_EQ(TakeHeard(),
                  string_view(answer) == "OK" ? std::vector<string>{"closed"} : std::vector<string>{})
            << answer;
    }
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Close this guide?")));
}

} // namespace
} // namespace kelm
