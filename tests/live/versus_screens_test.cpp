#include "app/frame_test.h"
#include "live/free_live_battle/free_live_battle_ui_scene.h"
#include "live/tutorial_live/tutorial_live_ui_scene.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/special_buttons.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "live_rules/unit_info.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "platform/widgets/label.h"
#include "support/live_units.h"
#include "userdata/cards/card_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

/// A versus screen over two sides of five cards each, opened through its door with no live scene behind it,
/// its opening played and its song's clock set at the start.
class VersusScreenTest : public OfflineFrameTest {
protected:
    ~VersusScreenTest() override { Close(); }

    /// The free battle's screen, or the tutorial live's; the player's side starts with `initialAp`, the
    /// rival's with `rivalAp`.
    void Open(SceneType type, float initialAp, float rivalAp = 0) {
        Close();
        m_type = type;
        PtrList<CardData> main;
        for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
        const auto unit = [&] { return test::SetUpUnit(LiveDataCreator::CreateUnitData(main, {})); };
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(2);
        const Ptr<LiveSettingMst> setting = LiveSettingTable::First();
        LiveConstIdExt::Load(type == SceneType::FreeLiveBattleUIScene ? LiveConstType::FREE_BATTLE
                                                                      : LiveConstType::TUTORIAL,
                             setting);
        const LiveMatch::Sides sides = LiveMatch::CreateSides(
            LiveSetup{.Music = music,
                      .Setting = setting,
                      .Seed = 7,
                      .Mine = {.Unit = unit(), .UserName = "Mine", .InitialAp = initialAp},
                      .Rival = {.Unit = unit(), .UserName = "Rival", .IsCom = true, .InitialAp = rivalAp}});
        m_mine = sides.Mine;
        m_rival = sides.Rival;
        // Aimed elsewhere, so that the screen's own first aim shows.
        m_mine->SetTargetTypeIfNotEquals(PARAM_TYPE::STYLE);
        m_rival->SetTargetTypeIfNotEquals(PARAM_TYPE::DANCE);
        if (type == SceneType::FreeLiveBattleUIScene) {
            FreeLiveBattleUIDoor::LoadAdditive({2, m_mine, m_rival, true});
            m_scene = AwaitScene("FreeLiveBattleUIScene");
        } else {
            tutorial_live::TutorialLiveUIDoor::LoadAdditive(
                {2, m_mine, m_rival, m_mine->VoltageData(), m_rival->VoltageData()});
            m_scene = AwaitScene("TutorialLiveUIScene");
        }
        ASSERT_TRUE(m_scene);
        m_screen = m_type == SceneType::FreeLiveBattleUIScene
                       ? FreeLiveBattleUIDoor::Instance()
                       : tutorial_live::TutorialLiveUIScene::Instance();
        m_screen->OnAppeal([this](POSITION_TYPE, u32 appealId, Action<> onEnded) {
            m_appeals.push_back(appealId);
            m_endings.push_back(onEnded);
        });
        m_screen->OnPause([this](bool isPause) { m_pauses.push_back(isPause); });
        m_screen->OnSkip([this] { ++m_skips; });
        m_screen->OnRetire([this](Action<>) { ++m_retires; });
        Versus().SetLiveControlType(LiveControlType::SEMI_AUTO);
        LiveTimeManager::SetInstance(New<LiveTimeData>(music));
        m_screen->SetupOpning({});
        m_screen->StartOpning({});
        StepSeconds(5);
    }
    void Close() {
        if (!m_scene) return;
        SceneTypeExt::Unload(m_type);
        StepFrames(3);
        LiveTimeManager::SetInstance(nullptr);
        m_scene = nullptr;
        m_appeals.clear();
        m_endings.clear();
        m_pauses.clear();
        m_skips = 0;
        m_retires = 0;
    }

    VersusUISceneBase& Versus() const { return dynamic_cast<VersusUISceneBase&>(*m_screen); }

    Ref<AppealButtonUI> Button(DeckCardType slot) const {
        for (const Ref<AppealButtonUI>& button : m_scene->GetComponentsInChildren<AppealButtonUI>(true))
            if (button->DeckCardType() == slot) return button;
        return nullptr;
    }
    /// The card in that slot of the hand.
    Ptr<AppealCardData> CardIn(DeckCardType slot) const { return Button(slot)->AppealData(); }
    bool IsActive(string_view name) const { return m_scene->FindDeep(name, true)->IsActiveSelf(); }
    Ref<UIButtonEvent> ButtonNamed(string_view name) const {
        return m_scene->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    }
    /// Taps the special appeal's button, and answers whether the tap got through to the rules.
    bool TapSpAppeal() const {
        const Ref<SpAppealButtonUI> button = m_scene->GetComponentsInChildren<SpAppealButtonUI>(true).front();
        bool isHeard = false;
        const Action<> heard = button->OnReleased;
        button->OnReleased = [&] { isHeard = true; };
        button->Click();
        button->OnReleased = heard;
        return isHeard;
    }

