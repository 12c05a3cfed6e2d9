#include "app/frame_test.h"
#include "core/kelm_tester.h"
#include "doors/free_live_ui_scene.h"
#include "live_kit/frame/free_live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_clock.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/random.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/display_types.h"
#include "support/idol_voices.h"
#include "support/live_units.h"
#include "support/sound_effects.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm::free_live {
namespace {

using testing::ElementsAre;

/// The free live's own screen, opened through its door with no live scene behind it.
class FreeLiveUISceneTest : public OfflineFrameTest {
protected:
    ~FreeLiveUISceneTest() override {
        SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
        StepFrames(3);
        KelmTester::Clear();
    }

    /// A unit of five main cards and five under cards; card 101 in the centre has a special appeal.
    static Ptr<UnitInfo> Unit() {
        PtrList<CardData> main, under;
        for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
        for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
        return test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 0));
    }

    /// Opens the screen, without scene data where there are none, and notes every appeal asked for unless
    /// told not to listen.
    void Open(optional<FreeLiveUISceneData> data, bool hearsAppeals = true) {
        if (data) {
            FreeLiveUIDoor::door.LoadAdditive(*data);
        } else {
            FreeLiveUIDoor::door.LoadAdditiveByType();
        }
        m_scene = AwaitScene("FreeLiveUIScene");
        ASSERT_TRUE(m_scene);
        m_screen = FreeLiveUIDoor::Instance();
        ASSERT_TRUE(m_screen);
        if (hearsAppeals) HearAppeals();
        m_screen->OnRetire([this](Action<> onCompleted) { m_retires.push_back(bool(onCompleted)); });
        m_screen->OnPause([this](bool isPause) { m_pauses.push_back(isPause); });
    }

    void HearAppeals() {
        m_screen->OnAppeal([this](POSITION_TYPE position, u32 appealId, Action<> onEnded) {
            m_appeals.push_back({position, appealId});
            m_endings.push_back(onEnded);
        });
    }

    /// The opening uncovers the screen, and the song starts.
    void StartSong() {
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
        StepFrames();
    }

    /// The card shown in that slot of the hand, the next card included.
    Ptr<AppealCardData> Card(DeckCardType slot) const {
        for (const Ref<AppealInfoUI>& card : m_scene->GetComponentsInChildren<AppealInfoUI>(true))
            if (card->DeckCardType() == slot) return card->AppealData();
        return nullptr;
    }
    bool Click(DeckCardType slot) const {
        for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
            if (button->DeckCardType() == slot) return button->Click();
        ADD_FAILURE() << "no button for the slot";
        return false;
    }

    /// What each card of `Unit()` hands up: its place and its live appeal.
    static List<std::pair<POSITION_TYPE, u32>> UnitAppeals() {
        using enum POSITION_TYPE;
        return {{CENTER, 111}, {LEFT_FRONT, 121}, {RIGHT_FRONT, 131}, {LEFT_SIDE, 421}, {RIGHT_SIDE, 211},
                {CENTER, 211}, {LEFT_FRONT, 241}, {RIGHT_FRONT, 431}, {LEFT_SIDE, 311}, {RIGHT_SIDE, 321}};
    }

    /// The hand and the next card, as each hands its card up.
    List<std::pair<POSITION_TYPE, u32>> Hand() const {
        List<std::pair<POSITION_TYPE, u32>> hand;
        for (const DeckCardType slot : {DeckCardType::HAND_01, DeckCardType::HAND_02, DeckCardType::HAND_03,
                                        DeckCardType::HAND_04, DeckCardType::NEXT})
            if (const Ptr<AppealCardData> card = Card(slot))
                hand.push_back({card->PositionType(), card->AppeaId()});
        return hand;
    }

    bool IsOpen(string_view dialog) const {
        return m_scene->FindDeep(dialog, true)->GetComponent<UIDialog>()->IsOpen();
    }

    Ref<SceneObject> m_scene;
    Ref<LiveUISceneBase> m_screen;
    List<std::pair<POSITION_TYPE, u32>> m_appeals;
    List<Action<>> m_endings;
    List<bool> m_retires;
    List<bool> m_pauses;
};

