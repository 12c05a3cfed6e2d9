/*
 * Checks the way from the start tap to the player's login: the download's size and progress, the
 * offline download scene, the return to the title, its init chain, the sign-in offer and the
 * online login. Many cases build a small layout, drive one task or component in it, and read the
 * outcome from labels, dialogs or callbacks that write into locals. Small processes and components
 * declared between the tests stand in for the real ones, so that a test decides when a step ends.
 * Server type, preferences, time scale, content folder and tutorial flags are shared by the whole
 * process, so a test that changes one has to put it back or clear it.
 */
#include <set>

#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/social_game_network.h"
#include "content/downloads/download_processes.h"
#include "content/downloads/download_size.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "doors/first_download_scene.h"
#include "doors/title_scene.h"
#include "master/charas/chara.h"
#include "master/texts/local_system_text.h"
#include "net/wire_format.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/render/image.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/player_test.h"
#include "support/sound_system.h"
#include "support/temp_folder.h"
#include "support/widget_test.h"
#include "title/choice_dialog_ui.h"
#include "title/first_download/download_progress_ui.h"
#include "title/first_download/download_task.h"
#include "title/first_download/local_chara_info_ui.h"
#include "title/init_task.h"
#include "title/login/online_login_task.h"
#include "title/login/producer_name_ui.h"
#include "title/move_to_tutorial_task.h"
#include "title/title_call.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::title {
namespace {

// Products with it are computed in 32 bits, so 4095 is the largest whole factor that does not
// wrap. The largest used here is 3000, which gives 3,145,728,000 bytes.
constexpr u32 MEGABYTE = 1024 * 1024;

Ptr<AssetBundleData> BundleOf(const string& name, u32 bytes) {
    const auto bundle = New<AssetBundleData>();
    bundle->AssetBundleName = name;
    bundle->FileSize = bytes;
    return bundle;
}

// Two sounds made without a name share one, which is how the sizes below show that equal names are
// not merged for sounds as they are for bundles.
MiddlewareVersionData SoundOf(u32 bytes, const string& name = "voice.acb") {
    MiddlewareVersionData sound;
    sound.FileName = name;
    sound.FileSize = bytes;
    return sound;
}

TEST(DownloadSize, IsRoundedUpAndCountsABundleOnce) {
    using FirstDownloadSizeCalculator::CalculateMB;
    EXPECT_EQ(CalculateMB({}, {}), 0u);
    EXPECT_EQ(CalculateMB({BundleOf("a", MEGABYTE), BundleOf("a", MEGABYTE)}, {}), 1u);
    // One byte over a megabyte already counts as a second one.
    EXPECT_EQ(CalculateMB({BundleOf("a", MEGABYTE)}, {SoundOf(1)}), 2u);
    // Each size fits in 32 bits but their sum, 5,242,880,000, does not: a 32-bit total would wrap
    // and give 904.
    EXPECT_EQ(CalculateMB({BundleOf("a", 3000 * MEGABYTE)}, {SoundOf(2000 * MEGABYTE)}), 5000u);
    // The total is 2^24 + 1 bytes, which a float rounds to 2^24. Exactly 16 megabytes are left, so
    // there is nothing to round up; an exact sum would give 17.
    EXPECT_EQ(CalculateMB({BundleOf("a", 16 * MEGABYTE + 1)}, {}), 16u)
        << "the total is taken in single precision";
}

TEST(DownloadSize, ReportsEachPartInMegabytes) {
    using namespace FirstDownloadSizeCalculator;
    // The second "a" is dropped, so 5 + 7 = 12, while the two sounds of one name below are both
    // added, 3 + 3 = 6.
    EXPECT_EQ(GetAssetBundleFileSize({BundleOf("a", 5), BundleOf("b", 7), BundleOf("a", 5)}), 12u);
    EXPECT_EQ(GetSoundFileSize({SoundOf(3), SoundOf(3)}), 6u);
    EXPECT_EQ(ToMB(MEGABYTE / 2), 0.5f);
    EXPECT_EQ(LogSizes(MEGABYTE, MEGABYTE / 4, 0), "【初回DL】ダウンロードサイズ\n"
                                                   "・アセットバンドル   : 1\n"
                                                   "・サウンド           : 0.25\n"
                                                   "・ムービー           : 0");
}

TEST(DownloadProgress, HasThreeForms) {
    using enum DownloadProgressUI::ProgressType;
    // The whole percentage is cut, not rounded: 2 of 3 is 66.67 and shows as 66. A maximum of 0
    // gives 0% rather than a division by zero.
    EXPECT_EQ(DownloadProgressUI::GetProgressText(PERCENTAGE_INT, 2, 3), "66%");
    EXPECT_EQ(DownloadProgressUI::GetProgressText(PERCENTAGE_INT, 0, 0), "0%");
    // The digits are those of a single-precision float, hence the 4 at the end.
    EXPECT_EQ(DownloadProgressUI::GetProgressText(PERCENTAGE_FLOAT, 1, 3), "33.33334%");
    EXPECT_EQ(DownloadProgressUI::GetProgressText(COUNTER, 3, 10), "3/10");
}

using DownloadProgressTest = WidgetTest;

// The fill follows the count, clamped, and the developers' switch walks the three forms round.
TEST_F(DownloadProgressTest, FillsByTheCountAndScrollsItsStripes) {
    Show(R"(<title.DownloadProgressUI name="progress" duration="0.8">
              <Picture name="barSpriteUI"/><Label name="percentageUI"/>
              <Widget name="debugBaseUI"><Label name="fileNameUI"/><Label name="singleProgressUI"/></Widget>
            </title.DownloadProgressUI>)");
    const Ref<DownloadProgressUI> progress = Get<DownloadProgressUI>("progress");
    const Ref<Picture> bar = Get<Picture>("barSpriteUI");
    const auto text = [this] { return Get<Label>("percentageUI")->Text(); };
    // Until the first SetDisp the label shows a placeholder instead of a number.
    EXPECT_EQ(text(), "---");
    // The second row has a count above its maximum, 5 of 4, which stops at a full bar and 100%.
    // The third has a maximum of 0, which leaves the bar empty.
    const struct {
        int count, max;
        float fill;
        const char* text;
    } shown[] = {{1, 4, 0.25f, "25%"}, {5, 4, 1, "100%"}, {0, 0, 0, "0%"}};
    for (const auto& c : shown) {
        progress->SetDisp(c.count, c.max);
        EXPECT_EQ(bar->FillAmount(), c.fill);
        EXPECT_EQ(text(), c.text);
    }
    // The readout starts as a whole percentage, so three switches pass through the decimal form
    // and the counter and come back to where it began.
    for (const char* form : {"33.33334%", "1/3", "33%"}) {
        progress->ChangeDispType();
        // SetDisp ignores a count that is already shown, and the round before ended on 1. Passing
        // -1 first makes the next call a change, so that the label is written in the new form.
        progress->SetDisp(-1, 3);
        progress->SetDisp(1, 3);
        EXPECT_EQ(text(), form);
    }

    // One loop of the stripes lasts the layout's 0.8 seconds, so 0.4 seconds move them by half a
    // loop and 0.2 more bring them to three quarters. The tolerance of 0.05 is 0.04 seconds,
    // between two and three frames.
    StepSeconds(0.4f);
    EXPECT_NEAR(bar->UvRect().x, -0.5f, 0.05f) << "half a loop of the stripes";
    // With the time scale at 0 only real time goes on, so stripes that ran on game time would stay
    // at -0.5.
    Time::SetTimeScale(0);
    StepSeconds(0.2f);
    EXPECT_NEAR(bar->UvRect().x, -0.75f, 0.05f) << "in real time";
    Time::SetTimeScale(1);
}

/// Succeeds when the test says so.
class HeldProcess : public IProcess {
public:
    explicit HeldProcess(string name) : IProcess(std::move(name)) {}
    // Empty until the process is played, so it also tells a test whether the process has started.
    // Calling it ends the process with its completed mark.
    Action<> finish;

private:
    // Play reaches this at once, so `finish` can be called straight after it, with no frame in
    // between.
    void Run(const Callbacks& callbacks) override { finish = callbacks.OnCompleted; }
};

using DownloadTaskTest = WidgetTest;

TEST_F(DownloadTaskTest, PlaysTheUnfinishedProcessesInTurnAndCountsThoseThatSucceed) {
    Show(R"(<title.DownloadProgressUI name="progress" type="COUNTER">
              <Picture name="barSpriteUI"/><Label name="percentageUI"/>
              <Widget name="debugBaseUI"><Label name="fileNameUI"/><Label name="singleProgressUI"/></Widget>
            </title.DownloadProgressUI>)");
    const auto first = New<HeldProcess>("first"), done = New<HeldProcess>("done"),
               last = New<HeldProcess>("last");
    // This process is played and finished before the download starts, so the task meets it already
    // completed.
    done->Play({}, {}, {});
    done->finish.Take()();
    bool isCompleted = false;
    // The task is a temporary that is destroyed at the end of this statement, while the processes
    // finish later. Whatever carries the download on must therefore not depend on the task object
    // still being there.
    DownloadTask(Get<DownloadProgressUI>("progress"), {})
        .Play(
            {first, done, last}, [] { ADD_FAILURE(); }, [&isCompleted] { isCompleted = true; });
    const auto bar = [this] { return Get<Label>("percentageUI")->Text(); };
    // The maximum is the length of the whole list, the completed process included, but only those
    // that the task plays itself are counted. The bar therefore ends on 2/3 although everything is
    // done.
    EXPECT_EQ(bar(), "0/3");
    EXPECT_FALSE(last->finish) << "one after another";
    first->finish.Take()();
    EXPECT_EQ(bar(), "1/3");
    // Finishing the first process starts the last one within the same call, since no frame is
    // stepped here.
    ASSERT_TRUE(last->finish) << "the finished one is passed over";
    last->finish.Take()();
    EXPECT_EQ(bar(), "2/3");
    EXPECT_TRUE(isCompleted);
    // Only the count is compared with the one on show: it is 2 again, so the new maximum of 5 is
    // not taken over.
    Get<DownloadProgressUI>("progress")->SetDisp(2, 5);
    EXPECT_EQ(bar(), "2/3") << "a count shown already changes nothing";
}

/// Reports success without marking itself completed, as an offline movie does.
class UnmarkedProcess : public IProcess {
public:
    UnmarkedProcess() : IProcess("unmarked") {}
    int plays = 0;

private:
    // Calls OnSuccess where HeldProcess hands out OnCompleted. The task goes on to the next
    // process either way, but this one is not completed when the list is checked at the end.
    void Run(const Callbacks& callbacks) override {
        ++plays;
        callbacks.OnSuccess();
    }
};

// The end checks every process: a list that was all there succeeds at once without playing any, and a
// process that ended without its completed mark fails the download.
TEST_F(DownloadTaskTest, EndsBySeeingThatEveryProcessIsCompleted) {
    Show(R"(<title.DownloadProgressUI name="progress" type="COUNTER">
              <Picture name="barSpriteUI"/><Label name="percentageUI"/>
              <Widget name="debugBaseUI"><Label name="fileNameUI"/><Label name="singleProgressUI"/></Widget>
            </title.DownloadProgressUI>)");
    // Makes a new completed process on each call, so the cases do not share one.
    const auto done = [] {
        const auto process = New<HeldProcess>("done");
        process->Play({}, {}, {});
        process->finish.Take()();
        return process;
    };
    const auto unmarked = New<UnmarkedProcess>();
    // In the first case nothing is played, so the bar stays at 0/2 and the download still
    // completes. In the second the unmarked process reports success and is counted, giving 1/2,
    // and then fails the check at the end.
    const struct {
        const char* name;
        ProcessList list;
        const char* bar;
        const char* ending;
    } cases[] = {
        {"all completed", {done(), done()}, "0/2", "completed"},
        {"one unmarked", {done(), unmarked}, "1/2", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        List<string> heard;
        DownloadTask(Get<DownloadProgressUI>("progress"), {})
            .Play(
                c.list, [&heard] { heard.push_back("error"); }, [&heard] { heard.push_back("completed"); });
        // Exactly one of the two callbacks may be called, and only once. It comes before Play
        // returns, as no frame is stepped.
        EXPECT_THAT(heard, testing::ElementsAre(c.ending));
        EXPECT_EQ(Get<Label>("percentageUI")->Text(), c.bar);
    }
    // The unmarked process is not played again after the download has failed.
    EXPECT_EQ(unmarked->plays, 1);
}

using FirstDownloadSceneTest = OfflineFrameTest;

// Offline the scene runs its hundred stand-ins instead of the list it was handed, with the idols on show,
// and moves on once, through the completion it was handed.
TEST_F(FirstDownloadSceneTest, OfflineItRunsStandInsAndCallsTheHandedCompletionOnce) {
    // A held process ends only when a test finishes it, so the scene could not complete if it
    // waited for either of these.
    const auto first = New<HeldProcess>("first"), second = New<HeldProcess>("second");
    int completed = 0;
    FirstDownloadDoor::Load({{first, second}, [&completed] { ++completed; }});
    const Ref<SceneObject> scene = AwaitScene("FirstDownloadScene");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->FindDeep("baseUI", true)->IsActiveInHierarchy());
    // Allows up to 60 seconds of game time, as the default of 10 may be too short for the whole
    // scene.
    ASSERT_TRUE(StepUntil([&completed] { return completed > 0; }, 60));
    // One more second gives a second completion the chance to show itself before the count is
    // compared.
    StepSeconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(first->finish || second->finish) << "the handed processes never play";
    EXPECT_EQ(scene->FindDeep("percentageUI", true)->GetComponent<Label>()->Text(), "100%");
}

using DownloadStatusTest = WidgetTest;

/// A process whose progress the test moves.
class SteppedProcess : public IProcess {
public:
    // Playing itself here fills m_step, so Step can be called as soon as the object exists. This
    // works in the constructor's body because the members are already built and Run is found in
    // this very class.
    explicit SteppedProcess(string name) : IProcess(std::move(name)) {
        Play([](IProcess&) {}, {}, {});
    }
    void Step(float progress) const { m_step(progress); }

private:
    void Run(const Callbacks& callbacks) override { m_step = callbacks.OnProgress; }
    Action<float> m_step;
};

TEST_F(DownloadStatusTest, ListsTheNewestFirstAndAProcessOnceWithItsProgressOfNow) {
    Show(
        R"(<title.DownloadStatusUI name="status" lines="3"><Label name="textUI"/></title.DownloadStatusUI>)");
    // A status of 3 lines shows two processes, and one of 4 lines, further down, shows three.
    // Adding "c" therefore pushes out "a", the oldest.
    const Ref<DownloadStatusUI> status = Get<DownloadStatusUI>("status");
    EXPECT_THAT(Texts(), testing::IsEmpty()) << "it starts hidden";
    // Texts lists only what is visible, so the readout has to be switched on before its lines can
    // be compared.
    status->SetActive(true);
    std::map<string, Ptr<SteppedProcess>> processes;
    for (const char* name : {"a", "b", "c"}) processes[name] = New<SteppedProcess>(name);
    status->Add(processes["a"]);
    status->Add(processes["b"]);
    processes["a"]->Step(0.5f);
    status->Add(processes["c"]);
    EXPECT_THAT(Texts(), testing::ElementsAre("000.00%:c\n000.00%:b"));
    processes["b"]->Step(0.25f);
    // Adding "b" again writes its new progress but neither repeats it nor moves it above "c". A
    // null process adds no line.
    status->Add(processes["b"]);
    status->Add(nullptr);
    EXPECT_THAT(Texts(), testing::ElementsAre("000.00%:c\n025.00%:b"));

    Show(
        R"(<title.DownloadStatusUI name="status" lines="4"><Label name="textUI"/></title.DownloadStatusUI>)");
    Get<DownloadStatusUI>("status")->SetActive(true);
    // The same processes go into a new readout and bring the progress they have reached: "b" still
    // stands at a quarter from the steps above.
    for (const char* name : {"a", "b"}) Get<DownloadStatusUI>("status")->Add(processes[name]);
    processes["a"]->Step(0.75f);
    Get<DownloadStatusUI>("status")->Add(processes["c"]);
    EXPECT_EQ(Get<Label>("textUI")->Text(), "000.00%:c\n025.00%:b\n075.00%:a")
        << "an older line shows its process's progress of now";
}

// The developers' readout names the process and its own progress.
TEST_F(DownloadStatusTest, TheProgressReadoutNamesTheProcessAndItsShare) {
    Show(R"(<title.DownloadProgressUI name="progress" duration="0.8">
              <Picture name="barSpriteUI"/><Label name="percentageUI"/>
              <Widget name="debugBaseUI"><Label name="fileNameUI"/><Label name="singleProgressUI"/></Widget>
            </title.DownloadProgressUI>)");
    // The readout takes the process's own share, 0.5, and not the count of the whole download,
    // which is never set here.
    const SteppedProcess process("x");
    process.Step(0.5f);
    Get<DownloadProgressUI>("progress")->SetDispDebug(process);
    EXPECT_EQ(Get<Label>("fileNameUI")->Text(), "x");
    EXPECT_EQ(Get<Label>("singleProgressUI")->Text(), "50%");
}

using LocalCharaInfoTest = WidgetTest;

TEST_F(LocalCharaInfoTest, ThePictureTakesItsPixelSize) {
    const auto chara = New<CharaMst>();
    chara->m_charaId = chara->m_charaImageId = chara->m_unitId = 1;
    const Bytes png = Image(42, 56, {255, 255, 255, 255}).EncodePng();
    // The picture is mounted under the path that the character itself gives, so the loader finds
    // it without any file of the real content.
    AddAsset(chara->PreloadTexturePath(), string(png.begin(), png.end()));
    // The layout gives the picture 600 by 300 units, unlike the PNG's 42 by 56 in both size and
    // shape, so the size compared below can only come from the loaded texture.
    Show(R"(<Widget name="info" with="title.LocalCharaInfoUI CachableTextureLoader">
  <Picture name="charaImageUI" size="600 300"/><Widget name="loadingIconUI" with="UILoadingIcon" baseUI="." barUI="."/><UnitLogoLarge name="unitLogoUI"/>
  <Label name="nameLabelUI"/><Label name="birthDayLabelUI"/><Label name="bloodTypeLabelUI"/>
  <Label name="heightLabelUI"/><Label name="threeSizeLabelUI"/><Label name="schoolYearLabelUI"/>
  <Label name="idolRankLabelUI"/><Label name="detailLabelUI"/><Label name="cvLabelUI"/>
</Widget>)");
    chara->m_bloodtype = "A";
    chara->m_height = "158";
    chara->m_bust = "82";
    chara->m_waist = "56";
    chara->m_hip = "84";
    Get<LocalCharaInfoUI>("info")->SetDisp(chara);
    // Gives the picture's load some frames to end; the size is right only once the texture is
    // there.
    StepFrames(5);
    const Ref<Picture> picture = Get<Picture>("charaImageUI");
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(42, 56));
    EXPECT_EQ(Get<Label>("bloodTypeLabelUI")->Text(), "Type A");
    EXPECT_EQ(Get<Label>("heightLabelUI")->Text(), "158cm");
    EXPECT_EQ(Get<Label>("threeSizeLabelUI")->Text(), "B82/W56/H84");
}

