#include "app/frame_test.h"
#include "core/kelm_tester.h"
#include "doors/produce_live_ui_scene.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/hud/target_appeal_ui.h"
#include "live_kit/hud/tween_controller.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "master/live/appeal_timing.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/widget.h"
#include "support/live_units.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"

#include <set>

namespace kelm::produce_live {
namespace {

using ProduceLiveUISceneTest = OfflineFrameTest;

// The screen keeps the data it was loaded with for as long as it stands: a live that may not be given up
// greys the pause dialog's retire out. As it goes it lets go of its data and of any given to a second screen
// meanwhile, tells the live scene once, and gives the menus their background back.
TEST_F(ProduceLiveUISceneTest, ItKeepsItsDataUntilItGoesAndThenTellsTheLiveSceneOnce) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    int destroyed = 0;
    ProduceLiveUISceneData data(1, nullptr, nullptr, true, false);
    data.m_onDestroyed = [&destroyed] { ++destroyed; };
    ProduceLiveUIDoor::LoadAdditive(std::move(data));
    const Ref<SceneObject> scene = AwaitScene("ProduceLiveUIScene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(background->IsActiveSelf());
    ASSERT_TRUE(ProduceLiveUIDoor::SceneData());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData()->m_canRetire);

    ProduceLiveUIDoor::Instance()->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The live is paused."));
    EXPECT_TRUE(scene->FindDeep("subButtonUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut());

    // A second screen gives way to the first, and what it was given goes with the first.
    ProduceLiveUIDoor::LoadAdditive({1, nullptr, nullptr, true, true});
    StepFrames(3);
    EXPECT_EQ(ProduceLiveUIDoor::Instance()->GetSceneObject(), scene);
    // The live's pictures are kept while it stands, and let go with it.
    int loaded = 0;
    LiveIdolFaceUI::LoadAll(1, [&loaded] { ++loaded; });
    VoltageBreakCutInUI::LoadAll(1, [&loaded] { ++loaded; });
    StepFrames(3);
    ASSERT_EQ(loaded, 2);
    ASSERT_TRUE(LiveIdolFaceUI::GetFaceTex(1, LiveIdolFaceType::SMILE));
    const auto isBreakPictureKept = [] {
        const auto isAnswered = New<bool>(false);
        VoltageBreakCutInUI::Load(1, true, [isAnswered](Ptr<Texture>) { *isAnswered = true; });
        return *isAnswered;
    };
    ASSERT_TRUE(isBreakPictureKept());
    SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(LiveIdolFaceUI::GetFaceTex(1, LiveIdolFaceType::SMILE));
    EXPECT_FALSE(isBreakPictureKept());
    StepFrames(3);
    VoltageBreakCutInUI::Clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ProduceLiveUIDoor::Instance());
    EXPECT_FALSE(ProduceLiveUIDoor::SceneData());
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

PtrList<CardData> Cards(std::initializer_list<u32> ids) {
    PtrList<CardData> cards;
    for (const u32 id : ids) cards.push_back(New<CardData>(id));
    return cards;
}

/// The screen over both sides of a produce live, made as the live scene makes them, with no live scene or
/// stage behind it: the test is the stage, and keeps each appeal's end until it lets it run.
class ProduceLiveHudTest : public OfflineFrameTest {
protected:
    ProduceLiveHudTest() {
        const Ptr<LiveSettingMst> setting = LiveSettingTable::First();
        LiveConstIdExt::Load(LiveConstType::PRODUCE, setting);
        LiveTimeManager::SetInstance(New<LiveTimeData>(m_music));
        m_sides = LiveMatch::CreateSides(Setup());
    }
    /// Both sides as the live scene sets them up, the computer's being the rival.
    LiveSetup Setup() const {
        return {.Music = m_music,
                .Setting = LiveSettingTable::First(),
                .Seed = 7,
                .Mine = {.Unit = test::SetUpUnit(
                             LiveDataCreator::CreateUnitData(Cards({101, 102, 103, 104, 201}), {}))},
                .Rival = {.Unit = test::SetUpUnit(
                              LiveDataCreator::CreateUnitData(Cards({202, 203, 204, 301, 302}), {})),
                          .IsCom = true}};
    }
    ~ProduceLiveHudTest() override {
        SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
        StepFrames(3);
        LiveTimeManager::SetInstance(nullptr);
        LiveConstIdExt::Clear();
    }

    void Open(bool canRetire) {
        ProduceLiveUIDoor::LoadAdditive({1, m_sides.Mine, m_sides.Rival, true, canRetire});
        m_scene = AwaitScene("ProduceLiveUIScene");
        ASSERT_TRUE(m_scene);
        m_screen = ProduceLiveUIDoor::Instance()->GetComponent<VersusUISceneBase>();
        m_screen->OnAppeal([this](POSITION_TYPE position, u32 appealId, Action<> onEnded) {
            m_positions.push_back(position);
            m_appeals.push_back(appealId);
            m_endings.push_back(std::move(onEnded));
        });
        m_screen->OnPause([this](bool isPause) { m_pauses.push_back(isPause); });
        m_screen->OnRetire([this](Action<> onCompleted) { m_retires.push_back(bool(onCompleted)); });
    }

    List<Ref<AppealButtonUI>> Hand() const {
        List<Ref<AppealButtonUI>> hand;
        for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
            if (button->AppealData()) hand.push_back(button);
        return hand;
    }
    bool IsHandGrey() const {
        const List<Ref<AppealButtonUI>> hand = Hand();
        return !hand.empty() && std::ranges::all_of(hand, [](const Ref<AppealButtonUI>& button) {
            return button->IsGrayOut();
        });
    }
    /// `name`, or `parent/name` for one of the names that several widgets use.
    Ref<SceneObject> Find(string_view path) const {
        Ref<SceneObject> object = m_scene;
        for (const auto part : std::views::split(path, '/'))
            object = object->FindDeep(string_view(part.begin(), part.end()), true);
        return object;
    }
    bool IsGrey(string_view button) const { return Find(button)->GetComponent<UIButtonEvent>()->IsGrayOut(); }
    /// The opening, then the music.
    void StartSong() {
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
    }
    Ref<AppealButtonUI> Slot(DeckCardType slot) const {
        for (const Ref<AppealButtonUI>& button : Hand())
            if (button->DeckCardType() == slot) return button;
        return {};
    }

    const Ptr<MusicMst> m_music = MusicTable::FindAtMusicId(1);
    LiveMatch::Sides m_sides;
    Ref<SceneObject> m_scene;
    Ref<VersusUISceneBase> m_screen;
    List<POSITION_TYPE> m_positions;
    List<u32> m_appeals;
    List<Action<>> m_endings;
    List<bool> m_pauses;
    List<bool> m_retires;
};

// The first display stands over the sides the live scene gave: both aim at vocal, the hand is grey and the
// skip button hidden until the song; a semi-automatic live has no target selector. Once the music plays the
// hand takes cards, one at a time while its appeal is on the stage, and the song's end locks every input.
TEST_F(ProduceLiveHudTest, TheHudShowsTheLiveScenesSidesPlaysOneAppealAtATimeAndLocksAtTheEnd) {
    m_sides.Rival->SetTargetTypeIfNotEquals(PARAM_TYPE::DANCE);
    Open(true);
    for (const char* hidden : {"counterHitCountUI/baseUI", "callTimingUI"})
        EXPECT_FALSE(Find(hidden)->IsActiveSelf()) << hidden;
    EXPECT_EQ(m_screen->Match()->Mine(), m_sides.Mine) << "the live scene's own side";
    EXPECT_EQ(m_sides.Mine->TargetType(), PARAM_TYPE::VOCAL);
    EXPECT_EQ(m_sides.Rival->TargetType(), PARAM_TYPE::VOCAL);
    EXPECT_TRUE(IsHandGrey());
    EXPECT_FALSE(m_scene->FindDeep("skipButtonUI", true)->IsActiveSelf());
    EXPECT_FALSE(IsGrey("subButtonUI"));

    // The player picks the target by hand only in a manual live; otherwise the side's own choice is forced
    // on.
    const Ref<TargetAppealUI> selector = m_scene->GetComponentInChildren<TargetAppealUI>(true);
    m_screen->SetLiveControlType(LiveControlType::MANUAL);
    EXPECT_TRUE(selector->IsActiveSelf());
    EXPECT_FALSE(m_sides.Mine->AutoSystem().SelectTargetSystem().IsEnable());
    m_screen->SetLiveControlType(LiveControlType::SEMI_AUTO);
    EXPECT_FALSE(selector->IsActiveSelf());
    EXPECT_TRUE(m_sides.Mine->AutoSystem().SelectTargetSystem().IsEnable());
    m_screen->StartOpning({});
    StepSeconds(5);
    EXPECT_FALSE(m_scene->FindDeep("touchInvalidationUI", true)->IsActiveSelf());
    EXPECT_TRUE(IsHandGrey()) << "until the music starts";

    m_screen->StartLive();
    EXPECT_FALSE(IsHandGrey());
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    const u32 first = Slot(DeckCardType::HAND_01)->AppealData()->AppeaId();
    ASSERT_TRUE(Slot(DeckCardType::HAND_01)->Click());
    StepSeconds(0.5f);
    ASSERT_EQ(m_appeals, List<u32>{first});
    EXPECT_TRUE(m_screen->IsAppeal());
    Slot(DeckCardType::HAND_02)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 1u) << "refused while the first is on the stage";
    m_endings.back()();
    EXPECT_FALSE(m_screen->IsAppeal());
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    ASSERT_TRUE(Slot(DeckCardType::HAND_02)->Click());
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 2u) << "taken once the first has been danced";
    m_endings.back()();