    SceneType m_type{};
    Ptr<LivePlayerData> m_mine, m_rival;
    Ref<SceneObject> m_scene;
    Ref<LiveUISceneBase> m_screen;
    List<u32> m_appeals;
    List<Action<>> m_endings;
    List<bool> m_pauses;
    int m_skips = 0;
    int m_retires = 0;
};

constexpr std::array SCREENS{SceneType::FreeLiveBattleUIScene, SceneType::TutorialLiveUIScene};

// Each kind of screen answers for its own slot alone: a tutorial screen that still stands is not the free
// battle's screen, which the free battle's live scene waits for and takes.
TEST_F(VersusScreenTest, EachKindOfScreenAnswersForItsOwnSlotAlone) {
    Open(SceneType::TutorialLiveUIScene, 0);
    EXPECT_EQ(tutorial_live::TutorialLiveUIScene::Instance(), m_screen.Get());
    EXPECT_FALSE(FreeLiveBattleUIDoor::Instance());

    FreeLiveBattleUIDoor::LoadAdditive({2, m_mine, m_rival, true});
    const Ref<SceneObject> battle = AwaitScene("FreeLiveBattleUIScene");
    ASSERT_TRUE(battle);
    EXPECT_EQ(FreeLiveBattleUIDoor::Instance(), battle->GetComponent<LiveUISceneBase>().Get());
    EXPECT_EQ(tutorial_live::TutorialLiveUIScene::Instance(), m_screen.Get());

    EXPECT_TRUE(free_live_battle::FreeLiveBattleUIScene::IsValid());
    SceneTypeExt::Unload(SceneType::FreeLiveBattleUIScene);
    StepFrames(3);
    EXPECT_FALSE(FreeLiveBattleUIDoor::Instance());
    EXPECT_TRUE(free_live_battle::FreeLiveBattleUIScene::IsInvalid());
    EXPECT_TRUE(tutorial_live::TutorialLiveUIScene::IsValid());
    EXPECT_FALSE(tutorial_live::TutorialLiveUIScene::IsInvalid());
}

// Both sides first aim at vocal, and the hand stays grey until the song starts.
TEST_F(VersusScreenTest, BothSidesAimAtVocalAndTheHandIsGreyUntilTheSong) {
    constexpr std::array HAND{DeckCardType::HAND_01, DeckCardType::HAND_02, DeckCardType::HAND_03,
                              DeckCardType::HAND_04};
    for (const SceneType type : SCREENS) {
        SCOPED_TRACE(EnumName(type));
        Open(type, LivePlayerData::MAX_AP);
        EXPECT_EQ(m_mine->TargetType(), PARAM_TYPE::VOCAL);
        EXPECT_EQ(m_rival->TargetType(), PARAM_TYPE::VOCAL);
        for (const DeckCardType slot : HAND) EXPECT_TRUE(Button(slot)->IsGrayOut()) << EnumName(slot);
        m_screen->StartLive();
        for (const DeckCardType slot : HAND) EXPECT_FALSE(Button(slot)->IsGrayOut()) << EnumName(slot);
    }
}

// Once the song is over, neither a card nor a full special appeal gets through, with all the AP they cost.
TEST_F(VersusScreenTest, AfterTheSongNeitherACardNorAFullSpecialAppealIsTaken) {
    for (const SceneType type : SCREENS) {
        SCOPED_TRACE(EnumName(type));
        Open(type, LivePlayerData::MAX_AP);
        m_screen->StartLive();
        m_mine->AddSpValue(LivePlayerData::MAX_SP);
        StepFrames();
        ASSERT_TRUE(TapSpAppeal());
        Versus().EndLive();
        EXPECT_FALSE(TapSpAppeal());
        EXPECT_FALSE(Button(DeckCardType::HAND_01)->Click());
        StepFrames(3);
        EXPECT_TRUE(m_appeals.empty());
    }
}

// The free battle shows both producers' names, and the target selector only where the player aims herself;
// either way the control type leaves her automatic play off.
TEST_F(VersusScreenTest, TheFreeBattleShowsTheNamesAndTheSelectorOnlyForManualAim) {
    Open(SceneType::FreeLiveBattleUIScene, 0);
    EXPECT_EQ(m_scene->FindDeep("myUserNameUI", true)->GetComponent<Label>()->Text(), "Mine");
    EXPECT_EQ(m_scene->FindDeep("rivalUserNameUI", true)->GetComponent<Label>()->Text(), "Rival");
    const struct {
        LiveControlType type;
        bool isSelectorShown;
    } cases[] = {{LiveControlType::MANUAL, true},
                 {LiveControlType::SEMI_AUTO, false},
                 {LiveControlType::MANUAL, true}};
    for (const auto& [type, isSelectorShown] : cases) {
        SCOPED_TRACE(EnumName(type));
        m_mine->SetEnableAutoPlay(true);
        Versus().SetLiveControlType(type);
        EXPECT_EQ(IsActive("targetAppealUI"), isSelectorShown);
        EXPECT_FALSE(m_mine->IsEnableAutoPlay());
        EXPECT_EQ(m_mine->TargetType(), PARAM_TYPE::VOCAL);
    }
}