// Opened by its type alone, the screen plays the first song with an empty unit in full view: its own camera
// clears the screen until a live switches it off, its dialogs name that song and the free live's notes, and
// the special appeal button is clear.
TEST_F(FreeLiveUISceneTest, WithoutDataTheFirstSongPlaysWithAnEmptyUnitInFullView) {
    Open(std::nullopt);
    EXPECT_TRUE(m_scene->FindDeep("baseUI", true)->IsActiveSelf());
    const Ref<SceneObject> camera = m_scene->FindDeep("uiCamera", true);
    EXPECT_TRUE(camera->IsActiveSelf());
    m_screen->SetCameraActive(false);
    EXPECT_FALSE(camera->IsActiveSelf());
    m_screen->SetCameraActive(true);
    EXPECT_TRUE(camera->IsActiveSelf());
    EXPECT_FLOAT_EQ(m_scene->GetComponentInChildren<SpAppealButtonUI>(true)->GetComponent<Widget>()->Alpha(),
                    0);
    StartSong();

    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Contains("Song Played : Starlight Parade"))
        << "the first song, by its whole title";
    EXPECT_TRUE(Shows("The live is paused."));
    m_screen->OpenRetireDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("This live will not count as played."));
}

// The pause dialog's sub button leads to the retire dialog; its no goes back to the pause dialog, and its yes
// asks to retire with nothing to call back, leaving the dialogs as they are.
TEST_F(FreeLiveUISceneTest, RetireGoesUpWithNothingToCallBackAndLeavesTheDialogs) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    TapObject("subButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen("retireDialogUI"));
    EXPECT_FALSE(IsOpen("pauseDialogUI"));

    TapObject("noButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(IsOpen("pauseDialogUI"));
    EXPECT_FALSE(IsOpen("retireDialogUI"));
    EXPECT_TRUE(m_screen->IsPause());

    TapObject("subButtonUI");
    StepSeconds(0.5f);
    TapObject("yesButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_retires, ElementsAre(false));
    EXPECT_TRUE(IsOpen("retireDialogUI"));
    EXPECT_TRUE(m_screen->IsPause());
}

// Each hand slot hands up its card's own place and appeal and takes the card that was next, and the hand
// waits for the stage to dance it. The main card at that place speaks it, for an under card too: the slots in
// turn play all ten cards, and idol 2 stands only at the right side of the main unit.
TEST_F(FreeLiveUISceneTest, AHandSlotHandsUpItsCardsPlaceAndAppealAndTakesTheNextCard) {
    test::IdolVoices voices({1, 2, 3});
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    List<std::pair<POSITION_TYPE, u32>> expected;
    const DeckCardType slots[] = {DeckCardType::HAND_01, DeckCardType::HAND_02, DeckCardType::HAND_03,
                                  DeckCardType::HAND_04};
    for (int play = 0; play < 10; ++play) {
        const DeckCardType slot = slots[play % 4];
        SCOPED_TRACE(play);
        const Ptr<AppealCardData> card = Card(slot);
        const Ptr<AppealCardData> next = Card(DeckCardType::NEXT);
        ASSERT_TRUE(card && next);
        expected.push_back({card->PositionType(), card->AppeaId()});
        ASSERT_TRUE(Click(slot));
        StepSeconds(1);
        EXPECT_THAT(voices.Speakers(),
                    ElementsAre(card->PositionType() == POSITION_TYPE::RIGHT_SIDE ? 2u : 1u));
        EXPECT_EQ(Card(slot), next);
        EXPECT_TRUE(m_screen->IsAppeal());
        EXPECT_FALSE(Click(DeckCardType::HAND_01)) << "the stage dances the card";
        m_endings.back()();
        EXPECT_FALSE(m_screen->IsAppeal());
    }
    EXPECT_EQ(m_appeals, expected);
    EXPECT_THAT(m_appeals, testing::UnorderedElementsAreArray(UnitAppeals()));
    for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
        EXPECT_EQ(button->FindDeep("filterUI", true)->GetComponent<Sprite>()->FillAmount(), 0)
            << "no AP was spent: every card is still paid for";
}

// An appeal that the stage dances to its end after the song's end leaves the hand and the special appeal
// shut.
TEST_F(FreeLiveUISceneTest, AnAppealEndedAfterTheSongLeavesTheHandAndTheSpecialAppealShut) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    ASSERT_TRUE(Click(DeckCardType::HAND_01));
    dynamic_cast<FreeLiveUISceneBase&>(*m_screen).EndLive();
    m_endings.at(0)();
    StepSeconds(1);
    EXPECT_FALSE(Click(DeckCardType::HAND_02));
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 1u);
}

