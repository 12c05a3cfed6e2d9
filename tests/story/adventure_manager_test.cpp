#include "story_kit/adventure_manager.h"

#include <gmock/gmock.h>

#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "content/bundles/loading_manager.h"
#include "content/content_events.h"
#include "content/content_lists.h"
#include "content/content_test.h"
#include "content/story/script_format.h"
#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "master/story/story.h"
#include "platform/assets/assets.h"
#include "platform/assets/bundle.h"
#include "platform/assets/zip.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/resource_loader.h"
#include "support/held_settings.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm {
namespace {

using adventure::AdventureState;
using adventure::CreatrScenarioPath;
using adventure::ScenarioPlayer;
using adventure::StoryVoiceData;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr u32 STORY = 990001;
constexpr u32 OTHER_STORY = 990002;
/// In the story table, with a voice that is not on the device.
constexpr u32 VOICED_STORY = 990003;
constexpr u32 SILENT_STORY = 990004;

/// The story scene as the manager sees it: it notes what it is asked, and ends a play when told.
class FakePlayer : public Object, public ScenarioPlayer {
public:
    void SetDefaultState(AdventureState) override {}
    /// Notes whether the question may be cancelled; `answer` gives the player's reply.
    void OpenPlayAdvCheckUI(const StoryMst&, bool canCancel, Action<bool> onAnswered) override {
        calls.push_back(canCancel ? "ask, may cancel" : "ask");
        answer = std::move(onAnswered);
    }
    void SetActiveUIRoot(bool active) override { calls.push_back(active ? "on" : "off"); }
    void LoadVoiceData(const Ptr<StoryVoiceData>&, bool isDownload, Action<> onEnded) override {
        calls.push_back(isDownload ? "voice" : "no voice");
        onEnded();
    }
    void LoadResouces(const List<string>& names, Action<> onEnded) override {
        preloaded = names;
        onEnded();
    }
    void PlayScenario(const Ref<AdventureManager>&, const List<string>& lines, bool, bool, bool,
                      AdventurePageTitleType, Action<>, Func<int(int)>, Action<Action<>>,
                      Action<> onEnded) override {
        calls.push_back(fmt::format("play {} lines", lines.Count()));
        endPlay = std::move(onEnded);
    }
    void SkipStart() override { calls.push_back("skip"); }
    const List<int>& SelectChoicID() const override { return choices; }

    std::vector<string> calls;
    List<string> preloaded;
    List<int> choices;
    Action<> endPlay;
    Action<bool> answer;
};

FakePlayer* player = nullptr;

/// The manager over a fake story scene, which is there once `Scenes/AdventureScene` has been loaded.
class AdventureManagerTest : public FrameTest {
protected:
    AdventureManagerTest() {
        player = &m_player;
        m_filled = AdventureDoor::instance.Fill([] {
            return Scenes::Find("AdventureScene") ? Ref<ScenarioPlayer>(player) : Ref<ScenarioPlayer>();
        });
        AddAsset("Scenes/AdventureScene.xml", R"(<Object name="AdventureScene"/>)");
        for (const u32 story : {OTHER_STORY, VOICED_STORY, SILENT_STORY})
            AddAsset(CreatrScenarioPath(story), "ShowMessage||||a|b#EOL\r\n");
        StoryTable::LoadFromCsv(fmt::format("{},MAIN,0,1,100,1,0,Voiced,ADV_MAIN_000101\n"
                                            "{},MAIN,0,2,100,1,0,Silent,NONE\n",
                                            VOICED_STORY, SILENT_STORY));
    }
    ~AdventureManagerTest() override {
        AdventureDoor::instance.Fill(m_filled);
        player = nullptr;
        StoryTable::LoadFromCsv("");
        *Held<MngGameSettingData>() = {};
    }

    void LoadScene() {
        m_manager.Load({});
        StepUntil([&] { return m_manager.ManagerState() == AdventureManager::State::Wait; });
    }

    /// Plays without the voice question; each callback notes its name, the state and the story playing.
    void Play(AdventureManager& manager, u32 storyId, FadeType fade = FadeType::None) {
        const auto note = [this, &manager](string name) {
            return [this, &manager, name] {
                m_heard.push_back(fmt::format("{} {} {}", name, EnumName(manager.ManagerState()),
                                              manager.PlayingStoryId()));
            };
        };
        manager.Play(storyId, false, true, false, false, AdventurePageTitleType::NONE, fade, note("start"),
                     {}, {}, note("ended"), note("next"));
        StepSeconds(0.5f);
    }