// The start tap's call: about half the taps the game's own, the others spread over every idol, never a number
// outside 1..21 (the draw's upper bound is exclusive).
TEST(TitleCall, IsTheGamesOwnOrOneOfTwentyOneIdols) {
    // The fixed seed makes the 400 draws the same on every run, so the bounds below cannot fail by
    // chance.
    Random::Seed(20240601);
    int own = 0;
    std::set<u32> idols;
    for (int tap = 0; tap < 400; ++tap) {
        const u32 call = DrawTitleCall();
        if (call == 0) {
            ++own;
        } else {
            EXPECT_GE(call, 1u);
            EXPECT_LE(call, 21u);
            idols.insert(call);
        }
    }
    // At even odds about 200 of the 400 taps are the game's own, and the bounds leave 50 on either
    // side. The other 200 or so give each of the 21 idols nine or ten on average, enough for every
    // number to turn up.
    EXPECT_GT(own, 150);
    EXPECT_LT(own, 250);
    EXPECT_EQ(idols.size(), 21u);
    EXPECT_EQ(*idols.begin(), 1u);
    EXPECT_EQ(*idols.rbegin(), 21u);
}

TEST(MoveToTutorial, ResumesAtTheFirstUnfinishedPart) {
    using enum TUTORIAL_FLAG;
    // With no flag set the first part is next. The test has no fixture to clear the flags, so it
    // relies on finding them empty and clears them at its end.
    EXPECT_EQ(MoveToTutorialTask::NextPart(), LIVE_PLAY);
    for (const auto part :
         {LIVE_PLAY, ADV_AFTER_LIVE_PLAY, FAVORITE_CHARA_SELECT, DECK_EDIT_PLAY, LESSON_PLAY, GACHA_PLAY})
        MngTutorialFlag::SetTutorialFlag(true, part);
    // Setting the first six parts leaves the seventh as the next one; once that is set too, NONE
    // says that the tutorial is over.
    EXPECT_EQ(MoveToTutorialTask::NextPart(), IDOL_SPHERE_PLAY);
    MngTutorialFlag::SetTutorialFlag(true, IDOL_SPHERE_PLAY);
    EXPECT_EQ(MoveToTutorialTask::NextPart(), NONE);
    MngTutorialFlag::Clear();
}