// With nobody to hear the appeal, nobody ends it: the hand and the special appeal stay shut, even for a
// listener that comes later.
TEST_F(FreeLiveUISceneTest, WithoutAnAppealListenerAnAppealKeepsTheHandAndTheSpecialAppealShut) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW}, false);
    StartSong();
    ASSERT_TRUE(Click(DeckCardType::HAND_01));
    StepSeconds(1);
    EXPECT_TRUE(m_screen->IsAppeal());
    HearAppeals();
    EXPECT_FALSE(Click(DeckCardType::HAND_02));
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_TRUE(m_appeals.empty());
}

// The pause button and the first tap on the pause area sound the decision once each; the hidden corner is
// silent.
TEST_F(FreeLiveUISceneTest, ThePauseButtonAndThePauseAreaSoundTheDecisionOnce) {
    test::SoundEffects sounds("LIVE_SOUND", {"decide"}, "LIVE_DECISION_01,LIVE_SOUND,decide,\n");
    const struct {
        FreeLiveUiType type;
        const char* area;
        size_t sounded;
    } cases[] = {
        {FreeLiveUiType::SHOW, "pauseButtonUI", 1},
        {FreeLiveUiType::HIDE_PAUSE, "pauseFilterUI", 1},
        {FreeLiveUiType::HIDE_CALL, "invisiblePauseButtonUI", 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.area);
        Open(FreeLiveUISceneData{2, Unit(), each.type});
        StartSong();
        sounds.Listen(0);
        sounds.Forget();
        TapObject(each.area);
        StepFrames();
        sounds.Listen(0);
        EXPECT_EQ(sounds.StartsOf("decide").size(), each.sounded);
        EXPECT_TRUE(m_screen->IsPause());
        SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
        StepFrames(3);
    }
}

// The special appeal is the centre's own, and its button is off until the stage has danced it.
TEST_F(FreeLiveUISceneTest, TheSpecialAppealIsTheCentresAndWaitsForTheStage) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_THAT(m_appeals, ElementsAre(std::pair(POSITION_TYPE::CENTER, 511u)));
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 1u) << "the button is off while the stage dances it";
    m_endings.at(0)();
    TapObject("appealButtonUI");
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 2u);
}

// Once the title's cover has gone, a hand card takes a finger's tap before the music starts: its grey look
// is a look only.
TEST_F(FreeLiveUISceneTest, AGreyHandCardTakesATapBeforeTheMusic) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    m_screen->StartOpning({});
    StepSeconds(5);
    ASSERT_TRUE(Card(DeckCardType::HAND_01));
    TapObject("selectButton");
    StepFrames();
    ASSERT_EQ(m_appeals.size(), 1u);
    EXPECT_THAT(UnitAppeals(), testing::Contains(m_appeals[0]));
}

// Each display type shows the HUD, judges the calls and pauses by its own areas as its table has it.
TEST_F(FreeLiveUISceneTest, EachDisplayTypeSwitchesTheHudTheCallsAndThePauseAreas) {
    for (const test::DisplayType& each : test::DISPLAY_TYPES) {
        SCOPED_TRACE(int(each.type));
        Open(FreeLiveUISceneData{2, Unit(), each.type});
        test::ExpectDisplay(m_scene, each);
        SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
        StepFrames(3);
    }
}