// The pause and the skip dialogs never stack on the free battle: whichever is open, the other stays shut.
TEST_F(VersusScreenTest, ThePauseAndTheSkipDialogNeverStack) {
    Open(SceneType::FreeLiveBattleUIScene, 0);
    m_screen->StartLive();
    m_screen->OpenPauseDialog();
    Versus().OpenSkipDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_FALSE(Shows("The rest of the live is decided by your unit's strength."));
    EXPECT_THAT(m_pauses, ElementsAre(true));
    m_screen->ClosePauseDialog();
    StepSeconds(0.5f);

    Versus().OpenSkipDialog();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("The rest of the live is decided by your unit's strength."));
    EXPECT_FALSE(Shows("Paused"));
    EXPECT_THAT(m_pauses, ElementsAre(true, false, true));
}

// The guide's message and the pause dialog each hold the tutorial live: it goes on once neither does. Its
// pause dialog neither hides the HUD nor gives the live up, by its buttons or otherwise.
TEST_F(VersusScreenTest, TheGuideAndThePauseDialogHoldTheTutorialTogether) {
    Open(SceneType::TutorialLiveUIScene, 0);
    m_screen->StartLive();
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true));
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    for (const string_view name : {"uiHideButtonUI", "subButtonUI"}) {
        EXPECT_TRUE(ButtonNamed(name)->IsGrayOut()) << name;
        TapObject(name);
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Paused")) << name;
    }
    // Nor do the frame's retire dialog and the skip dialog's no, which it has not.
    m_screen->OpenRetireDialog();
    m_screen->CloseRetireDialog();
    Versus().CloseSkipDialog();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Paused"));
    EXPECT_EQ(m_retires, 0);
    m_screen->ClosePauseDialog();
    StepSeconds(0.5f);
    EXPECT_THAT(m_pauses, ElementsAre(true, true, true));
    TapObject("filterUI");
    StepSeconds(1);
    EXPECT_THAT(m_pauses, ElementsAre(true, true, true, false));

    m_screen->OpenPauseDialog();
    m_screen->ClosePauseDialog();
    EXPECT_THAT(m_pauses, ElementsAre(true, true, true, false, true, false));
}

// The free battle's retire dialog takes the place of the pause dialog, and its no brings the pause dialog
// back with the live still paused, from which the retire opens again.
TEST_F(VersusScreenTest, TheRetiresNoGoesBackToThePausedLive) {
    Open(SceneType::FreeLiveBattleUIScene, 0);
    m_screen->StartLive();
    m_screen->OpenPauseDialog();
    StepSeconds(0.5f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TapText("Retire");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Leave the stage now?"));
        EXPECT_FALSE(Shows("Paused"));
        TapText("Go Back");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Paused"));
        EXPECT_FALSE(Shows("Leave the stage now?"));
        EXPECT_TRUE(m_screen->IsPause());
    }
    EXPECT_THAT(m_pauses, ElementsAre(true));
    EXPECT_EQ(m_retires, 0);
}

// The rival's appeal scores for her and is danced on no stage, and leaves the player's hand free: a card of
// the player's is taken in the same second.
TEST_F(VersusScreenTest, TheRivalsAppealNeitherTakesTheStageNorHoldsTheHand) {
    for (const SceneType type : SCREENS) {
        SCOPED_TRACE(EnumName(type));
        Open(type, LivePlayerData::MAX_AP, LivePlayerData::MAX_AP);
        m_screen->StartLive();
        const auto total = [](const LiveScoreData& score) {
            return score.Vocal() + score.Dance() + score.Style();
        };
        const i32 before = total(*m_rival->ScoreData());
        ASSERT_TRUE(m_rival->RequestLiveAppeal(DeckCardType::HAND_01));
        StepFrames(3);
        EXPECT_GT(total(*m_rival->ScoreData()), before);
        EXPECT_TRUE(m_appeals.empty());
        EXPECT_FALSE(m_screen->IsAppeal());
        EXPECT_TRUE(Button(DeckCardType::HAND_01)->Click());
        StepFrames(3);
        EXPECT_EQ(m_appeals.size(), 1u);
    }
}