// An error that sends the player to the title may cut short a screen that had stopped time or kept the
// display awake: the title starts over with neither.
TEST(TitleStartOver, LetsTimeRunAndTheDisplaySleepAgain) {
    Time::SetTimeScale(0);
    KelmUtils::SleepTimeoutToLive();
    TitleDoor::StartOver();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(KelmUtils::IsScreenSleepAllowed());
}

/// Stands in for the title: notes what its arrival answered.
class ArrivingTitle : public SceneBase {
public:
    // Static, because each load of the scene makes a new component, and the answers of both loads
    // are compared together.
    static inline List<bool> arrivals;

private:
    // Asks Arrive while the scene awakes. True means that the game was reset and the persistent
    // scenes loaded before, and false that both are done for this arrival.
    void DoAwake() override { arrivals.push_back(TitleDoor::Arrive()); }
};
KELM_COMPONENT(ArrivingTitle)

// From the notice, which has just reset the game and loaded the persistent scenes, the title does neither
// again; loaded without data, as on a return to the title, it does both.
TEST_F(FrameTest, TheTitleStartsOverOnlyOnAReturn) {
    AddAsset("Scenes/TitleScene.xml", R"(<Object name="TitleScene" with="title.ArrivingTitle"/>)");
    int resets = 0;
    // The handler refers to a local of this test while the wiring outlives it, so it has to be
    // removed again before the test ends.
    const EventToken counting = KelmUtils::GetWiring().initAll += [&resets] { ++resets; };
    ArrivingTitle::arrivals.clear();

    // Carries the data of a start from the notice. The second load below goes through LoadTitle
    // without any, and only that one raises the reset count.
    TitleDoor::Load(TitleSceneData(true));
    StepSeconds(1);
    EXPECT_THAT(ArrivingTitle::arrivals, testing::ElementsAre(true))
        << "the local scenes are not loaded again";
    EXPECT_EQ(resets, 0);

    SceneTypeExt::LoadTitle();
    StepSeconds(1);
    EXPECT_THAT(ArrivingTitle::arrivals, testing::ElementsAre(true, false))
        << "the local scenes are loaded again";
    EXPECT_EQ(resets, 1);
    KelmUtils::GetWiring().initAll.Remove(counting);
}