// In the free-live run with the HUD shown, an appeal is asked for five seconds after the song starts, and
// five seconds after each has been danced; in any other display, or outside the run, the hand waits for the
// player.
TEST_F(FreeLiveUISceneTest, TheFreeLiveRunPlaysTheHandEveryFiveSecondsWithTheHudShown) {
    const struct {
        TEST_FLAG flags;
        FreeLiveUiType type;
        size_t appeals;
    } cases[] = {
        {TEST_FLAG::FREE_LIVE, FreeLiveUiType::SHOW, 1},
        {TEST_FLAG::FREE_LIVE, FreeLiveUiType::HIDE_CALL, 0},
        {TEST_FLAG::NONE, FreeLiveUiType::SHOW, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("flags {}, display {}", int(each.flags), int(each.type)));
        KelmTester::SetFlags(each.flags);
        Open(FreeLiveUISceneData{2, Unit(), each.type});
        StartSong();
        StepSeconds(4);
        EXPECT_TRUE(m_appeals.empty()) << "before five seconds";
        StepSeconds(1.5f);
        EXPECT_EQ(m_appeals.size(), each.appeals);
        StepSeconds(6);
        EXPECT_EQ(m_appeals.size(), each.appeals) << "the appeal has not been danced";
        if (each.appeals) {
            m_endings.at(0)();
            StepSeconds(5.5f);
            EXPECT_EQ(m_appeals.size(), 2u) << "five seconds after it was danced";
        }
        SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
        StepFrames(3);
        m_appeals.clear();
        m_endings.clear();
        KelmTester::Clear();
    }
}

// In the free-live run about three automatic appeals in ten are the special appeal, and the rest come from
// the hand.
TEST_F(FreeLiveUISceneTest, TheFreeLiveRunPlaysTheSpecialAppealAboutThreeTimesInTen) {
    Random::Seed(80);
    KelmTester::SetFlags(TEST_FLAG::FREE_LIVE);
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    for (int i = 0; i < 12; ++i) {
        StepSeconds(5.2f);
        ASSERT_EQ(m_appeals.size(), size_t(i + 1));
        m_endings.back()();
    }
    const auto specials = std::ranges::count(m_appeals, std::pair(POSITION_TYPE::CENTER, 511u));
    EXPECT_GE(specials, 1);
    EXPECT_LE(specials, 6);
}

// The pause button pauses once and the dialog's resume goes on; "View Stage" hides the HUD and the dialog,
// and a tap on the stage brings both back. Without the HUD the first tap pauses and the second only opens the
// dialog.
TEST_F(FreeLiveUISceneTest, PauseTellsItsListenerOnceAndTheStageViewHidesTheHud) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    TapObject("pauseButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
    const Ref<Widget> hud = m_scene->FindDeep("baseUI", true)->GetComponent<Widget>();
    TapText("View Stage");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->Alpha(), 0);
    EXPECT_FALSE(Shows("Resume"));
    TapObject("uiShoeButtonUI");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hud->Alpha(), 1);
    TapText("Resume");
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true, false));

    SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
    StepFrames(3);
    m_pauses.clear();
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::HIDE_PAUSE});
    StartSong();
    TapObject("pauseFilterUI");
    StepFrames();
    TapObject("pauseFilterUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));

    // With the calls alone, the hidden corner opens the pause dialog.
    SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
    StepFrames(3);
    m_pauses.clear();
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::HIDE_CALL});
    StartSong();
    TapObject("invisiblePauseButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
    EXPECT_TRUE(Shows("Resume"));
}