    m_sides.Mine->AddSpValue(LivePlayerData::MAX_SP);
    StepFrames();
    ASSERT_FALSE(IsGrey("spAppealButtonUI/appealButtonUI")) << "a full gauge";
    // A third appeal is still on the stage as the song ends.
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    ASSERT_TRUE(Slot(DeckCardType::HAND_03)->Click());
    StepSeconds(0.5f);
    ASSERT_EQ(m_appeals.size(), 3u);
    LiveTimeManager::TimeData()->SetMusicTime(m_music->Length());
    StepFrames(2);
    EXPECT_TRUE(m_screen->IsAppeal()) << "the lock is held for good";
    EXPECT_TRUE(IsHandGrey());
    for (const char* button :
         {"pauseButtonUI", "autoButtonUI", "skipButtonUI", "spAppealButtonUI/appealButtonUI"})
        EXPECT_TRUE(IsGrey(button)) << button;
    m_scene->GetComponentInChildren<SpAppealButtonUI>(true)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 3u) << "no special appeal either";
    // Its end, after the song, takes no card either.
    m_endings.back()();
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    StepFrames();
    Slot(DeckCardType::HAND_01)->Click();
    StepSeconds(0.5f);
    EXPECT_EQ(m_appeals.size(), 3u);
}

// The produce live takes no calls, and no marks invite them. The supporter's appeal waits for the music. A
// pause asked twice pauses once, names the song, and the skip waits behind the pause dialog.
TEST_F(ProduceLiveHudTest, ThePauseDialogPausesOnceAndHoldsOffTheSkip) {
    Open(true);
    for (const char* mark : {"leftCallMark", "rightCallMark"})
        EXPECT_FALSE(m_scene->FindDeep(mark, true)->IsActiveInHierarchy()) << mark;
    m_screen->StartOpning({});
    StepSeconds(5);
    EXPECT_TRUE(IsGrey("supportAppealButtonUI/appealButtonUI"));
    m_screen->StartLive();
    EXPECT_FALSE(IsGrey("supportAppealButtonUI/appealButtonUI"));

    m_screen->OpenPauseDialog();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_EQ(m_pauses, List<bool>{true});
    EXPECT_TRUE(Shows("Song Played : Starlight Parade"));
    EXPECT_TRUE(Shows("The live is paused."));
    m_screen->OpenSkipDialog();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Skip the rest of the live?"));
    EXPECT_EQ(m_pauses, List<bool>{true});

    TapText("Resume");
    EXPECT_EQ(m_pauses, (List<bool>{true, false}));
}