/// Holds an init chain, as the title does.
struct InitTaskHolder : Component {
    // Listed in KELM_FIELDS so that a layout can reach into the task, as
    // `initTask.calledSceneObject` does below.
    InitTask initTask;
    KELM_FIELDS(initTask)
};
KELM_COMPONENT(InitTaskHolder)

class InitTaskTest : public WidgetTest {
protected:
    /// The title's init chain, with the dialogs over a covered screen and the sound system ready.
    InitTask& CoveredTitle() {
        // The cover fills the canvas and has a collider, so it catches taps meant for anything
        // behind it. Of the two dialogs, the front one is there to be seen and tapped over it.
        const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/Kit/dialogs.xml"/><Canvas>
  <OkDialogUI/><OkDialogFrontFadeUI/>
  <Panel name="fade" stretch="Both" sortingOrder="$orderFade" with="FadeManager FadeAnimBehaviour" systemFade=".">
    <Sprite name="cover" sprite="shape_box" stretch="Both" with="Collider"/>
  </Panel>
  <Object name="title" with="title.InitTaskHolder" initTask.calledSceneObject="."/>
</Canvas></Layout>)");
        StepFrames();
        // Ends the fade-out at once, leaving the screen covered. It comes after the layout is
        // built and has had a frame, because that layout holds the FadeManager.
        FadeManager::CompleteFadeOut();
        test::CreateSoundSystem();
        // The reference points into a component on this canvas, so it is good only as long as the
        // canvas lives.
        return canvas->Find("title")->GetComponent<InitTaskHolder>()->initTask;
    }
};

