#include "app/frame_test.h"
#include "content/sound/middleware_sound_manager.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/picture.h"
#include "story/adventure/adventure_scene.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/panels/choice_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story_kit/adventure_manager.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_event.h"

namespace kelm::adventure {
namespace {

using Event = AdventureCommandEvent;

// The story scene of the sample content, with its handlers in the commands' events.
class AdventureSceneTest : public FrameTest {
protected:
    AdventureSceneTest() {
        Scenes::Load("AdventureScene", SceneLoadMode::Additive);
        StepUntil([] { return AdventureScene::Instance() && !Scenes::IsLoading(); });
        scene = AdventureScene::Instance();
        scene->SetActiveUIRoot(true);
    }
    ~AdventureSceneTest() override {
        Scenes::Unload("AdventureScene");
        StepFrames(3);
    }

    /// Plays the lines, runs `onStart` once the first line has started, and counts the frames from then until
    /// the script runs out; the screen is then left as it is. 0 if it does not within a second.
    int FramesToRunOut(const List<string>& lines, const Action<>& onStart) {
        bool isStarted = false;
        int frames = 0, atLast = 0;
        scene->PlayScenario(
            &m_manager, lines, true, false, false, AdventurePageTitleType::NONE,
            [&] {
                isStarted = true;
                onStart();
            },
            {}, [&](Action<>) { atLast = frames + 1; }, {});
        EXPECT_TRUE(StepUntil([&] { return isStarted; }, 2));
        for (; !atLast && frames < 60; ++frames) StepFrames();
        return atLast;
    }

    /// Sound effect lines mark the lines that ran: their names go to `played`, and they end at once.
    void RecordSounds() {
        Event::DoPlaySe = [this](const string&, const string& name, float, bool, const Action<>& onEnded) {
            played.push_back(name);
            onEnded();
        };
    }