// A card is refused without the AP for it, and while an appeal of the player's plays on the stage; a refused
// card stays in the hand. Once the stage has danced, the next card is taken.
TEST_F(VersusScreenTest, ACardIsRefusedWithoutItsApOrWhileHerAppealPlays) {
    for (const SceneType type : SCREENS) {
        SCOPED_TRACE(EnumName(type));
        Open(type, 0);
        m_screen->StartLive();
        const Ptr<AppealCardData> first = CardIn(DeckCardType::HAND_01);
        EXPECT_FALSE(Button(DeckCardType::HAND_01)->Click());
        StepFrames(3);
        EXPECT_TRUE(m_appeals.empty());
        EXPECT_EQ(CardIn(DeckCardType::HAND_01), first);

        Open(type, LivePlayerData::MAX_AP);
        m_screen->StartLive();
        ASSERT_TRUE(Button(DeckCardType::HAND_01)->Click());
        StepFrames(3);
        ASSERT_EQ(m_appeals.size(), 1u);
        EXPECT_TRUE(m_screen->IsAppeal());
        const Ptr<AppealCardData> second = CardIn(DeckCardType::HAND_02);
        EXPECT_FALSE(Button(DeckCardType::HAND_02)->Click());
        StepFrames(3);
        EXPECT_EQ(m_appeals.size(), 1u);
        EXPECT_EQ(CardIn(DeckCardType::HAND_02), second);
        m_endings.back()();
        EXPECT_FALSE(m_screen->IsAppeal());
        StepSeconds(1);
        EXPECT_TRUE(Button(DeckCardType::HAND_02)->Click());
        StepSeconds(1);
        EXPECT_EQ(m_appeals.size(), 2u);
    }
}

// Two breaks decide the free battle: once the break's cut-in has played, the knock-out shows the extra live's
// text. Only a player who won may skip the rest; her skip asks first, and its no lets the live go on.
TEST_F(VersusScreenTest, TheKnockOutOffersTheSkipOnlyToTheWinner) {
    for (const bool isMineWin : {true, false}) {
        SCOPED_TRACE(isMineWin);
        Open(SceneType::FreeLiveBattleUIScene, 0);
        m_screen->StartLive();
        EXPECT_FALSE(IsActive("skipButtonUI"));
        for (const PARAM_TYPE type : {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE}) {
            m_mine->VoltageData()->SetVoltageRate(type, isMineWin ? 100 : 0);
            m_rival->VoltageData()->SetVoltageRate(type, isMineWin ? 0 : 100);
        }
        StepSeconds(10);
        EXPECT_TRUE(IsActive("extraLiveTextUI"));
        EXPECT_EQ(IsActive("skipButtonUI"), isMineWin);
        if (!isMineWin) continue;

        TapObject("skipButtonUI");
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("The rest of the live is decided by your unit's strength."));
        EXPECT_THAT(m_pauses, ElementsAre(true));
        Versus().CloseSkipDialog();
        StepSeconds(0.5f);
        EXPECT_THAT(m_pauses, ElementsAre(true, false));
        EXPECT_EQ(m_skips, 0);
        TapObject("skipButtonUI");
        StepSeconds(0.5f);
        TapObject("yesButtonUI");
        StepFrames();
        EXPECT_EQ(m_skips, 1);
    }
}

// A guided appeal: the card picked greys the whole hand at once, the appeal starts in the next frame, and its
// end is heard once, when the stage has danced it; a second pick before then counts for nothing. The next
// pick is the player's own again.
TEST_F(VersusScreenTest, AGuidedAppealLocksTheHandAndIsHeardOnceAtItsEnd) {
    Open(SceneType::TutorialLiveUIScene, LivePlayerData::MAX_AP);
    m_screen->StartLive();
    auto& screen = dynamic_cast<tutorial_live::TutorialLiveUIScene&>(*m_screen);
    int started = 0, completed = 0;
    screen.TryLiveAppeal([&] { ++started; }, [&] { ++completed; });
    ASSERT_TRUE(Button(DeckCardType::HAND_03)->Click());
    // A second pick in the same frame finds the hand taken.
    Button(DeckCardType::HAND_01)->Click();
    for (const DeckCardType slot :
         {DeckCardType::HAND_01, DeckCardType::HAND_02, DeckCardType::HAND_03, DeckCardType::HAND_04})
        EXPECT_TRUE(Button(slot)->IsGrayOut());
    EXPECT_EQ(started, 0);
    StepFrames(3);
    EXPECT_EQ(started, 1);
    ASSERT_EQ(m_appeals.size(), 1u);
    EXPECT_EQ(completed, 0);
    m_endings.back()();
    EXPECT_EQ(completed, 1);

    StepSeconds(1);
    ASSERT_TRUE(Button(DeckCardType::HAND_01)->Click());
    StepSeconds(1);
    ASSERT_EQ(m_appeals.size(), 2u);
    m_endings.back()();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace kelm