// The screen is still covered when the built-in sounds fail to load. The dialog that says so comes in front
// of the cover, where the player can close it, and the chain goes on.
TEST_F(InitTaskTest, TheSoundErrorCanBeClosedWhileTheScreenIsCovered) {
    const test::TempFolder shipped; // Without the built-in sound list.
    // The content folder is a setting of the whole process, so the old one is kept here to be put
    // back.
    const std::filesystem::path content = Folders::Content();
    Folders::SetContent(shipped.Path());
    bool isMusicPlayed = false;
    CoveredTitle().Play(true, [&isMusicPlayed] { isMusicPlayed = true; }, {});
    // Sixty frames, one second, are time enough for the load to fail and the dialog to open, but
    // the chain must not get past the dialog by itself.
    StepFrames(60);
    ASSERT_FALSE(isMusicPlayed) << "the chain waits for the dialog";
    // TapText adds a failure unless the button has a point that a tap can reach, so this also
    // checks that the dialog lies in front of the cover.
    TapText("OK");
    StepFrames(60);
    EXPECT_TRUE(isMusicPlayed);
    Folders::SetContent(content);
    Preferences::DeleteAll();
}

// The chain does not wait for the fade-in: it ends while the screen is still uncovering, which counts as
// loading until the fade has ended.
TEST_F(InitTaskTest, EndsBeforeTheFadeInAndCountsAsLoadingUntilTheFadeEnds) {
    InitTask& initTask = CoveredTitle();
    const SERVER_TYPE server = ConfigManager::ServerType();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    // Stays empty until the chain ends, so "not ended yet" cannot be mistaken for "ended and not
    // loading".
    optional<bool> isLoadingAtTheEnd;
    // IsLoading is asked inside the completion itself, since a frame later the fade might already
    // have moved on.
    initTask.Play(
        true, [] {}, [&isLoadingAtTheEnd] { isLoadingAtTheEnd = InitTask::IsLoading(); });
    StepFrames(60);
    TapText("OK"); // The built-in sounds are not in this test's content.
    // Stops after 600 frames, ten seconds, so that a chain that never ends fails the check below
    // instead of hanging the run.
    for (int frame = 0; frame < 600 && !isLoadingAtTheEnd; ++frame) StepFrames();
    ASSERT_TRUE(isLoadingAtTheEnd.has_value());
    EXPECT_TRUE(*isLoadingAtTheEnd) << "the fade-in is still under way";
    EXPECT_TRUE(FadeManager::IsActive());
    for (int frame = 0; frame < 600 && FadeManager::IsActive(); ++frame) StepFrames();
    EXPECT_FALSE(InitTask::IsLoading());
    ConfigManager::SetServerType(server);
    Preferences::DeleteAll();
}