    void EndPlay() {
        m_player.endPlay.Take()();
        StepSeconds(0.5f);
    }

    FakePlayer m_player;
    AdventureManager m_manager;

private:
    ScreenCall<Ref<ScenarioPlayer>()>::Function m_filled;
};

TEST_F(AdventureManagerTest, LoadsTheSceneOnceForEveryoneWaitingAndForTheManagersAfter) {
    m_manager.Load(Note("first"));
    m_manager.Load(Note("second"));
    EXPECT_EQ(m_manager.ManagerState(), AdventureManager::State::Loading);
    EXPECT_TRUE(AdventureManager::IsLoading());
    StepUntil([&] { return !m_heard.empty(); });
    EXPECT_THAT(TakeHeard(), ElementsAre("first", "second"));
    EXPECT_FALSE(AdventureManager::IsLoading());

    m_manager.Load(Note("third"));
    EXPECT_THAT(TakeHeard(), ElementsAre("third")) << "at once, the scene being there";

    AdventureManager other;
    other.Load(Note("other"));
    EXPECT_THAT(TakeHeard(), ElementsAre("other")) << "it takes the scene that is there";
    EXPECT_EQ(other.ManagerState(), AdventureManager::State::Wait);
}

TEST_F(AdventureManagerTest, APlayReportsItsStartEndAndNextAndAnotherPlayMeanwhileIsDropped) {
    AddAsset(CreatrScenarioPath(STORY), "SetBackground||||room#EOL\r\nShowPicture||||bell#EOL\r\n"
                                        "SetBackground||||room#EOL\r\nShowMessage||||a|b#EOL\r\n");
    LoadScene();
    Play(m_manager, STORY, FadeType::FadeInOut);
    EXPECT_THAT(TakeHeard(), ElementsAre("start Ready 0"));
    EXPECT_THAT(m_player.calls, ElementsAre("on", "no voice", "play 4 lines"));
    EXPECT_THAT(m_player.preloaded, ElementsAre("BG:room.png", "PICTURE:bell"));
    EXPECT_EQ(m_manager.ManagerState(), AdventureManager::State::Playing);
    EXPECT_EQ(m_manager.PlayingStoryId(), STORY);
    EXPECT_FALSE(AdventureManager::IsLoading()) << "the script and the pictures are in";

    Play(m_manager, OTHER_STORY);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a request while a story plays is dropped";

    EndPlay();
    EXPECT_THAT(TakeHeard(), ElementsAre(fmt::format("ended Playing {}", STORY), "next Wait 0"));
    EXPECT_THAT(m_player.calls, ElementsAre("on", "no voice", "play 4 lines", "off"));
    EXPECT_FALSE(FadeManager::IsActive()) << "faded in again after the story";
}

// Only a story that plays is skipped; a manager whose scene is not there yet has taken no choices.
TEST_F(AdventureManagerTest, OnlyAPlayingStoryIsSkipped) {
    EXPECT_THAT(m_manager.GetChoiceIndexList(), IsEmpty());
    LoadScene();
    m_player.choices = {1, 0};
    EXPECT_THAT(m_manager.GetChoiceIndexList(), ElementsAre(1, 0));
    m_manager.Skip();
    Play(m_manager, OTHER_STORY);
    m_manager.Skip();
    EXPECT_THAT(m_player.calls, ElementsAre("on", "no voice", "play 1 lines", "skip"));
}

// The pictures a script needs, by group (idols, backgrounds, stills, profiles) and then in line order, each
// once; a command name must match whole, and idols count only in clothes that their table has.
TEST_F(AdventureManagerTest, APreloadListsEachPictureOnceByGroupForWholeCommandNames) {
    const std::pair<List<string>, List<string>> cases[] = {
        {{"ShowCharaProfile||||3", "ShowPicture||||bell", "SetBackground||||room", "ChangeBackground||||hall",
          "SetCharacter||||a|1|uniform|Mio", "SetCharacter||||b|1|uniform|Mio",
          "SetCharacter||||c|1|Uniform|Mio", "SetCharacter||||d|999|uniform|Mio", "SetBackground||||room"},
         {"CHARA:0001_uniform.png", "BG:room.png", "BG:hall.png", "PICTURE:bell", "PROFILE:3"}},
        {{"SetCharacterDirection||||a|1|uniform", "ShowPictureX||||a", "SetBackgroundBlur||||b",
          "ShowCharaProfiles||||2"},
         {}},
    };
    for (const auto& [lines, names] : cases) EXPECT_EQ(AdventureManager::GetResoucesData(lines), names);
}

// Without a handler of its own a guest's choice is judged by a coin toss, which answers once.
TEST_F(AdventureManagerTest, AGuestChoiceWithoutAHandlerIsAnsweredOnce) {
    int answers = 0;
    m_manager.SendGuestCharaEventChoice(0, [&](bool) { ++answers; });
    EXPECT_EQ(answers, 1);
}

TEST_F(AdventureManagerTest, KeepsAStorysScriptForItsNextPlay) {
    const Ptr<AssetSource> script =
        MakeMemorySource({{CreatrScenarioPath(STORY), "ShowMessage||||a|b#EOL\r\n"}});
    Assets::Mount(script);
    LoadScene();
    Play(m_manager, STORY);
    EndPlay();
    Assets::Unmount(script);
    TakeHeard();

    Play(m_manager, STORY);
    EXPECT_THAT(TakeHeard(), ElementsAre("start Ready 0")) << "played from the script it read the first time";
    EndPlay();
}

TEST_F(AdventureManagerTest, WithStoriesSwitchedOffARequestEndsAtOnce) {
    LoadScene();
    KelmUtils::SetIsDisableAdv(true);
    Play(m_manager, OTHER_STORY);
    m_manager.CheckAndPlay(OTHER_STORY, true, false, false, AdventurePageTitleType::NONE, FadeType::None, {},
                           Note("start"), {}, {}, Note("ended"), Note("next"));
    KelmUtils::SetIsDisableAdv(false);
    EXPECT_THAT(TakeHeard(), ElementsAre("ended Wait 0", "ended")) << "no start, no next";
    EXPECT_THAT(m_player.calls, IsEmpty());
}

TEST_F(AdventureManagerTest, TheQuestionOfVoiceIsSettledBeforeThePlayGoesOn) {
    LoadScene();
    Action<> goOn;
    m_manager.CheckAndPlayForProduce(OTHER_STORY, true, false, false, AdventurePageTitleType::NONE,
                                     FadeType::None, [&](const Action<>& next) { goOn = next; },
                                     Note("start"), {}, {}, Note("ended"), {});
    StepFrames(3);
    EXPECT_THAT(m_player.calls, IsEmpty()) << "the play waits for its caller";
    goOn();
    StepFrames(3);
    EXPECT_THAT(TakeHeard(), ElementsAre("start"));
    EndPlay();
    EXPECT_THAT(TakeHeard(), ElementsAre("ended"));
}

// The question of voice comes only for a voice that is missing and not fetched on its own; the story lists
// let the player cancel it, and the viewer asks even when voices are fetched on their own.
TEST_F(AdventureManagerTest, AMissingVoiceIsAskedAboutByTheRulesOfEachKindOfCheck) {
    const struct {
        const char* kind;
        u32 storyId;
        bool isAutoDownload;
        optional<bool> answer; ///< none: no question is expected
        std::vector<string> calls;
    } cases[] = {
        {"lists", VOICED_STORY, false, true, {"ask, may cancel", "on", "voice"}},
        {"lists", VOICED_STORY, false, false, {"ask, may cancel", "on", "no voice"}},
        {"lists", VOICED_STORY, true, {}, {"on", "voice"}},
        {"lists", SILENT_STORY, false, {}, {"on", "no voice"}},
        {"produce", VOICED_STORY, false, true, {"ask", "on", "voice"}},
        {"produce", VOICED_STORY, true, {}, {"on", "voice"}},
        {"viewer", VOICED_STORY, true, false, {"ask", "on", "no voice"}},
        {"viewer", SILENT_STORY, false, {}, {"on", "no voice"}},
    };
    using enum AdventurePageTitleType;
    const std::map<string, std::function<void(AdventureManager&, u32, Action<>)>> checks = {
        {"lists",
         [](AdventureManager& manager, u32 storyId, Action<> onEnded) {
             manager.CheckAndPlay(storyId, true, false, false, NONE, FadeType::None, {}, {}, {}, {}, onEnded,
                                  {});
         }},
        {"produce",
         [](AdventureManager& manager, u32 storyId, Action<> onEnded) {
             manager.CheckAndPlayForProduce(storyId, true, false, false, NONE, FadeType::None, {}, {}, {}, {},
                                            onEnded, {});
         }},
        {"viewer",
         [](AdventureManager& manager, u32 storyId, Action<> onEnded) {
             manager.CheckAndPlayForViewer(storyId, true, false, false, AdventureState::NORMAL, NONE,
                                           FadeType::None, {}, {}, {}, {}, onEnded, {});
         }},
    };
    LoadScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} auto {}", c.kind, c.storyId, c.isAutoDownload));
        Held<MngGameSettingData>()->m_isAutoVoiceDownload = c.isAutoDownload;
        m_player.calls.clear();
        checks.at(c.kind)(m_manager, c.storyId, Note("ended"));
        StepFrames(3);
        if (c.answer) {
            ASSERT_TRUE(m_player.answer) << "asked";
            m_player.answer.Take()(*c.answer);
        }
        StepSeconds(0.5f);
        std::vector<string> calls = c.calls;
        calls.push_back("play 1 lines");
        EXPECT_EQ(m_player.calls, calls);
        ASSERT_TRUE(m_player.endPlay);
        EndPlay();
        EXPECT_THAT(TakeHeard(), ElementsAre("ended"));
    }
}

