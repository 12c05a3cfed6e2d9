#include "doors/adventure_manager.h"

#include <gmock/gmock.h>

#include "app/fade_manager.h"
#include "app/frame_test.h"
#include "content/story/script_format.h"
#include "core/kelm_utils.h"
#include "platform/assets/assets.h"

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

/// The story scene as the manager sees it: it notes what it is asked, and ends a play when told.
class FakePlayer : public Object, public ScenarioPlayer {
public:
    void SetDefaultState(AdventureState) override {}
    void OpenPlayAdvCheckUI(const StoryMst&, bool, Action<bool> onAnswered) override { onAnswered(false); }
    void SetActiveUIRoot(bool active) override { calls.push_back(active ? "on" : "off"); }
    void LoadVoiceData(const StoryVoiceData&, bool, Action<> onEnded) override { onEnded(); }
    void LoadResouces(const List<string>& names, Action<> onEnded) override {
        preloaded = names;
        onEnded();
    }
    void PlayScenario(const Ref<AdventureManager>&, const List<string>& lines, const AdventureData&,
                      Action<> onEnded) override {
        calls.push_back(fmt::format("play {} lines", lines.Count()));
        endPlay = std::move(onEnded);
    }
    void SkipStart() override {}
    const List<int>& SelectChoicID() const override { return choices; }

    std::vector<string> calls;
    List<string> preloaded;
    List<int> choices;
    Action<> endPlay;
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
        AddAsset(CreatrScenarioPath(OTHER_STORY), "ShowMessage||||a|b#EOL\r\n");
    }
    ~AdventureManagerTest() override {
        AdventureDoor::instance.Fill(m_filled);
        player = nullptr;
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
    EXPECT_THAT(m_player.calls, ElementsAre("on", "play 4 lines"));
    EXPECT_THAT(m_player.preloaded, ElementsAre("BG:room.png", "PICTURE:bell"));
    EXPECT_EQ(m_manager.ManagerState(), AdventureManager::State::Playing);
    EXPECT_EQ(m_manager.PlayingStoryId(), STORY);

    Play(m_manager, OTHER_STORY);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a request while a story plays is dropped";

    EndPlay();
    EXPECT_THAT(TakeHeard(), ElementsAre(fmt::format("ended Playing {}", STORY), "next Wait 0"));
    EXPECT_THAT(m_player.calls, ElementsAre("on", "play 4 lines", "off"));
    EXPECT_FALSE(FadeManager::IsActive()) << "faded in again after the story";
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

} // namespace
} // namespace kelm