TEST(AutoAuthorization, OffersTheSignInOnceAnInstallationAndNeverOffline) {
    constexpr SaveDataType SLOT = SaveDataType::SOCIAL_GAME_NETWORK_AUTO_AUTH;
    const SERVER_TYPE server = ConfigManager::ServerType();
    // Plays a new task on the given server and tells whether a sign-in began. Whether or not it
    // did, the task has to complete exactly once by the end of the next frame.
    const auto play = [](SERVER_TYPE type) {
        ConfigManager::SetServerType(type);
        int completions = 0;
        AutoAuthorizationTask().Play({}, [&completions] { ++completions; });
        // Read before the frame is stepped, because the sign-in may be over after it.
        const bool isSigningIn = SocialGameNetwork::IsProcessing();
        Frame::Step(0.1f, false);
        EXPECT_EQ(completions, 1);
        return isSigningIn;
    };
    // Offline comes first to show that it does not use up the one offer: the first online start
    // after it still signs in.
    EXPECT_FALSE(play(SERVER_TYPE::OFF_LINE));
    EXPECT_EQ(SaveDataManager::Load(SLOT), "") << "offline, no marker is written";
    EXPECT_TRUE(play(SERVER_TYPE::QA)) << "first start";
    EXPECT_EQ(SaveDataManager::Load(SLOT), "auto_auth_data");
    EXPECT_FALSE(play(SERVER_TYPE::QA)) << "second start";
    EXPECT_EQ(SaveDataManager::Load(SLOT), "auto_auth_data");
    // A marker of blanks counts as missing, so the offer is made again.
    SaveDataManager::Save(SLOT, "  ");
    EXPECT_TRUE(play(SERVER_TYPE::QA)) << "white space is no marker";
    Preferences::DeleteAll();
    ConfigManager::SetServerType(server);
}