TEST_F(AdventureManagerTest, ACancelledQuestionOfVoiceEndsTheRequestWithoutAWord) {
    LoadScene();
    m_manager.CheckAndPlay(
        VOICED_STORY, true, false, false, AdventurePageTitleType::NONE, FadeType::None,
        [this](const Action<>& next) { m_heard.push_back("checked"), next(); }, Note("start"), {}, {},
        Note("ended"), Note("next"));
    StepSeconds(1);
    m_player.answer = {}; // cancelled: the question never answers
    StepSeconds(1);
    EXPECT_THAT(m_player.calls, ElementsAre("ask, may cancel"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(m_manager.ManagerState(), AdventureManager::State::Wait);
}

// A caller may have covered the screen before it plays (the lessons and the tutorial do): the dialog of a
// story that cannot start must still be seen and answered, and its OK ends the play.
TEST_F(AdventureManagerTest, AStoryThatCannotStartSaysSoWhereThePlayerCanAnswer) {
    for (const bool isCovered : {false, true}) {
        SCOPED_TRACE(isCovered ? "covered" : "shown");
        auto gone = std::make_unique<FakePlayer>();
        player = gone.get();
        AdventureManager manager;
        manager.Load({});
        StepUntil([&] { return manager.ManagerState() == AdventureManager::State::Wait; });
        gone.reset();
        player = &m_player;
        isCovered ? FadeManager::CompleteFadeOut() : FadeManager::CompleteFadeIn();

        Play(manager, OTHER_STORY);
        EXPECT_TRUE(Shows("The story could not start:"));
        Answer("OK");
        EXPECT_THAT(TakeHeard(), ElementsAre("ended Ready 0")) << "no start, no next";
        EXPECT_EQ(manager.ManagerState(), AdventureManager::State::Wait);
        EXPECT_EQ(FadeManager::IsActive(), isCovered) << "the caller uncovers it";
        Scenes::Unload("AdventureScene");
        StepFrames(3);
    }
}

// A script kept from an earlier play meets the same refusal once the story's screen is gone.
TEST_F(AdventureManagerTest, AKeptScriptWithoutTheStorysScreenSaysSoToo) {
    auto gone = std::make_unique<FakePlayer>();
    player = gone.get();
    AdventureManager manager;
    manager.Load({});
    StepUntil([&] { return manager.ManagerState() == AdventureManager::State::Wait; });
    Play(manager, OTHER_STORY);
    gone->endPlay.Take()();
    StepSeconds(0.5f);
    gone.reset();
    player = &m_player;
    TakeHeard();

    Play(manager, OTHER_STORY);
    EXPECT_TRUE(Shows("The story could not start:"));
    Answer("OK");
    EXPECT_THAT(TakeHeard(), ElementsAre("ended Ready 0"));
    EXPECT_EQ(manager.ManagerState(), AdventureManager::State::Wait);
    Scenes::Unload("AdventureScene");
    StepFrames(3);
}

// The manager's fades are those the caller asks for; the screen that is left dark is the caller's to uncover.
TEST_F(AdventureManagerTest, TheFadeTypeSaysWhetherTheScreenIsCoveredBeforeAndUncoveredAfter) {
    const std::tuple<FadeType, bool, bool> cases[] = {
        // fade type, covered as it starts, covered at the next
        {FadeType::None, false, true},
        {FadeType::FadeOut, true, true},
        {FadeType::FadeIn, false, false},
        {FadeType::FadeInOut, true, false},
    };
    LoadScene();
    for (const auto& [fade, isCoveredAtStart, isCoveredAtNext] : cases) {
        SCOPED_TRACE(EnumName(fade));
        FadeManager::CompleteFadeIn();
        optional<bool> coveredAtStart, coveredAtNext;
        m_manager.Play(
            OTHER_STORY, false, true, false, false, AdventurePageTitleType::NONE, fade,
            [&] { coveredAtStart = FadeManager::IsActive(); }, {}, {}, {},
            [&] { coveredAtNext = FadeManager::IsActive(); });
        StepSeconds(0.5f);
        EXPECT_EQ(coveredAtStart, isCoveredAtStart);
        FadeManager::CompleteFadeOut(); // as the story scene does when its script has ended
        EndPlay();
        EXPECT_EQ(coveredAtNext, isCoveredAtNext);
    }
}

TEST_F(AdventureManagerTest, TheStorysScreenIsSwitchedOffEvenWhenItsEndLetsGoOfTheManager) {
    auto manager = std::make_unique<AdventureManager>();
    manager->Load({});
    StepUntil([&] { return manager->ManagerState() == AdventureManager::State::Wait; });
    manager->Play(
        OTHER_STORY, false, true, false, false, AdventurePageTitleType::NONE, FadeType::None, {}, {}, {},
        [&] { manager.reset(); }, Note("next"));
    StepSeconds(0.5f);
    EndPlay();
    EXPECT_THAT(m_player.calls, ElementsAre("on", "no voice", "play 1 lines", "off"));
    EXPECT_THAT(TakeHeard(), ElementsAre("next"));
}

TEST_F(AdventureManagerTest, AManagerLetGoWhileItsScriptLoadsLeavesTheGameNotLoading) {
    AddAsset(CreatrScenarioPath(STORY), "ShowMessage||||a|b#EOL\r\n");
    auto manager = std::make_unique<AdventureManager>();
    manager->Load({});
    StepUntil([&] { return manager->ManagerState() == AdventureManager::State::Wait; });
    manager->Play(STORY, false, true, false, false, AdventurePageTitleType::NONE, FadeType::None, {}, {}, {},
                  {}, {});
    ASSERT_TRUE(AdventureManager::IsLoading()) << "its script is on its way";
    manager.reset();
    StepFrames(3);
    EXPECT_FALSE(AdventureManager::IsLoading()) << "else the connecting indicator stays up for good";
}

/// The content of one story bundle, by path: it holds the script of `held`, and the catalogue lists the
/// script of `missing` in it too.
std::map<string, Bytes> StoryBundle(u32 held, u32 missing) {
    const Bytes file = WriteZip({{CreatrScenarioPath(held), ToBytes("ShowMessage||||a|b#EOL")}});
    BundleManifest manifest;
    manifest.Bundles["story.cask"] = {Bundle::HashOf(file), {}};
    List<AssetBundleSettingLineData> rows;
    for (const u32 storyId : {held, missing})
        rows.push_back({"story.cask", CreatrScenarioPath(storyId), CreatrScenarioPath(storyId), "first",
                        "none", u32(file.size())});
    const string folder = "AssetBundles/PC/";
    return {{folder + "story.cask", file},
            {folder + "PC", WriteZip({{"AssetBundleManifest", ToBytes(manifest.ToText())}})},
            {folder + "AssetBundleList.json",
             Packer::PackText(JsonManager::ToJson(JsonAssetBundleSettingLineData{rows}))}};
}

// The story of a bundle without its script cannot be had: the manager says so, and again as the play is
// refused, and waits for the next request. It is no download error.
class MissingScriptTest : public AdventureManagerTest {
protected:
    MissingScriptTest() {
        for (const auto& [path, file] : StoryBundle(OTHER_STORY, STORY))
            WriteFileAtomically(m_shipped / path, file);
        Folders::SetData(m_device.Path());
        Folders::SetContent(m_shipped.Path());
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        bool isReady = false;
        LoadingManager::InitVersion([&] { isReady = true; }, [] { ADD_FAILURE(); });
        StepUntil([&] { return isReady; });
        ContentEvents::DownloadFailed += Weak(&m_counter, [this] { ++m_downloadErrors; });
    }

    test::TempFolder m_device, m_shipped;
    Object m_counter;
    int m_downloadErrors = 0;
};

TEST_F(MissingScriptTest, SaysSoTwiceAndWaitsForTheNextRequest) {
    LoadScene();
    Play(m_manager, STORY);
    EXPECT_EQ(m_downloadErrors, 0);
    EXPECT_TRUE(Shows(fmt::format("The story asked for could not be loaded.\nStory ID  : {}", STORY)));
    EXPECT_FALSE(AdventureManager::IsLoading());
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "the refusal waits for the first OK";
    Answer("OK");
    EXPECT_TRUE(Shows(fmt::format("The story asked for is not loaded.\nStory ID  : {}", STORY)));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Answer("OK");
    EXPECT_THAT(TakeHeard(), ElementsAre("ended Wait 0"))
        << "no start, no next; the first OK gave the wait back";
    EXPECT_EQ(m_manager.ManagerState(), AdventureManager::State::Wait);
    EXPECT_THAT(m_player.calls, IsEmpty());
}

// A bundle that came without a story's script hands back none; a script that no bundle lists is a failed
// download. Asking whether a script exists answers the same way.
class ScenarioBundleTest : public test::ContentTest {
protected:
    ScenarioBundleTest() {
        for (const auto& [path, file] : StoryBundle(1, 2)) served[path] = {.Body = file};
    }
};

TEST_F(ScenarioBundleTest, OnlyTheExistenceCheckAnswersFalseForABundleWithoutTheScript) {
    ASSERT_TRUE(Succeeds(LoadingManager::InitVersion));
    const auto load = [&](u32 storyId) {
        optional<string> text;
        dialogCount = 0;
        AdventureUtils::LoadScenarioTextAsset(
            storyId, [&](const Ptr<TextAsset>& script) { text = script ? script->text : "none"; });
        RunUntil([&] { return text || dialogCount > 0; });
        return text.value_or("download error");
    };
    const auto exists = [&](u32 storyId) {
        optional<bool> answer;
        dialogCount = 0;
        AdventureUtils::IsExistScenarioTextAsset(storyId, [&](bool value) { answer = value; });
        RunUntil([&] { return answer || dialogCount > 0; });
        return answer ? fmt::format("{}", *answer) : "download error";
    };
    EXPECT_EQ(load(1), "ShowMessage||||a|b#EOL");
    EXPECT_EQ(load(2), "none") << "listed, but the bundle lacks it";
    EXPECT_EQ(load(3), "download error") << "listed nowhere";
    EXPECT_EQ(exists(1), "true");
    EXPECT_EQ(exists(2), "false") << "the bundle loaded without it";
    EXPECT_EQ(exists(3), "download error") << "listed nowhere";
}

// The story's pictures come through the loader that opens the download error dialog: a picture that no bundle
// lists never arrives, and the preload never ends. A bundle download asked by path is asked once per bundle.
TEST_F(ScenarioBundleTest, APictureListedNowhereHoldsThePreloadAndBundlesAreFetchedOnce) {
    using namespace adventure::ResouceLoader;
    ASSERT_TRUE(Succeeds(LoadingManager::InitVersion));
    int endCount = 0;
    LoadTextures(
        {"Textures/Adventure/nowhere.png"}, [](const string&, const Ptr<Texture>&) { ADD_FAILURE(); },
        [&] { ++endCount; });
    RunUntil([&] { return dialogCount > 0; });
    StepSeconds(0.5f);
    EXPECT_EQ(endCount, 0);

    const List<string> bundles =
        LoadAssetBundle({CreatrScenarioPath(1), CreatrScenarioPath(2)}, [&] { endCount += 10; });
    EXPECT_THAT(bundles, ElementsAre("story.cask"));
    RunUntil([&] { return endCount == 10; });
    EXPECT_EQ(endCount, 10);
}

} // namespace
} // namespace kelm