// The song's end, reached by the clock, shuts the hand, the special appeal and the pause button.
TEST_F(FreeLiveUISceneTest, TheSongsEndShutsTheHandTheSpecialAppealAndThePause) {
    const Ptr<MusicMst> song = MusicTable::FindAtMusicId(2);
    LiveTimeManager::SetInstance(New<LiveTimeData>(song));
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    LiveTimeManager::SetMusicTime(song->Length());
    StepFrames(2);
    EXPECT_TRUE(m_screen->IsAppeal());
    EXPECT_FALSE(Click(DeckCardType::HAND_01));
    TapObject("appealButtonUI");
    TapObject("pauseButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(m_appeals.empty());
    EXPECT_TRUE(m_pauses.empty());
    EXPECT_FALSE(Shows("Resume"));

    // The device's back key still pauses, as its handler asks the screen.
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
    EXPECT_TRUE(Shows("Resume"));
    LiveTimeManager::SetInstance(nullptr);
}

// The live clock stands until the opening, runs through the opening and the song, and stands again once the
// song is over; the touch cover lies over the screen until the opening has ended.
TEST_F(FreeLiveUISceneTest, TheClockRunsFromTheOpeningToTheSongsEndAndTheCoverLiftsAfterTheOpening) {
    const Ptr<MusicMst> song = MusicTable::FindAtMusicId(2);
    LiveTimeManager::SetInstance(New<LiveTimeData>(song));
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    const Ref<SceneObject> cover = m_scene->FindDeep("touchInvalidationUI", true);
    StepSeconds(1);
    EXPECT_EQ(LiveTimeManager::MusicTime(), 0) << "before the opening";
    EXPECT_TRUE(cover->IsActiveSelf());

    m_screen->StartOpning({});
    StepSeconds(0.5f);
    EXPECT_NEAR(LiveTimeManager::MusicTime(), 0.5f, 0.05f) << "in the opening";
    EXPECT_TRUE(cover->IsActiveSelf());
    StepSeconds(4.5f);
    EXPECT_FALSE(cover->IsActiveSelf());

    m_screen->StartLive();
    const float start = LiveTimeManager::MusicTime();
    StepSeconds(1);
    EXPECT_NEAR(LiveTimeManager::MusicTime() - start, 1, 0.05f) << "in the song";

    LiveTimeManager::SetMusicTime(song->Length());
    StepFrames(2);
    const float end = LiveTimeManager::MusicTime();
    StepSeconds(1);
    EXPECT_EQ(LiveTimeManager::MusicTime(), end) << "after the end";
    LiveTimeManager::SetInstance(nullptr);
}

// The free live shuffles its deck with the live's own generator: a seed deals the same hand again, and
// another seed another hand.
TEST_F(FreeLiveUISceneTest, TheDeckIsShuffledTheSameForASeedAndOtherwiseForAnother) {
    List<List<std::pair<POSITION_TYPE, u32>>> hands;
    for (const u64 seed : {5u, 5u, 6u}) {
        Random::Seed(seed);
        Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
        hands.push_back(Hand());
        ASSERT_EQ(hands.back().size(), 5u);
        SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
        StepFrames(3);
    }
    EXPECT_EQ(hands[0], hands[1]);
    EXPECT_NE(hands[0], hands[2]);
}

// An automatic appeal plays the special appeal when the live's draw equals the rate, and a hand card when the
// rate is just above the draw.
TEST_F(FreeLiveUISceneTest, TheSpecialAppealIsPlayedWhenTheDrawEqualsTheRate) {
    Random::Seed(9);
    // The live's generator, as the screen will seed it, once it has dealt the deck.
    const auto dice = New<RandomGenerator>(RandomGenerator(Random::Shared()).NextBits());
    const Ptr<UnitInfo> unit = Unit();
    const AppealDeckData deck(AppealCardData::CreateAppealDataList(*unit), dice, true);
    List<std::pair<POSITION_TYPE, u32>> dealt;
    for (const DeckCardType slot : {DeckCardType::HAND_01, DeckCardType::HAND_02, DeckCardType::HAND_03,
                                    DeckCardType::HAND_04, DeckCardType::NEXT})
        dealt.push_back({deck.GetCard(slot)->PositionType(), deck.GetCard(slot)->AppeaId()});
    Open(FreeLiveUISceneData{2, unit, FreeLiveUiType::SHOW});
    ASSERT_EQ(Hand(), dealt) << "the screen deals as the copy";
    StartSong();
    auto& screen = dynamic_cast<FreeLiveUISceneBase&>(*m_screen);

    screen.RandomRequestAppeal(dice->Value());
    StepFrames();
    EXPECT_THAT(m_appeals, ElementsAre(std::pair(POSITION_TYPE::CENTER, 511u)));
    m_endings.back()();
    screen.RandomRequestAppeal(std::nextafter(dice->Value(), 2.f));
    StepFrames();
    ASSERT_EQ(m_appeals.size(), 2u);
    EXPECT_NE(m_appeals[1], std::pair(POSITION_TYPE::CENTER, 511u));
    EXPECT_THAT(UnitAppeals(), testing::Contains(m_appeals[1]));
}

// The screen that goes while the stage dances an appeal hears nothing of its end: nobody is called back.
TEST_F(FreeLiveUISceneTest, AScreenGoneDuringAnAppealCallsNobodyBackAtItsEnd) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    StartSong();
    ASSERT_TRUE(Click(DeckCardType::HAND_01));
    StepFrames();
    ASSERT_EQ(m_endings.size(), 1u);
    SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
    StepFrames(3);
    ASSERT_FALSE(FreeLiveUIDoor::Instance());
    m_endings[0]();
    StepFrames();
    EXPECT_EQ(m_appeals.size(), 1u);
    EXPECT_TRUE(m_pauses.empty());
    EXPECT_TRUE(m_retires.empty());
}