/// Holds the title's login with its name entry, as the title's layout does.
struct LoginHolder : Component {
    OnlineLoginTask login;
    KELM_FIELDS(login)
};
KELM_COMPONENT(LoginHolder)

/// The title's login with its three dialogs, against replies that the test gives.
class OnlineLoginTest : public WidgetTest {
protected:
    // The test gives the replies itself, through Answer, so it decides which one comes and when.
    OnlineLoginTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        Protocol::Init("");
    }
    ~OnlineLoginTest() override {
        Protocol::Init("");
        MngApplicationSettingData::Clear();
        ConfigManager::Clear();
        // The configured values go back in after ConfigManager::Clear, so that it cannot wipe
        // them.
        ConfigManager::SetIsUseDummyUUID(Config().m_isUseDummyUUID);
        ConfigManager::SetServerType(Config().m_server);
        Preferences::DeleteAll();
    }

    /// A new login on a new canvas; the one before goes.
    OnlineLoginTask& Login() {
        // Removes the canvas of the login before, and the frame lets it go, so that a dialog left
        // open there cannot be taken for one of the new login. A reference from an earlier call is
        // dead from here on.
        if (m_canvas) m_canvas->DestroySceneObject();
        StepFrames();
        m_canvas = Build(R"(<Layout><Use file="Layouts/Kit/dialogs.xml"/><Canvas>
  <Object name="login" with="title.LoginHolder" login.producerNameUI="producerNameUI"
          login.policyCheckUI="policyCheckUI" login.backupCheckUI="backupCheckUI"/>
  <Dialog name="policyCheckUI" titled="true" close="false" with="title.PolicyCheckUI"
          cancelButtonUI="noButtonUI" okButtonUI="yesButtonUI">
    <Label name="messageLabelUI"/><TextButton name="policyButtonUI" text="Terms"/>
    <TextButton slot="footer" name="noButtonUI" text="No"/><TextButton slot="footer" name="yesButtonUI" text="Yes"/>
  </Dialog>
  <Dialog name="backupCheckUI" titled="true" close="false" with="title.BackupCheckUI"
          backupButtonUI="noButtonUI" createButtonUI="yesButtonUI">
    <Label name="messageLabelUI"/>
    <TextButton slot="footer" name="noButtonUI" text="No"/><TextButton slot="footer" name="yesButtonUI" text="Yes"/>
  </Dialog>
  <Dialog name="producerNameUI" titled="true" width="620" height="380" close="false" with="title.ProducerNameUI"
          customInputUI="nameInputUI">
    <Widget name="baseUI">
      <Label name="infoLabelUI"/><InputField name="nameInputUI" with="UIInputCustom"/>
      <Label name="warningLabelUI"/><Label name="warning2LabelUI"/>
    </Widget>
    <TextButton slot="footer" name="decideButtonUI" text="Decide"/>
  </Dialog>
</Canvas></Layout>)");
        StepFrames();
        MngApplicationSettingData::Clear(); // Each login asks for the settings.
        return m_canvas->Find("login")->GetComponent<LoginHolder>()->login;
    }

    // Reads the dialog's own switch on the latest canvas, so Login must have been called before.
    bool IsOpen(string_view dialog) const { return m_canvas->FindSceneObject(dialog)->IsActiveSelf(); }

    /// Answers the request of that id.
    static void Answer(i32 request, const string& json = R"({"result":0})") {
        // A reply's id is its request's plus one: request 34, for instance, is answered with item
        // 35.
        string payload;
        WireFormat::AppendItem(payload, request + 1, json);
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(request))) << request;
    }

    Ref<SceneObject> m_canvas;
};