// A live that may not be given up greys the retire out, and a tap on it leaves the pause dialog open; one
// that may goes from the pause dialog to the retire dialog and back, paused all along, and its yes retires.
TEST_F(ProduceLiveHudTest, OnlyALiveThatMayBeGivenUpReachesTheRetireDialog) {
    for (const bool canRetire : {false, true}) {
        SCOPED_TRACE(canRetire);
        if (m_scene) {
            SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
            StepFrames(3);
        }
        m_pauses.clear();
        Open(canRetire);
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
        m_screen->OpenPauseDialog();
        StepSeconds(0.5f);
        EXPECT_EQ(IsGrey("subButtonUI"), !canRetire);
        TapObject("subButtonUI");
        StepSeconds(0.5f);
        EXPECT_EQ(Shows("The course ends and your stamina is not returned."), canRetire);
        EXPECT_EQ(Shows("The live is paused."), !canRetire);
        EXPECT_EQ(m_pauses, List<bool>{true});
        if (!canRetire) continue;
        TapText("Go Back");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("The live is paused.")) << "back to the pause dialog";
        EXPECT_EQ(m_pauses, List<bool>{true}) << "still paused";
        TapObject("subButtonUI");
        StepSeconds(0.5f);
        TapText("Leave");
        EXPECT_EQ(m_retires, List<bool>{false}) << "with no completion";
    }
}