// Where the centre has no card there is no special appeal, and the free-live run plays only the hand.
TEST_F(FreeLiveUISceneTest, WithoutASpecialAppealTheFreeLiveRunPlaysOnlyTheHand) {
    KelmTester::SetFlags(TEST_FLAG::FREE_LIVE);
    PtrList<CardData> main{nullptr}, under;
    for (const u32 id : {102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
    for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
    Open(FreeLiveUISceneData{2, test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 0)),
                             FreeLiveUiType::SHOW});
    StartSong();
    for (int i = 0; i < 6; ++i) {
        StepSeconds(5.2f);
        ASSERT_EQ(m_appeals.size(), size_t(i + 1));
        m_endings.back()();
    }
    for (const auto& appeal : m_appeals) EXPECT_THAT(UnitAppeals(), testing::Contains(appeal));
}

// A live screen of another kind is no second copy: it stands beside this one, and its going leaves this one
// in charge with its scene data.
TEST_F(FreeLiveUISceneTest, AScreenOfAnotherKindStandsBesideIt) {
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    Ref<SceneObject> other = Build(string(AsText(Assets::Read("Scenes/TenIdolLiveUIScene.xml"))));
    StepFrames(2);
    ASSERT_TRUE(other) << "not destroyed on waking";
    other->Destroy();
    StepFrames(2);
    EXPECT_FALSE(other);
    EXPECT_EQ(FreeLiveUIDoor::Instance(), m_screen);
    EXPECT_TRUE(FreeLiveUIDoor::SceneData());
}

// A second copy of the screen removes itself on waking, and the first stays in charge until it goes, with its
// scene data; the menus' background, hidden behind the live, comes back as it goes.
TEST_F(FreeLiveUISceneTest, ASecondScreenRemovesItselfAndTheFirstStaysInChargeUntilItGoes) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    Open(FreeLiveUISceneData{2, Unit(), FreeLiveUiType::SHOW});
    EXPECT_FALSE(background->IsActiveSelf());
    const Ref<SceneObject> second = Build(string(AsText(Assets::Read("Scenes/FreeLiveUIScene.xml"))));
    StepFrames(2);
    EXPECT_FALSE(second) << "destroyed on waking";
    EXPECT_EQ(FreeLiveUIDoor::Instance(), m_screen);

    SceneTypeExt::Unload(SceneType::FreeLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(FreeLiveUIDoor::Instance());
    EXPECT_FALSE(FreeLiveUIDoor::SceneData()) << "the scene data go with the screen";
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

} // namespace
} // namespace kelm::free_live