// The account has a player only when the server answers 1: any other answer asks for a name.
TEST_F(OnlineLoginTest, OnlyAnAnswerOfOneMeansThatThePlayerExists) {
    // No account id is saved here, and a login without one would stop at the terms, as the next
    // test shows. With the dummy id it goes on to the account and player checks.
    ConfigManager::SetIsUseDummyUUID(true);
    for (const auto& [isExist, isAsked] : {std::pair{"0", true}, {"1", false}, {"2", true}}) {
        SCOPED_TRACE(isExist);
        OnlineLoginTask& login = Login();
        // An optional, so that a login that never reports fails the comparison instead of passing
        // for "no player".
        optional<bool> told;
        login.mRecvPlayerExist = [&told](bool exists) { told = exists; };
        login.Play({});
        // The replies follow the order in which the login sends its requests: each one brings on
        // the next, so they cannot be swapped.
        Answer(1020);
        Answer(34, R"({"result":0,"is_exist":1})"); // The account exists.
        Answer(110);
        // This is the answer under test. A 2 would count as true if it were read as a flag, yet it
        // must lead to the name entry just as 0 does.
        Answer(32, fmt::format(R"({{"result":0,"is_exist":{}}})", isExist));
        StepSeconds(0.5f);
        EXPECT_EQ(told, !isAsked);
        EXPECT_EQ(IsOpen("producerNameUI"), isAsked);
    }
}

// A saved account id of white space is none: the first start asks for the terms.
TEST_F(OnlineLoginTest, AnAccountIdOfWhiteSpaceAsksForTheTerms) {
    for (const auto& [saved, isAsked] : {std::pair{"", true}, {"  ", true}, {"0c1d", false}}) {
        SCOPED_TRACE(saved);
        // The cases share one slot, so an id saved by the case before has to go first.
        Preferences::DeleteAll();
        // The first case leaves the slot unwritten, which is a true first start; the second writes
        // two blanks into it. Only the third holds an id.
        if (*saved) SaveDataManager::Save(MngAuthentication::GetKey(SERVER_TYPE::QA), saved);
        Login().Play({});
        Answer(1020);
        StepSeconds(0.5f);
        EXPECT_EQ(IsOpen("policyCheckUI"), isAsked);
        EXPECT_FALSE(OnlineLoginTask::IsLoading());
    }
}

TEST(OnlineLogin, ExplainsOnlyTheRefusalsOfAName) {
    // The last row belongs to no refusal of a name. It is there to show that other codes get no
    // text at all, not even a general one.
    LocalSystemTextTable::LoadFromCsv("ERROR,NGWORD_FOUND,A word in it is not allowed.\n"
                                      "ERROR,PLAYER_NAME_EMPTY,Enter a name.\n"
                                      "ERROR,PLAYER_NAME_LENGTH,The name is too long.\n"
                                      "ERROR,PLAYER_FREE_COMMENT_LENGTH,The comment is too long.\n"
                                      "ERROR,SERVER_ERROR_TITLE,Server error\n");
    LocalSystemTextIdExt::Clear();
    // The codes 30 and 35 lie just outside the range that has messages, 31 to 34, and catch a
    // bound that is off by one.
    const std::pair<int, string> cases[] = {
        {31, "A word in it is not allowed."},
        {32, "Enter a name."},
        {33, "The name is too long."},
        {34, "The comment is too long."},
        {0, ""},
        {1, ""},
        {30, ""},
        {35, ""},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(OnlineLoginTask::ToMessage(static_cast<RESULT_CODE>(code)), message) << code;
    LocalSystemTextIdExt::Clear();
}

} // namespace
} // namespace kelm::title
