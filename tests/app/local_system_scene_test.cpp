#include "app/frame_test.h"
#include "app/system/local_system_scene.h"
#include "app/system/system_scene.h"
#include "app/system/timeout_checker.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/kelm_utils.h"
#include "platform/scene/frame.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/touch_gesture.h"
#include "support/sound_system.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/loop_effects.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_mover.h"
#include "ui/tutorial/tutorial_skip.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

bool isLoading = false;
bool isDownloading = false;

/// A start task that runs a step.
class StepTask final : public ISimpleTask {
public:
    explicit StepTask(Step step) : m_step(std::move(step)) {}
    void Play(Action<> onCompleted) override { m_step(std::move(onCompleted)); }

private:
    Step m_step;
};

class LocalSystemSceneTest : public FrameTest {
protected:
    LocalSystemSceneTest() {
        static constexpr ConnectingUI::Check LOADING[] = {[] { return isLoading; }};
        static constexpr ConnectingUI::Check DOWNLOADING[] = {[] { return isDownloading; }};
        ConnectingUI::SetChecks(LOADING, DOWNLOADING);
    }
    ~LocalSystemSceneTest() override {
        isLoading = isDownloading = false;
        LocalSystemScene::SetIsVisibleConnectingUI(true);
        LocalSystemScene::Clear();
        MiddlewareSoundManager::Clear();
    }

    /// A login that completes when the test says so.
    Step Login(const string& word) {
        return [this, word](Action<> next) {
            m_heard.push_back(word);
            m_finishLogin = next;
        };
    }

    /// Logs in with a task of each kind, which say their word when played.
    void Load(const string& online, const string& offline, Action<> onCompleted) {
        StepTask onlineTask(Login(online)), offlineTask(Login(offline));
        LocalSystemScene::Load(onlineTask, offlineTask, std::move(onCompleted));
    }

    Action<> m_finishLogin;
};

TEST_F(LocalSystemSceneTest, TheIndicatorsMoveAsideAndTheSheetBlocksOnlyWhileLoading) {
    struct Case {
        bool isVisible, isLoading, isDownloading;
        float loadingX, downloadingX, downloadingY;
        bool blocks;
    };
    const Case cases[] = {
        {true, false, false, 9999, 9999, 0, false}, {true, false, true, 9999, 0, 0, false},
        {true, true, true, 0, 0, 40, true},         {true, true, false, 0, 9999, 40, true},
        {false, true, true, 9999, 9999, 0, false},
    };
    for (const Case& each : cases) {
        LocalSystemScene::SetIsVisibleConnectingUI(each.isVisible);
        isLoading = each.isLoading;
        isDownloading = each.isDownloading;
        StepFrames();
        const auto nowLoading = Scenes::Find("connectingUI")->FindSceneObject("indicators/nowLoadingUI");
        const auto downloading = Scenes::Find("connectingUI")->FindSceneObject("indicators/downloadingUI");
        EXPECT_EQ(nowLoading->GetLocalPositionX(), each.loadingX);
        EXPECT_EQ(downloading->GetLocalPositionX(), each.downloadingX);
        EXPECT_EQ(downloading->GetLocalPositionY(), each.downloadingY);
        EXPECT_EQ(bool(Scenes::Find("connectingUI/collider")), each.blocks);
    }
}

// A wait of a single frame is shown in that frame, at full strength.
TEST_F(LocalSystemSceneTest, TheIndicatorsShowInTheFirstFrameOfAWait) {
    isLoading = isDownloading = true;
    StepFrames();
    for (const char* indicator : {"nowLoadingUI", "downloadingUI"}) {
        const auto plate =
            Scenes::Find("connectingUI")->FindSceneObject(string("indicators/") + indicator + "/plate");
        EXPECT_EQ(plate->GetComponent<Widget>()->FinalAlpha(), 1.0f) << indicator;
    }
}

TEST_F(LocalSystemSceneTest, EveryoneWaitingForTheLoginIsCalledOnceAndLaterOnesAtOnce) {
    EXPECT_FALSE(LocalSystemScene::IsLoaded());
    LocalSystemScene::WaitForLoad(Note("first"));
    LocalSystemScene::WaitForLoad(Note("second"));
    Load("online", "offline", Note("loaded"));
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre(KelmUtils::IsOffline() ? "offline" : "online"));
    test::StartSoundSystem(); // The title has started the sound system meanwhile.
    EXPECT_FALSE(LocalSystemScene::IsLoaded()) << "before the login has ended";
    m_finishLogin();
    EXPECT_TRUE(LocalSystemScene::IsLoaded());
    StepFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded", "first", "second"));

    LocalSystemScene::WaitForLoad(Note("after"));
    Load("again", "again", Note("at once"));
    EXPECT_THAT(TakeHeard(), ElementsAre("after", "at once"));

    // The return to the title logs in again.
    LocalSystemScene::Clear();
    EXPECT_FALSE(LocalSystemScene::IsLoaded());
}