// Those who wait for the screen while its call chart loads go on once, as the loading ends; those who come
// after go on at once. As the screen goes, its appeal history lets go of every listener.
TEST_F(ProduceLiveHudTest, ThoseWhoWaitGoOnAsTheLoadingEndsAndLateComersAtOnce) {
    ProduceLiveUIDoor::LoadAdditive({1, m_sides.Mine, m_sides.Rival, true, true});
    StepUntil([] { return ProduceLiveUIDoor::Instance() != nullptr; });
    const Ref<LiveUISceneBase> screen = ProduceLiveUIDoor::Instance();
    ASSERT_FALSE(screen->IsInitialized()) << "the call chart is still loading";
    int early = 0, late = 0;
    screen->AddOrCall([&early] { ++early; });
    while (!screen->IsInitialized()) {
        ASSERT_EQ(early, 0);
        StepFrames();
    }
    EXPECT_EQ(early, 1);
    StepFrames(3);
    EXPECT_EQ(early, 1) << "once";
    screen->AddOrCall([&late] { ++late; });
    EXPECT_EQ(late, 1);

    const Ptr<LiveWideRules> match = screen->GetComponent<VersusUISceneBase>()->Match();
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->History.OnChangedCounterValidTypeForMy.IsEmpty());
    SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
    StepFrames(3);
    EXPECT_TRUE(match->History.OnChangedCounterValidTypeForMy.IsEmpty());
    EXPECT_TRUE(match->History.OnChangedCounterValidTypeForRival.IsEmpty());
}