    Ref<AdventureScene> scene;
    AdventureManager m_manager;
    List<string> played;
};

// Fast read steps the runner every third frame at 60 frames a second, always skip and normal reading every
// frame. Four lines that end as they start: three steps start the other three, a fourth runs past the end.
TEST_F(AdventureSceneTest, FastReadStepsTheScriptEveryThirdFrame) {
    const List<string> lines(4, "Wait||0|1|0"); // not waiting, may be skipped
    EXPECT_EQ(FramesToRunOut(lines, [] {}), 4);
    EXPECT_EQ(FramesToRunOut(lines, [this] { scene->StartFastRead(); }), 12);
    EXPECT_EQ(FramesToRunOut(lines, [this] { scene->SetEnableAlwaysSkipState(true); }), 4);
}

TEST_F(AdventureSceneTest, AHoldEndsAWaitingEmotionLineWhileItsMarkPlaysOn) {
    int ended = 0;
    const Action<> count = [&] { ++ended; };
    Event::DoSetCharacter("a", 1, "uniform", "Mio", count);
    Event::DoShowCharacter("a", 0, 0, ShowType::NONE, 0, 1, count);
    StepFrames(2);
    ended = 0;
    Event::DoShowEmotion("a", "LOVE", {FlipType::NORMAL}, 0, 0, count);
    StepFrames(2);
    EXPECT_EQ(ended, 0) << "the mark is playing";
    scene->StartFastRead();
    EXPECT_EQ(ended, 1);
}

// Starting to skip runs the running line's exit action: a wait or a figure's motion ends there and then,
// once, and a tap wait also puts its icon away and forgets its taps.
TEST_F(AdventureSceneTest, ASkipEndsTheWaitingLineOnceThroughItsExitAction) {
    const struct {
        const char* line;
        Action<Action<>> start;
    } cases[] = {
        {"WaitForSeconds 3", [](Action<> onEnded) { Event::DoWaitForSeconds(3, onEnded); }},
        {"WaitForTap with its icon", [](Action<> onEnded) { Event::DoWaitForTap(true, onEnded); }},
        {"ShowCharacter in 1 s",
         [](Action<> onEnded) { Event::DoShowCharacter("a", 0, 0, ShowType::FADE_IN, 1, 1, onEnded); }},
        {"MoveCharacter in 1 s",
         [](Action<> onEnded) { Event::DoMoveCharacter("a", 200, 0, MoveType::SLIDE, 1, onEnded); }},
    };
    Event::DoSetCharacter("a", 1, "uniform", "Mio", [] {});
    StepFrames(2);
    for (const auto& c : cases) {
        int ended = 0;
        c.start([&] { ++ended; });
        StepSeconds(0.1f);
        ASSERT_EQ(ended, 0) << c.line;
        scene->SkipStart();
        StepSeconds(0.5f); // the fade to the end
        EXPECT_EQ(ended, 1) << c.line;
        EXPECT_FALSE(scene->FindDeep("tapWaitIconUI", true)->IsActiveSelf()) << c.line;
        EXPECT_TRUE(scene->OnTapEvent.IsEmpty() && scene->OnTapEventWithoutAuto.IsEmpty()) << c.line;
        StepSeconds(3);
        EXPECT_EQ(ended, 1) << c.line << ": no second end";
        scene->SkipEnd([] {});
        StepSeconds(0.5f);
    }
}

// A tap wait without its icon leaves the icon as an earlier line set it: up after a line that showed it and
// did not wait, until the tap.
TEST_F(AdventureSceneTest, ATapWaitWithoutItsIconLeavesTheIconAlone) {
    const Ref<SceneObject> icon = scene->FindDeep("tapWaitIconUI", true);
    Event::DoWaitForTap(true, [] {});
    int ended = 0;
    Event::DoWaitForTap(false, [&] { ++ended; });
    EXPECT_TRUE(icon->IsActiveSelf());
    scene->OnTapEvent.Take()();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(icon->IsActiveSelf());
}

// A skip in the middle of a shake of two figures ends the line, and then both are at rest where the shake
// found them; nothing of the shake runs later. (The shakes' own finishes report the end again, which a line
// takes as already ended.)
TEST_F(AdventureSceneTest, ASkipEndsAShakeOfTwoFiguresAndPutsBothAtRest) {
    const Ref<CharacterManager> characters = scene->GetComponentInChildren<CharacterManager>(true);
    for (const string id : {"a", "b"}) {
        Event::DoSetCharacter(id, 1, "uniform", "Mio", [] {});
        Event::DoShowCharacter(id, 0, 0, ShowType::NONE, 0, 1, [] {});
    }
    StepFrames(2);
    const auto rootOf = [&](const string& id) { return characters->GetCharacter(id)->ShakeRoot(); };
    const Vec3 restA = rootOf("a")->LocalPosition(), restB = rootOf("b")->LocalPosition();
    int ended = 0;
    Event::DoShakeCharacter("a/b", ShakeType::HORAIZONTAL, 2, 30, [&] { ++ended; });
    StepSeconds(0.3f);
    ASSERT_EQ(ended, 0);
    scene->SkipStart();
    StepSeconds(0.5f); // the fade to the end
    EXPECT_GE(ended, 1);
    const int endedAtSkip = ended;
    EXPECT_EQ(rootOf("a")->LocalPosition(), restA);
    EXPECT_EQ(rootOf("b")->LocalPosition(), restB);
    scene->SkipEnd([] {});
    StepSeconds(0.5f);
    scene->SkipStart();
    StepSeconds(2);
    EXPECT_EQ(ended, endedAtSkip) << "nothing runs after the skip";
    EXPECT_EQ(rootOf("a")->LocalPosition(), restA);
}

TEST_F(AdventureSceneTest, TheSceneHoldsTheEventsWhileItExists) {
    int ended = 0;
    Event::DoJumpLabel("none", [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "a jump ends at once";
    Scenes::Unload("AdventureScene");
    StepFrames(3);
    Event::DoJumpLabel("none", [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "without the scene nothing runs";
}

// With its pictures at hand, the story's interface makes way over the story's background in a quarter second,
// and the entrance takes 1.75 s more: a tap before the words are being written is dropped, one after
// completes them.
TEST_F(AdventureSceneTest, AProfileMakesWayAndTakesTapsOnceItsEntranceIsOver) {
    const Ref<CharaProfileUI> profile = scene->GetComponentInChildren<CharaProfileUI>(true);
    const Ref<SceneObject> canvas = profile->GetSceneObject();
    const Ref<UIButtonEvent> hit = canvas->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    const Ref<Widget> story = scene->GetSceneObject()->FindDeep("baseLayer", true)->GetComponent<Widget>();
    const Ref<Picture> backdrop = canvas->FindDeep("mainBackgroundUI", true)->GetComponent<Picture>();
    const Ref<SceneObject> root = canvas->FindDeep("root", true);
    const auto room = New<Texture>(Image(2, 2, {0, 0, 255}));
    const Ref<BackgroundManager> backgrounds = scene->GetComponentInChildren<BackgroundManager>(true);
    backgrounds->LoadedTexture("room", room);
    backgrounds->SetBackground({}, "room");
    CharaProfileUI::LoadTexture(*CharaProfileTable::FindAtCharaProfileId(4),
                                [](const Ptr<Texture>&, const Ptr<Texture>&) {});
    StepFrames(5);

    int endCount = 0;
    story->SetAlpha(0.5f);
    scene->ShowCharaProfile(4, [&] { ++endCount; });
    EXPECT_TRUE(backdrop->IsActiveSelf());
    EXPECT_EQ(backdrop->GetTexture(), room);
    StepSeconds(0.125f);
    EXPECT_NEAR(story->Alpha(), 0.25f, 0.03f) << "the fade goes on from where the interface stood";
    StepSeconds(1.775f);
    EXPECT_EQ(story->Alpha(), 0) << "the story's interface has made way";
    hit->mReleased();
    StepSeconds(0.2f);
    hit->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(root->IsActiveSelf()) << "the first tap was dropped, the second completed the words";
    hit->mReleased();
    StepSeconds(0.35f);
    EXPECT_FALSE(root->IsActiveSelf());
    EXPECT_EQ(endCount, 0) << "the interface is still coming back";
    StepSeconds(0.25f);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(story->Alpha(), 1);
    EXPECT_FALSE(backdrop->IsActiveSelf());
    CharaProfileUI::Clear();
}

// Skipping, id 0 and an id without a row end the line at once, and show nothing.
TEST_F(AdventureSceneTest, AProfileIsPassedOverWhileSkippingAndWithoutARow) {
    const Ref<SceneObject> root =
        scene->GetComponentInChildren<CharaProfileUI>(true)->GetSceneObject()->FindDeep("root", true);
    int endCount = 0;
    const auto count = [&] { ++endCount; };
    scene->ShowCharaProfile(0, count);
    scene->ShowCharaProfile(999, count);
    EXPECT_EQ(endCount, 2);
    Event::DoSkipOrRun(true, [&] {
        scene->SetEnableAlwaysSkipState(true);
        scene->ShowCharaProfile(4, count);
    });
    EXPECT_EQ(endCount, 3);
    StepFrames(2);
    EXPECT_FALSE(root->IsActiveSelf());
}

// A jump goes to the topmost line of its label, however close to the running line a lower one stands.
TEST_F(AdventureSceneTest, AJumpGoesToTheTopmostLineOfItsLabel) {
    RecordSounds();
    const List<string> lines = {
        "JumpLabel||0|1|go", "PlaySe|A|0|1|upper|1|0", "JumpLabel||0|1|over",      "PlaySe|go|0|1|go|1|0",
        "JumpLabel||0|1|A",  "PlaySe|A|0|1|lower|1|0", "PlaySe|over|0|1|over|1|0",
    };
    EXPECT_GT(FramesToRunOut(lines, [] {}), 0);
    EXPECT_EQ(played, List<string>({"go", "upper", "over"}));
}

// A line that names no command stops the story where it stands: the error is logged, which takes the player
// to the title, and no later line runs.
TEST_F(AdventureSceneTest, AnUnknownCommandStopsTheStoryWithAnError) {
    RecordSounds();
    EXPECT_EQ(FramesToRunOut({"Wait||0|1|0", "Dance||0|1", "PlaySe||0|1|after|1|0"}, [] {}), 0);
    EXPECT_THAT(played, testing::IsEmpty());
    const std::vector<string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("command 2"));
}

// Sub tasks nest and each returns to the line after the one that started it; a label that no line has moves
// nothing. The lines are marked by sound effects.
TEST_F(AdventureSceneTest, SubTasksNestAndAMissingLabelGoesOnWithTheNextLine) {
    RecordSounds();
    const List<string> lines = {
        "StartSubTask||0|1|A",      "PlaySe||0|1|after_a|1|0", "StartSubTask||0|1|missing",
        "JumpLabel||0|1|missing",   "PlaySe||0|1|next|1|0",    "JumpLabel||0|1|over",
        "PlaySe|A|0|1|in_a|1|0",    "StartSubTask||0|1|B",     "PlaySe||0|1|back_in_a|1|0",
        "EndSubTask||0|1",          "PlaySe|B|0|1|in_b|1|0",   "EndSubTask||0|1",
        "PlaySe|over|0|1|over|1|0",
    };
    EXPECT_GT(FramesToRunOut(lines, [] {}), 0);
    EXPECT_EQ(played, List<string>({"in_a", "in_b", "back_in_a", "after_a", "next", "over"}));
}

// A background change while always skipping shows the new picture on the back layer at once, the front empty.
TEST_F(AdventureSceneTest, ABackgroundChangeWhileSkippingIsOverInItsStep) {
    const Ref<BackgroundManager> backgrounds = scene->GetComponentInChildren<BackgroundManager>(true);
    const auto room = New<Texture>(Image(2, 2, {0, 0, 255}));
    backgrounds->LoadedTexture("room", room);
    EXPECT_EQ(FramesToRunOut({"Wait||0|1|0", "ChangeBackground||1|1|room|1"},
                             [this] { scene->SetEnableAlwaysSkipState(true); }),
              2);
    EXPECT_EQ(backgrounds->GetBackgroundUI(LayerType::BACK)->GetComponent<Picture>()->GetTexture(), room);
    EXPECT_FALSE(backgrounds->GetBackgroundUI(LayerType::FRONT)->GetComponent<Picture>()->GetTexture());
}

// A screen effect while always skipping is passed over: its line ends in its own step and nothing plays.
TEST_F(AdventureSceneTest, AScreenEffectWhileSkippingEndsAtOnceAndShowsNothing) {
    const Ref<SceneObject> ripple = scene->GetSceneObject()->FindDeep("ripple", true);
    EXPECT_EQ(FramesToRunOut({"Wait||0|1|0", "PlayScreenEffect||1|1|RIPPLE", "Wait||0|1|0"},
                             [this] { scene->SetEnableAlwaysSkipState(true); }),
              3);
    EXPECT_FALSE(ripple->IsActiveInHierarchy());
}

// A figure takes her line's brightness before her show begins, and a message lights its talkers and dims
// the others on the stage.
TEST_F(AdventureSceneTest, AShowTakesItsBrightnessFirstAndAMessageLightsItsTalkers) {
    const Ref<CharacterManager> characters = scene->GetComponentInChildren<CharacterManager>(true);
    const auto brightness = [&](const string& id) {
        return characters->GetCharacter(id)->GetComponentInChildren<Picture>(true)->GetColor().r;
    };
    for (const string id : {"a", "b"}) {
        Event::DoSetCharacter(id, 1, "uniform", "Mio", [] {});
        Event::DoShowCharacter(id, 0, 0, ShowType::NONE, 0, 1, [] {});
    }
    Event::DoHideCharacter("a", ShowType::NONE, 0, [] {});
    StepFrames(2);
    Event::DoShowCharacter("a", 0, 0, ShowType::FADE_IN, 1, 0.5f, [] {});
    StepFrames();
    EXPECT_FLOAT_EQ(brightness("a"), 0.5f);
    StepSeconds(1.2f);

    Event::DoShowMessage("Mio", "Hi.[end]", 0, true, "a", 24, "", "", "", [] {});
    EXPECT_FLOAT_EQ(brightness("a"), 1);
    EXPECT_FLOAT_EQ(brightness("b"), 0.7f);
}

// A waiting line with nothing to wait on ends at once: choices without a text, which would show a panel
// without a button and hold the story for ever, and a shake of nobody on the stage.
TEST_F(AdventureSceneTest, AWaitingLineWithNothingToWaitOnEndsAtOnce) {
    for (const string line : {"ShowChoices||1|0|||||", "ShakeCharacter||1|0|nobody|0|1|10"})
        EXPECT_EQ(FramesToRunOut({line, "Wait||0|1|0"}, [] {}), 2) << line;
}

// While always skipping a sound that does not loop is not played at all; a looping one lets the story go on
// and plays on, until a stop line.
TEST_F(AdventureSceneTest, InAlwaysSkipOnlyALoopPlaysAndItPlaysOnUntilItIsStopped) {
    test::SoundEffects sounds("ADV_SE", {"bell"}, "ADV_BELL,ADV_SE,bell,\n");
    const auto isPlaying = [] {
        return std::ranges::any_of(
            MiddlewareSoundManager::Sources(SoundFileType::SE), [](const auto& source) {
                return source->CueName == "bell" &&
                       (source->Status() == SoundStatus::Prep || source->Status() == SoundStatus::Playing);
            });
    };
    const auto alwaysSkip = [this] { scene->SetEnableAlwaysSkipState(true); };
    EXPECT_EQ(FramesToRunOut({"Wait||0|1|0", "PlaySe||1|1|ADV_BELL|1|0", "Wait||1|1|5"}, alwaysSkip), 3);
    EXPECT_FALSE(isPlaying()) << "a sound that does not loop is passed over";
    EXPECT_EQ(FramesToRunOut({"Wait||0|1|0", "PlaySe||1|1|ADV_BELL|1|1", "Wait||1|1|5"}, alwaysSkip), 3);
    StepSeconds(0.5f);
    EXPECT_TRUE(isPlaying()) << "longer than its tone";
    EXPECT_GT(FramesToRunOut({"Wait||0|1|0", "StopSe||1|1|0|0"}, alwaysSkip), 0);
    StepFrames(2);
    EXPECT_FALSE(isPlaying());

    // The loop's line leaves its stop behind: a skip begun on the choice after it, which may not be skipped
    // and ends the always skip, stops the loop.
    bool isRunOut = false;
    scene->PlayScenario(
        &m_manager, {"Wait||0|1|0", "PlaySe||1|1|ADV_BELL|1|1", "ShowChoices||1|0|A:a|||||", "Wait|a|0|1|0"},
        true, false, false, AdventurePageTitleType::NONE, alwaysSkip, {}, [&](Action<>) { isRunOut = true; },
        {});
    StepSeconds(1);
    EXPECT_TRUE(isPlaying());
    EXPECT_FALSE(scene->IsSkipping());
    scene->StartFastRead();
    StepFrames(2);
    EXPECT_FALSE(isPlaying());
    scene->GetComponentInChildren<ChoiceUI>(true)->SelectChoice(0);
    StepSeconds(0.5f);
    EXPECT_TRUE(isRunOut);
}

// A choice taken after the story was skipped to its end leads nowhere: no later line runs.
TEST_F(AdventureSceneTest, AChoiceTakenAfterTheStoryWasSkippedRunsNoFurtherLine) {
    RecordSounds();
    bool isRunOut = false;
    scene->PlayScenario(
        &m_manager,
        {"ShowChoices||1|1|A:a|B:b|||", "PlaySe||0|1|next|1|0", "PlaySe|a|0|1|at_a|1|0",
         "PlaySe|b|0|1|at_b|1|0"},
        true, false, false, AdventurePageTitleType::NONE, [] {}, {}, [&](Action<>) { isRunOut = true; }, {});
    StepSeconds(1);
    scene->SkipStart();
    StepSeconds(0.4f); // past the fade to black, which ends the script
    scene->GetComponentInChildren<ChoiceUI>(true)->SelectChoice(1);
    StepSeconds(1);
    EXPECT_TRUE(isRunOut);
    EXPECT_THAT(played, testing::IsEmpty());
}

// The auto button toggles the automatic mode, which turns a written line without voice after 2.5 s.
TEST_F(AdventureSceneTest, TheAutomaticModeTurnsAWrittenLineAfterTwoAndAHalfSeconds) {
    const Ref<UIButtonEvent> autoButton =
        scene->GetSceneObject()->FindDeep("autoButtonUI", true)->GetComponent<UIButtonEvent>();
    bool isRunOut = false;
    scene->PlayScenario(
        &m_manager, {"ShowMessage||1|1|Mio|Hi.[end]|0|1||24"}, true, false, false,
        AdventurePageTitleType::NONE, [&] { autoButton->mReleased(); }, {},
        [&](Action<>) { isRunOut = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return scene->IsAuto(); }, 2));
    StepSeconds(2.3f);
    EXPECT_FALSE(isRunOut);
    StepSeconds(0.4f);
    EXPECT_TRUE(isRunOut);
    autoButton->mReleased();
    EXPECT_FALSE(scene->IsAuto()) << "a second press is back to normal reading";

    // A tap of the player in the automatic mode ends it, and turns the line as well.
    const Ref<UIButtonEvent> hit =
        scene->GetSceneObject()->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    isRunOut = false;
    scene->PlayScenario(
        &m_manager, {"ShowMessage||1|1|Mio|Hi.[end]|0|1||24"}, true, false, false,
        AdventurePageTitleType::NONE, [&] { autoButton->mReleased(); }, {},
        [&](Action<>) { isRunOut = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return scene->IsAuto(); }, 2));
    StepSeconds(0.5f);
    hit->mTapUp();
    hit->mReleased();
    EXPECT_FALSE(scene->IsAuto());
    StepFrames(2);
    EXPECT_TRUE(isRunOut);
}

// Every menu button but the auto button's own second press ends the automatic mode too.
TEST_F(AdventureSceneTest, TheMenusButtonsEndTheAutomaticMode) {
    Show("<OkCancelDialogUI/>");
    const auto button = [this](const char* name) {
        return scene->GetSceneObject()->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    };
    for (const char* name : {"autoButtonUI", "hideButtonUI", "logButtonUI", "skipButtonUI"}) {
        SCOPED_TRACE(name);
        scene->PlayScenario(&m_manager, {"WaitForTap||1|0"}, true, false, false, AdventurePageTitleType::NONE,
                            [] {}, {}, {}, {});
        StepSeconds(1);
        button("autoButtonUI")->mReleased();
        ASSERT_TRUE(scene->IsAuto());
        button(name)->mReleased();
        EXPECT_FALSE(scene->IsAuto());
        PressBack(); // whatever dialog opened
        StepSeconds(0.5f);
    }
}

// The log button opens the backlog under the story's title, the page left last at the top.
TEST_F(AdventureSceneTest, TheLogButtonShowsTheLeftPagesNewestFirst) {
    scene->PlayScenario(&m_manager,
                        {"ShowMessage||1|1|Mio|One.|0|1||24", "ShowMessage||1|1|Rin|Two.|0|1||24",
                         "ShowMessage||1|1|Mio|Three.[end]|0|1||24"},
                        true, false, false, AdventurePageTitleType::NONE, [] {}, {}, {}, {});
    StepSeconds(2);
    scene->GetSceneObject()->FindDeep("logButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased();
    StepSeconds(0.5f);
    std::map<string, float> heights;
    for (const Inspection::Text& text : Inspection::Texts()) heights[text.text] = text.screenRect.Min().y;
    EXPECT_TRUE(heights.contains(AdventureUtils::GetLogDialogTitle(0, AdventurePageTitleType::NONE)));
    ASSERT_TRUE(heights.contains("One.") && heights.contains("Two."));
    EXPECT_GT(heights["Two."], heights["One."]) << "the newer page above";
    PressBack();
    StepSeconds(0.5f);
}

// The menu offers to skip only while the running line may be skipped.
TEST_F(AdventureSceneTest, TheSkipQuestionIsAskedOnlyForALineThatMayBeSkipped) {
    const Ref<UIButtonEvent> skipButton =
        scene->GetSceneObject()->FindDeep("skipButtonUI", true)->GetComponent<UIButtonEvent>();
    Show("<OkCancelDialogUI/>");
    for (const bool canSkip : {false, true}) {
        SCOPED_TRACE(canSkip ? "may skip" : "may not");
        scene->PlayScenario(&m_manager, {fmt::format("WaitForTap||1|{}", canSkip ? 1 : 0)}, true, false,
                            false, AdventurePageTitleType::NONE, [] {}, {}, {}, {});
        StepSeconds(1);
        skipButton->mReleased();
        StepSeconds(0.5f);
        EXPECT_EQ(Shows("Skip this story?"), canSkip);
    }
}

// A line spoken by an object id shows the name its character was set up with; clothes that the table does not
// have, spelt exactly, set nobody up, and the id shows as it is.
TEST_F(AdventureSceneTest, ASpeakerSetUpInClothesOfItsRowShowsItsName) {
    const Ref<Label> name = scene->GetComponentInChildren<MessageUI>(true)
                                ->GetSceneObject()
                                ->FindDeep("nameUI", true)
                                ->GetComponent<Label>();
    const std::pair<const char*, const char*> cases[] = {{"uniform", "Ann"}, {"Uniform", "a"}};
    for (const auto& [clothes, shown] : cases) {
        SCOPED_TRACE(clothes);
        scene->PlayScenario(
            &m_manager,
            {fmt::format("SetCharacter||0|1|a|1|{}|Ann", clothes), "ShowMessage||1|1|a|Hi.[end]|0|1||24"},
            true, false, false, AdventurePageTitleType::NONE, [] {}, {}, {}, {});
        StepSeconds(1);
        EXPECT_EQ(name->Text(), shown);
        scene->SkipStart();
        StepSeconds(1);
    }
}

// A choice in always skip leaves it, with the fade back, for the player to choose, and takes it up again
// after the jump. The caller's automatic choice leaves the skip alone: no fade back, and the story runs on.
TEST_F(AdventureSceneTest, AChoiceInAlwaysSkipIsMadeByThePlayerAndTheSkipGoesOn) {
    RecordSounds();
    for (const bool isAutoChoice : {false, true}) {
        SCOPED_TRACE(isAutoChoice ? "automatic" : "the player's");
        played.clear();
        bool isRunOut = false;
        scene->PlayScenario(
            &m_manager,
            {"Wait||0|1|0", "ShowChoices||1|1|A:a|B:b|||", "PlaySe|a|0|1|at_a|1|0", "PlaySe|b|0|1|at_b|1|0",
             "WaitForTap||1|1"},
            true, true, isAutoChoice, AdventurePageTitleType::NONE, [] {}, [](int) { return 1; },
            [&](Action<>) { isRunOut = true; }, {});
        if (isAutoChoice) {
            for (int i = 0; i < 30 && !isRunOut; ++i) {
                EXPECT_TRUE(scene->IsSkipping());
                StepFrames();
            }
        } else {
            StepSeconds(1);
            EXPECT_FALSE(scene->IsSkipping());
            scene->GetComponentInChildren<ChoiceUI>(true)->SelectChoice(1);
            EXPECT_TRUE(scene->IsSkipping());
            StepSeconds(0.2f);
        }
        EXPECT_TRUE(isRunOut) << "the tap wait was passed over";
        EXPECT_EQ(played, List<string>({"at_b"}));
        StepSeconds(1);
    }
}

// The choices taken are kept in order; a last-command callback that never finishes keeps the story's screen
// and its end waiting.
TEST_F(AdventureSceneTest, TheChoicesTakenAreKeptAndTheLastCommandHoldsTheEnd) {
    const Ref<ChoiceUI> choices = scene->GetComponentInChildren<ChoiceUI>(true);
    bool isRunOut = false, isEnded = false;
    scene->PlayScenario(
        &m_manager,
        {"Wait||0|1|0", "ShowChoices||1|1|A:second|B:second|||", "ShowChoices|second|1|1|C:over|D:over|||",
         "Wait|over|0|1|0"},
        true, false, false, AdventurePageTitleType::NONE, [] {}, {}, [&](Action<>) { isRunOut = true; },
        [&] { isEnded = true; });
    StepSeconds(1);
    choices->SelectChoice(1);
    StepSeconds(1);
    choices->SelectChoice(0);
    StepSeconds(1);
    EXPECT_EQ(scene->SelectChoicID(), List<int>({1, 0}));
    EXPECT_TRUE(isRunOut);
    StepSeconds(2);
    EXPECT_FALSE(isEnded);
    EXPECT_TRUE(scene->GetSceneObject()->FindDeep("sceneUIRoot", true)->IsActiveSelf());
}

// The automatic mode's tap does not cut a caption's stay short; the player's does.
TEST_F(AdventureSceneTest, OnlyThePlayersTapCutsACaptionShort) {
    const Ref<UIButtonEvent> autoButton =
        scene->GetSceneObject()->FindDeep("autoButtonUI", true)->GetComponent<UIButtonEvent>();
    const Ref<UIButtonEvent> hit =
        scene->GetSceneObject()->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();

    bool isRunOut = false;
    scene->PlayScenario(
        &m_manager, {"ShowTelop||1|1|Morning|5|24"}, true, false, false, AdventurePageTitleType::NONE,
        [&] { autoButton->mReleased(); }, {}, [&](Action<>) { isRunOut = true; }, {});
    ASSERT_TRUE(StepUntil([&] { return scene->IsAuto(); }, 2));
    StepSeconds(3.5f);
    EXPECT_FALSE(isRunOut) << "the automatic tap came and went";
    hit->mReleased();
    StepSeconds(1.2f);
    EXPECT_TRUE(isRunOut);
}

// The caller's automatic choice takes the choices until the player touches the screen.
TEST_F(AdventureSceneTest, TheAutomaticChoiceStopsOnceThePlayerTouchesTheScreen) {
    RecordSounds();
    const Ref<UIButtonEvent> hit =
        scene->GetSceneObject()->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    for (const bool isTouched : {false, true}) {
        SCOPED_TRACE(isTouched ? "touched" : "untouched");
        played.clear();
        bool isRunOut = false;
        scene->PlayScenario(
            &m_manager,
            {"Wait||0|1|0", "ShowChoices||1|1|A:x|B:y|||", "PlaySe|x|0|1|at_x|1|0", "PlaySe|y|0|1|at_y|1|0",
             "ShowChoices||1|1|C:z|D:z|||", "PlaySe|z|0|1|at_z|1|0"},
            true, false, true, AdventurePageTitleType::NONE,
            [&] {
                if (isTouched) hit->mTapUp();
            },
            [](int count) { return count - 1; }, [&](Action<>) { isRunOut = true; }, {});
        StepSeconds(1);
        EXPECT_EQ(isRunOut, !isTouched);
        EXPECT_EQ(played, isTouched ? List<string>() : List<string>({"at_y", "at_z"}));
        scene->SkipStart();
        StepSeconds(1);
    }
}

// A guest's choice labelled "NONE" is judged by the manager, which without a handler of its own tosses a
// coin: one of the two labels, once; a choice with its own label goes there.
TEST_F(AdventureSceneTest, AGuestChoiceWithoutLabelLeadsToSuccessOrFailure) {
    RecordSounds();
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        played.clear();
        bool isRunOut = false;
        scene->PlayScenario(
            &m_manager,
            {"Wait||0|1|0", "ShowChoicesForGuestCharaEvent||1|1|Ask:NONE|Go:direct||||ok|ng",
             "PlaySe|ok|0|1|ok|1|0", "JumpLabel||0|1|over", "PlaySe|ng|0|1|ng|1|0", "JumpLabel||0|1|over",
             "PlaySe|direct|0|1|direct|1|0", "Wait|over|0|1|0"},
            true, false, false, AdventurePageTitleType::NONE, [] {}, {}, [&](Action<>) { isRunOut = true; },
            {});
        StepSeconds(1);
        scene->GetComponentInChildren<ChoiceUI>(true)->SelectChoice(index);
        StepSeconds(0.5f);
        EXPECT_TRUE(isRunOut);
        if (index == 0)
            EXPECT_THAT(played, testing::AnyOf(List<string>({"ok"}), List<string>({"ng"})));
        else
            EXPECT_EQ(played, List<string>({"direct"}));
    }
}

// A hold enters fast read and finishes the running line's work at once; lifting the finger reads normally
// again.
TEST_F(AdventureSceneTest, AHoldFinishesACaptionAndLiftingTheFingerEndsFastRead) {
    const Ref<UIButtonEvent> hit =
        scene->GetSceneObject()->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    bool isRunOut = false;
    scene->PlayScenario(
        &m_manager, {"ShowTelop||1|1|Morning|5|24", "WaitForTap||1|1"}, true, false, false,
        AdventurePageTitleType::NONE, [] {}, {}, [&](Action<>) { isRunOut = true; }, {});
    StepSeconds(1);
    hit->mHold();
    EXPECT_TRUE(scene->IsSkipping());
    StepSeconds(0.2f);
    EXPECT_TRUE(isRunOut) << "the caption was finished, and the tap wait passed over";
    hit->mTapUp();
    EXPECT_FALSE(scene->IsSkipping());
}

// The message window is emptied by a clearing show or hide, and left as it was otherwise.
TEST_F(AdventureSceneTest, TheMessageWindowIsEmptiedWhenItIsShownOrHiddenClearing) {
    const Ref<MessageUI> window = scene->GetComponentInChildren<MessageUI>(true);
    const Ref<Label> name = window->GetSceneObject()->FindDeep("nameUI", true)->GetComponent<Label>();
    const std::tuple<bool, bool, const char*> cases[] = {
        {false, true, ""},
        {true, true, ""},
        {false, false, "Mio"},
        {true, false, "Mio"},
    };
    for (const auto& [show, isClear, shown] : cases) {
        SCOPED_TRACE(fmt::format("show {} clear {}", show, isClear));
        window->SetName("Mio");
        int ended = 0;
        Event::DoShowMessageWindow(show, 0, isClear, [&] { ++ended; });
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(name->Text(), shown);
    }

    // A clearing show while a line that waits for its tap is still being written drops that write: no arrow
    // comes over the empty window.
    const Ref<Label> message = window->GetSceneObject()
                                   ->FindDeep("window", true)
                                   ->FindDeep("messageUI", true)
                                   ->GetComponent<Label>();
    const Ref<SceneObject> arrow = window->GetSceneObject()->FindDeep("arrowUI", true);
    bool isStarted = false;
    scene->PlayScenario(&m_manager,
                        {"ShowMessage||0|1|Mio|A line written slowly.[end]|0.1|1||24", "Wait||1|1|0.3",
                         "ShowMessageWindow||1|1|1|0|1", "WaitForTap||1|1"},
                        true, false, false, AdventurePageTitleType::NONE, [&] { isStarted = true; }, {}, {},
                        {});
    ASSERT_TRUE(StepUntil([&] { return isStarted; }, 2));
    StepSeconds(0.2f);
    ASSERT_TRUE(window->IsWriting());
    StepSeconds(3);
    EXPECT_EQ(message->Text(), "");
    EXPECT_FALSE(arrow->IsActiveSelf());
}

// A story that ends while a profile holds its interface out of the way leaves it shown for the next story.
TEST_F(AdventureSceneTest, AStoryEndedDuringAProfileShowsItsInterfaceAgain) {
    CharaProfileUI::LoadTexture(*CharaProfileTable::FindAtCharaProfileId(4),
                                [](const Ptr<Texture>&, const Ptr<Texture>&) {});
    StepFrames(5);
    const Ref<Widget> story = scene->GetSceneObject()->FindDeep("baseLayer", true)->GetComponent<Widget>();
    bool isEnded = false;
    scene->PlayScenario(
        &m_manager, {"ShowCharaProfile||1|1|4"}, true, false, false, AdventurePageTitleType::NONE, [] {}, {},
        {}, [&] { isEnded = true; });
    StepSeconds(1.5f);
    ASSERT_EQ(story->Alpha(), 0) << "the profile is on";
    scene->SkipStart();
    ASSERT_TRUE(StepUntil([&] { return isEnded; }, 3));
    EXPECT_EQ(story->Alpha(), 1);
    CharaProfileUI::Clear();
}

} // namespace
} // namespace kelm::adventure