// A screen started directly asks before the boot has loaded the scene that answers.
TEST_F(LocalSystemSceneTest, AWaitAskedBeforeTheSceneExistsEndsOnceItsLoginHas) {
    test::StartSoundSystem();
    Scenes::Find("LocalSystemScene")->DestroySceneObject();
    StepFrames();
    LocalSystemScene::WaitForLoad(Note("waited"));
    StepFrames(3);
    Scenes::Load("LocalSystemScene", SceneLoadMode::Additive);
    StepUntil([] { return !Scenes::IsLoading(); });
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Load("online", "offline", Note("loaded"));
    m_finishLogin();
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre(KelmUtils::IsOffline() ? "offline" : "online", "loaded", "waited"));
}

// Nothing notes a login under way: a second call before the first completes plays the task again.
TEST_F(LocalSystemSceneTest, ALoginAskedWhileOneIsUnderWayPlaysTheTaskAgain) {
    test::StartSoundSystem();
    Load("first", "first", Note("first loaded"));
    Load("second", "second", Note("second loaded"));
    EXPECT_THAT(TakeHeard(), ElementsAre("first", "second"));
    m_finishLogin();
    StepFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("second loaded"));
}

// The return to the title while a login is under way: that login, when it ends, does not count for the next.
TEST_F(LocalSystemSceneTest, ALoginThatEndsAfterTheReturnToTheTitleLeavesTheNextCycleWaiting) {
    test::StartSoundSystem();
    Load("online", "offline", Note("old caller"));
    StepFrames(3);
    TakeHeard();
    LocalSystemScene::Clear();
    LocalSystemScene::WaitForLoad(Note("next cycle"));
    m_finishLogin();
    StepFrames(3);
    EXPECT_FALSE(LocalSystemScene::IsLoaded());
    EXPECT_THAT(TakeHeard(), ElementsAre("old caller"));
}

TEST_F(LocalSystemSceneTest, ASecondCopyLeavesEverythingToTheFirst) {
    test::StartSoundSystem();
    Load("online", "offline", {});
    m_finishLogin();
    // The copy goes before it touches what the first published.
    const SimpleMenuSlideData published = SimpleMenuSlideData::Dialog();
    const Curve publishedCurve = UILoopAlphaSlow::AnimationCurve;
    SimpleMenuSlideData::Dialog().m_inDuration = 9;
    UILoopAlphaSlow::AnimationCurve = Curve();
    Scenes::Load("LocalSystemScene", SceneLoadMode::Additive);
    StepFrames(3);
    EXPECT_EQ(SimpleMenuSlideData::Dialog().m_inDuration, 9);
    EXPECT_EQ(UILoopAlphaSlow::AnimationCurve.Keys().size(), 0u);
    SimpleMenuSlideData::Dialog() = published;
    UILoopAlphaSlow::AnimationCurve = publishedCurve;
    EXPECT_EQ(Scenes::FindComponents<LocalSystemScene>(true).size(), 1u);
    EXPECT_TRUE(LocalSystemScene::IsLoaded());
    EXPECT_TRUE(LocalSystemScene::GetMemoryChecker());
}

// The skip dialog of the shipped layout names each step by its flag and its comment.
TEST_F(LocalSystemSceneTest, TheShippedSkipDialogNamesAStepByItsFlagAndItsComment) {
    TutorialSkipUI::Open({TUTORIAL_FLAG::LIVE_PLAY}, {});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Contains("LIVE_PLAY\nライブ終了"));
}

// The ring shows nothing for the first fifth of the hold and is full once the hold is due.
TEST_F(LocalSystemSceneTest, TheLongPressRingFillsOverTheLastFourFifthsOfTheHold) {
    Show(R"(<TextButton name="held" text="Hold" width="120" height="60"/>)");
    const Ref<UIButtonEvent> button = Get<UIButtonEvent>("held");
    button->SetIsLongPressIndicator(true);
    const Ref<Sprite> bar =
        Scenes::Find("connectingUI")->FindSceneObject("longPress/bar")->GetComponent<Sprite>();
    // Seconds held, of the 0.6 s that a hold takes, and the ring's fill.
    const std::pair<float, float> cases[] = {{0.18f, 0.125f}, {0.36f, 0.5f}, {0.54f, 0.875f}};
    for (const auto& [held, fill] : cases) {
        SCOPED_TRACE(held);
        Finger(TouchPhase::Began, {0, 0}); // A frame of 1/60 s.
        Frame::Step(held - 1 / 60.f, false);
        // The ring shows what the button had held at the end of the last frame.
        Frame::Step(0.001f, false);
        EXPECT_TRUE(bar->IsActiveInHierarchy());
        EXPECT_NEAR(bar->FillAmount(), fill, 0.005f);
        Finger(TouchPhase::Ended, {0, 0});
        StepFrames(3);
    }
}