// The opening shows the song's credits first, with the HUD still out of sight under its cover; then the HUD
// slides in; only then does the cover go and the opening call back.
TEST_F(ProduceLiveHudTest, TheOpeningShowsTheCreditsThenSlidesTheHudInThenLiftsTheCover) {
    Open(true);
    const Ref<SceneObject> cover = m_scene->FindDeep("touchInvalidationUI", true);
    const Ref<TweenController> edges = m_scene->GetComponentInChildren<TweenController>(true);
    bool isOpened = false;
    m_screen->StartOpning([&isOpened] { isOpened = true; });
    // Each change of (cover up, edges sliding, called back), frame by frame.
    List<std::tuple<bool, bool, bool>> states;
    for (int frame = 0; frame < 600 && !isOpened; ++frame) {
        StepFrames();
        const std::tuple state{cover->IsActiveSelf(), !edges->IsIdle(), isOpened};
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    EXPECT_EQ(states, (List<std::tuple<bool, bool, bool>>{
                          {true, false, false}, {true, true, false}, {false, false, true}}));
}

// The produce live is not held by its pause: with no live scene to stop the clock, the player's AP fills and
// the computer's side scores behind the dialog. Once the song is over only the voltage moves: a late score
// still moves the bar, and a voltage buff stays.
TEST_F(ProduceLiveHudTest, TheMatchGoesOnBehindThePauseAndOnlyTheVoltageMovesAfterTheSong) {
    Open(true);
    StartSong();
    m_screen->OpenPauseDialog();
    StepFrames();
    const float ap = m_sides.Mine->ApData().Value();
    const i32 rivalScore = m_sides.Rival->ScoreData()->GetTotal();
    StepSeconds(10);
    EXPECT_TRUE(m_screen->IsPause());
    EXPECT_GT(m_sides.Mine->ApData().Value(), ap);
    EXPECT_GT(m_sides.Rival->ScoreData()->GetTotal(), rivalScore);
    TapText("Resume");

    LiveTimeManager::TimeData()->SetMusicTime(m_music->Length());
    StepFrames(2);
    ASSERT_TRUE(m_screen->IsAppeal()) << "the song is over";
    const float apAtTheEnd = m_sides.Mine->ApData().Value();
    const i32 rivalScoreAtTheEnd = m_sides.Rival->ScoreData()->GetTotal();
    StepSeconds(5);
    EXPECT_EQ(m_sides.Mine->ApData().Value(), apAtTheEnd) << "the sides are no longer played";
    EXPECT_EQ(m_sides.Rival->ScoreData()->GetTotal(), rivalScoreAtTheEnd);
    const int rate = m_sides.Mine->VoltageData()->VocalRate();
    m_sides.Mine->AddScore(PARAM_TYPE::VOCAL, {20000, 0, 0});
    m_sides.Mine->DamageData()->AddVoltageBuff(PARAM_TYPE::DANCE, 5);
    StepFrames(2);
    EXPECT_GT(m_sides.Mine->VoltageData()->VocalRate(), rate) << "a late score";
    EXPECT_EQ(m_sides.Mine->DamageData()->GetVoltageBuff(PARAM_TYPE::DANCE), 5) << "not cleared";
}

// The card dealt into the first slot (from the unit of cards 101 to 104 and 201, seed 7) is card 101's: she
// stands first, at the centre, and her first appeal is 111.
TEST_F(ProduceLiveHudTest, ADealtCardIsPerformedAtItsPositionWithItsAppeal) {
    Open(true);
    StartSong();
    m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
    ASSERT_TRUE(Slot(DeckCardType::HAND_01)->Click());
    StepSeconds(0.5f);
    EXPECT_EQ(m_positions, List<POSITION_TYPE>{POSITION_TYPE::CENTER});
    EXPECT_EQ(m_appeals, List<u32>{111});
}

// In the produce test runs the player's AP starts full and no card spends it; otherwise a card costs its AP.
TEST_F(ProduceLiveHudTest, OnlyTheProduceTesterPlaysOnAFullApThatNoCardSpends) {
    for (const bool isTester : {false, true}) {
        SCOPED_TRACE(isTester);
        KelmTester::SetFlags(isTester ? TEST_FLAG::PRODUCE : TEST_FLAG::NONE);
        Open(true);
        KelmTester::SetFlags(TEST_FLAG::NONE);
        EXPECT_EQ(m_sides.Mine->ApData().Value() == LivePlayerData::MAX_AP, isTester);
        StartSong();
        if (!isTester) m_sides.Mine->AddApGaugeValue(LivePlayerData::MAX_AP);
        ASSERT_TRUE(Slot(DeckCardType::HAND_01)->Click());
        StepFrames();
        EXPECT_EQ(m_appeals.size(), 1u);
        EXPECT_EQ(m_sides.Mine->ApData().Value() == LivePlayerData::MAX_AP, isTester);
        SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
        StepFrames(3);
        m_appeals.clear();
        m_endings.clear();
        m_sides = LiveMatch::CreateSides(Setup());
    }
}

// The song's appeal windows are one of its patterns, drawn from the game's shared generator as the screen
// loads: the live's own seed does not choose them, so over the same sides every pattern of the song comes up.
TEST_F(ProduceLiveHudTest, TheScreenDrawsOneOfTheSongsWindowPatternsFromTheSharedGenerator) {
    const std::set<List<float>> patterns{{10.909f, 25.455f, 40, 54.545f},
                                         {14.545f, 29.091f, 43.636f, 58.182f}};
    std::set<List<float>> seated;
    for (u64 seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        Open(true);
        List<float> starts;
        for (const AppealTimeData& window : m_screen->Match()->AppealTime.Setting())
            starts.push_back(window.StartTime());
        EXPECT_TRUE(patterns.contains(starts)) << seed;
        seated.insert(starts);
        SceneTypeExt::Unload(SceneType::ProduceLiveUIScene);
        StepFrames(3);
        m_sides = LiveMatch::CreateSides(Setup());
    }
    EXPECT_EQ(seated, patterns);
}

// A song that has no appeal-timing rows plays without a window: no countdown and no appeal time, at any time
// of the song.
TEST_F(ProduceLiveHudTest, ASongWithoutAppealTimingRowsPlaysWithoutWindows) {
    struct ShippedTimings {
        ~ShippedTimings() { AppealTimingTable::LoadFromLocal(); }
    } const restore;
    AppealTimingTable::LoadFromCsv("2,1,[12]");
    Open(true);
    LiveWideRules& match = *m_screen->Match();
    EXPECT_TRUE(match.AppealTime.Setting().empty());
    int countdowns = 0;
    match.AppealTime.OnStartForCountdown += [&countdowns] { ++countdowns; };
    StartSong();
    for (const float time : {8.f, 11.2f, 12.5f, 14.8f, 26.f, 30.f, 55.f, 72.f}) {
        LiveTimeManager::TimeData()->SetMusicTime(time);
        StepFrames(2);
        EXPECT_FALSE(match.AppealTime.IsAppealTime()) << time;
    }
    EXPECT_EQ(countdowns, 0);
}

// Until the opening is set up the live clock stands; from then on each frame moves it by the frame's length,
// while the hand stays grey for the music.
TEST_F(ProduceLiveHudTest, TheClockStandsUntilTheOpeningAndThenRunsWithTheFrames) {
    Open(true);
    StepFrames(5);
    EXPECT_EQ(LiveTimeManager::MusicTime(), 0);
    bool isSetUp = false;
    m_screen->SetupOpning([&] { isSetUp = true; });
    EXPECT_TRUE(isSetUp);
    StepFrames(6);
    EXPECT_NEAR(LiveTimeManager::MusicTime(), 6 * LiveTimeManager::DeltaTime(), 1e-4f);
    EXPECT_TRUE(IsHandGrey());
}

// Hidden behind a pause, the HUD fades out with the pause dialog and comes back with both, still paused.
TEST_F(ProduceLiveHudTest, HidingTheHudHidesThePauseDialogAndShowingItBringsBothBack) {
    Open(true);
    StartSong();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    const Ref<Widget> root = m_scene->FindDeep("baseUI", true)->GetComponent<Widget>();
    m_screen->ShowUI(false);
    StepFrames();
    EXPECT_EQ(root->Alpha(), 0);
    EXPECT_FALSE(Shows("The live is paused."));
    m_screen->ShowUI(true);
    StepFrames();
    EXPECT_EQ(root->Alpha(), 1);
    EXPECT_TRUE(Shows("The live is paused."));
    EXPECT_EQ(m_pauses, List<bool>{true});
}

// The auto, pause and skip buttons sound the decision once each; the skip only after a won knock-out.
// The pause dialog's help opens the live's pages every time.
TEST_F(ProduceLiveHudTest, TheLivesButtonsSoundTheDecisionOnceAndTheHelpAlwaysOpens) {
    test::SoundEffects sounds("LIVE_SOUND", {"decide"}, "LIVE_DECISION_01,LIVE_SOUND,decide,\n");
    Open(true);
    StartSong();
    const auto decisionsOfTapping = [&sounds](const char* button) {
        sounds.Listen(0);
        sounds.Forget();
        TapObject(button);
        StepFrames();
        sounds.Listen(0);
        return sounds.StartsOf("decide").size();
    };
    EXPECT_EQ(decisionsOfTapping("autoButtonUI"), 1u);
    EXPECT_TRUE(m_sides.Mine->IsEnableAutoPlay());
    TapObject("autoButtonUI");
    EXPECT_EQ(decisionsOfTapping("pauseButtonUI"), 1u);
    StepSeconds(0.5f);
    EXPECT_TRUE(m_screen->IsPause());
    for (int time = 0; time < 2; ++time) {
        TapObject("helpButtonUI");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("1/3")) << "the help, time " << time;
        for (const char* button : {"nextButtonUI", "nextButtonUI", "closeButtonUI"}) TapObject(button);
        StepSeconds(0.5f);
    }
    TapText("Resume");

    m_sides.Mine->VoltageData()->SetVoltageRate(PARAM_TYPE::VOCAL, 100, true);
    m_sides.Mine->VoltageData()->SetVoltageRate(PARAM_TYPE::DANCE, 100, true);
    StepSeconds(10);
    ASSERT_TRUE(m_scene->FindDeep("skipButtonUI", true)->IsActiveSelf()) << "after the knock-out";
    int skips = 0;
    m_screen->OnSkip([&skips] { ++skips; });
    m_pauses.clear();
    EXPECT_EQ(decisionsOfTapping("skipButtonUI"), 1u);
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Skip the rest of the live?"));
    EXPECT_TRUE(m_screen->IsPause());

    // Its no goes back to the live, and its yes skips once, retiring nothing.
    TapText("Go Back");
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Skip the rest of the live?"));
    EXPECT_FALSE(m_screen->IsPause());
    EXPECT_EQ(m_pauses, (List<bool>{true, false}));
    EXPECT_EQ(skips, 0);
    TapObject("skipButtonUI");
    StepSeconds(0.5f);
    TapText("Skip Live");
    StepFrames();
    EXPECT_EQ(skips, 1);
    EXPECT_TRUE(m_retires.empty());
}

} // namespace
} // namespace kelm::produce_live