TEST_F(LocalSystemSceneTest, TheGesturesCanBeSwitchedOffAndTheirUICamerasChanged) {
    const Ref<TouchGesture> gesture = Scenes::Find("LocalSystemScene")->GetComponent<TouchGesture>();
    const Vec2 button = Canvas::DesignToScreen({0, 0});
    Show(R"(<Widget size="200 200" with="Collider"/>)");
    EXPECT_TRUE(gesture->IsUITouch(button)) << "the camera that all canvases share";
    LocalSystemScene::RemoveUICamera(Scenes::Find("LocalSystemScene")->GetComponent<Canvas>()->GetCamera());
    EXPECT_FALSE(gesture->IsUITouch(button));
    LocalSystemScene::SetTouchGestureActive(false);
    EXPECT_FALSE(gesture->IsEnabled());
    LocalSystemScene::SetTouchGestureActive(true);
}

TEST_F(LocalSystemSceneTest, TheStartUpListsRunInOrderAndTheSubscriptionsOnlyOnce) {
    static std::vector<string> calls;
    static constexpr void (*CLEARS[])() = {[] { calls.push_back("config"); },
                                           [] { calls.push_back("tables"); }};
    SystemInitializer::SetClearList(CLEARS);
    SystemInitializer::Clear();
    EXPECT_THAT(calls, ElementsAre("config", "tables"));

    // The scene has subscribed everybody as it was made.
    static constexpr void (*REGISTRATIONS[])() = {[] { calls.push_back("again"); }};
    SystemInitializer::SetRegisterNotifyList(REGISTRATIONS);
    SystemInitializer::RegisterNotify();
    EXPECT_THAT(calls, ElementsAre("config", "tables"));
    SystemInitializer::SetClearList({});
    SystemInitializer::SetRegisterNotifyList({});
}

// A second of 1/60 s frames, summed in single precision, reaches 1 on the 61st addition. The frame that
// starts the wait is counted twice, and each frame's time is read before its own is added, so the timeout
// comes on the 60th frame after the call, and once.
TEST_F(FrameTest, ATimeoutRunsOutOnTheFrameWhoseCountedTimeReachesIt) {
    StepFrames(1); // The frame that starts the wait is one of 1/60 s too.
    TimeoutChecker::Check([] { return false; }, 1, Note("timeout"));
    StepFrames(59);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("timeout"));
    StepFrames(120);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(FrameTest, ATimeoutWithNoTimeLeftIsCalledInsideTheCallAndAnOwnerThatWentIsNot) {
    TimeoutChecker::Check([] { return false; }, 0, Note("at once"));
    EXPECT_THAT(TakeHeard(), ElementsAre("at once"));
    bool isDone = false;
    TimeoutChecker::Check([&isDone] { return isDone; }, 0.5f, Note("success came in time"));
    StepSeconds(0.2f);
    isDone = true;
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), IsEmpty());

    const Ref<SceneObject> owner = Show("<Widget/>");
    TimeoutChecker::Check(
        owner, [] { return false; }, 0.5f, Note("owned"));
    TimeoutChecker::Check(
        owner, [] { return false; }, 0.5f, Note("kept"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("owned", "kept"));
    TimeoutChecker::Check(
        owner, [] { return false; }, 0.5f, Note("gone"));
    owner->Destroy();
    StepSeconds(1);
    EXPECT_THAT(m_heard, IsEmpty());
}

TEST(MemoryCheckerTest, SamplesTheHeapOnlyWhenUpdated) {
    MemoryChecker checker;
    EXPECT_EQ(checker.ToString(), "GC: 0\nUsed Mem: 0.00 MB\nMax Used Mem: 0.00 MB");
    EXPECT_EQ(checker.ElapsedTimeText(), "00:00:00");
    checker.Update();
    EXPECT_GT(checker.UsedMem(), 0);
    EXPECT_EQ(checker.MaxUsedMem(), checker.UsedMem());
    EXPECT_EQ(checker.UsedMemText(), fmt::format("{:.2f} MB", checker.UsedMem()));
}

// The system scene makes its second card detail as a copy of the first; a second system scene goes at once
// and leaves the first registered, and a clear takes the scene away so that the next load registers again.
TEST_F(FrameTest, TheSystemSceneCopiesItsCardDetailAndStaysOne) {
    Scenes::Load("SystemScene", SceneLoadMode::Additive);
    StepFrames(3);
    const Ref<SceneObject> root = Scenes::Find("SystemScene");
    ASSERT_TRUE(root);
    const Ref<SceneObject> second = root->FindDeep("CardDetailUI2", true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetParent(), root->GetTransform());
    EXPECT_EQ(Scenes::FindComponents<CardDetailUI>(true).size(), 2u);
    Scenes::Load("SystemScene", SceneLoadMode::Additive);
    StepFrames(3);
    EXPECT_EQ(Scenes::FindComponents<CardDetailUI>(true).size(), 2u) << "the second scene is gone";
    EXPECT_TRUE(root);
    SystemScene::Clear();
    StepFrames(2);
    EXPECT_FALSE(root);
    Scenes::Load("SystemScene", SceneLoadMode::Additive);
    StepFrames(3);
    EXPECT_EQ(Scenes::FindComponents<CardDetailUI>(true).size(), 2u) << "registered again";
    SystemScene::Clear();
    StepFrames(2);
}

} // namespace
} // namespace kelm
