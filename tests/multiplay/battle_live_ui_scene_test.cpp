#include "app/frame_test.h"
#include "core/enums/ability_type.h"
#include "core/json.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "live_rules/unit_info.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "model3d/background/three_d_background_scene.h"
#include "multiplay/battle_live/battle_live_ui_scene.h"
#include "multiplay/battle_live/battle_live_utils.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/sprite.h"
#include "support/live_units.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"

namespace kelm::battle_live {
namespace {

/// The battle's screen over two producers' sides, Aki's (11) and Mio's (22), as its live scene loads it, with
/// the hooks that the scene gives it.
class BattleLiveUISceneTest : public OfflineFrameTest {
protected:
    /// Without `isRivalCentred`, Mio's room has left her without a main card at the centre.
    explicit BattleLiveUISceneTest(bool isRivalCentred = true) {
        LiveConstIdExt::Load(LiveConstType::BATTLE);
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(1);
        LiveTimeManager::SetInstance(New<LiveTimeData>(music));
        const auto side = [isRivalCentred](u64 userId, string name) {
            PtrList<CardData> main, under;
            for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
            if (!isRivalCentred && userId == 22) main.front() = nullptr;
            for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
            return LiveSideSetup{
                .Unit = test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 0)),
                .UserId = userId,
                .UserName = std::move(name)};
        };
        const LiveSetup setup{.Music = music,
                              .Setting = LiveSettingTable::First(),
                              .IsInitialVoltageForced = false,
                              .Mine = side(11, "Aki"),
                              .Rival = side(22, "Mio")};
        const LiveMatch::Sides sides = LiveMatch::CreateSides(setup);
        m_mine = sides.Mine;
        m_rival = sides.Rival;
        BattleLiveUIDoor::LoadAdditive({1, 1, setup.Mine.Unit, setup.Rival.Unit, m_mine, m_rival, true},
                                       [] {});
        m_scene = AwaitScene("BattleLiveUIScene");
        m_screen = BattleLiveUIDoor::Instance();
        m_screen->OnAppeal([this](POSITION_TYPE position, u32 appealId, Action<> done) {
            m_stage.push_back({position, appealId, std::move(done)});
        });
        BattleLiveUIScene::OnUpdateVoltageRate([this] { ++m_reports; });
    }
    ~BattleLiveUISceneTest() override {
        if (BattleLiveUIScene::IsValid()) SceneTypeExt::Unload(SceneType::BattleLiveUIScene);
        StepFrames(3);
        for (const Ptr<LivePlayerData>& side : {m_mine, m_rival}) {
            side->VoltageData()->Dispose();
            side->Dispose();
        }
        LiveTimeManager::SetInstance(nullptr);
        LiveConstIdExt::Clear();
    }

    /// The holders of the stamp balloons that show.
    List<string> Balloons() const {
        List<string> shown;
        for (const Ref<StampMessageUI>& balloon : m_scene->GetComponentsInChildren<StampMessageUI>(true))
            if (balloon->GetSceneObject()->FindDeep("baseUI", true)->IsActiveInHierarchy())
                shown.push_back(balloon->GetSceneObject()->ParentObject()->Name());
        return shown;
    }
    bool IsHandGrey() const {
        const auto cards = m_scene->GetComponentsInChildren<AppealInfoUI>(true);
        return !cards.empty() && std::ranges::all_of(cards, &AppealInfoUI::IsGrayOut);
    }
    /// A normal appeal of the rival's that moves the bars.
    static LiveAppealDataP RivalMove() {
        return NormalAppealResultData{PARAM_TYPE::VOCAL, 0, 900, 0, 0}.ToPayload();
    }
    /// A move of the appeal, with 300 vocal points and `sp`.
    static LiveAppealDataP Move(u32 appealId, u32 sp = 0) {
        LiveAppealDataP move = NormalAppealResultData{PARAM_TYPE::VOCAL, i32(sp), 300, 0, 0}.ToPayload();
        move.live_appeal_id = appealId;
        return move;
    }
    /// A main card of the side's that has a special appeal.
    static Ptr<LiveCardData> SpCard(const LivePlayerData& side) {
        for (const Ptr<LiveCardData>& card : side.UnitInfo()->MainCardDataList())
            if (card->HasSpAppeal()) return card;
        return nullptr;
    }
    static u32 CentreAppealOf(const LivePlayerData& side) {
        return side.UnitInfo()->GetMainCard(POSITION_TYPE::CENTER)->CardData()->LiveAppealId();
    }

    void StartSong() {
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
        StepFrames();
    }
    /// Whether the hand would take a tap on one of its cards now, with AP enough for any.
    bool CanAskForACard() const {
        m_mine->AddApGaugeValue(99);
        const Ref<AppealButtonUIList> hand =
            m_scene->GetComponentsInChildren<AppealButtonUIList>(true).front();
        return hand->CanRequest &&
               std::ranges::any_of(hand->ButtonList(), [&](const Ref<AppealButtonUI>& card) {
                   return card->AppealData() && hand->CanRequest(card->AppealData());
               });
    }
    const StunSystem& Stun() const { return dynamic_cast<VersusUISceneBase&>(*m_screen).Match()->Stun; }
    AppealHistoryManager& History() const {
        return dynamic_cast<VersusUISceneBase&>(*m_screen).Match()->History;
    }
    /// Releases the button of that name, as a tap does.
    void Release(string_view name) const {
        m_scene->FindDeep(name, true)->GetComponent<UIButtonEvent>()->mReleased();
        StepFrames();
    }
    string AutoSprite() const {
        return m_scene->FindDeep("autoButtonUI", true)->GetComponentInChildren<Sprite>(true)->SpriteName();
    }

    /// The appeals that the screen asked the stage to play, and the completion of each.
    struct StageAppeal {
        POSITION_TYPE position;
        u32 appealId;
        Action<> done;
    };
    List<StageAppeal> m_stage;
    Ptr<LivePlayerData> m_mine, m_rival;
    Ref<SceneObject> m_scene;
    Ref<LiveUISceneBase> m_screen;
    int m_reports = 0;
};

// Both producers' names show and the call verdicts stay hidden. A stamp shows on the balloon of the producer
// whom it names; one for neither shows on none.
TEST_F(BattleLiveUISceneTest, NamesAndStampsGoByProducerAndTheCallVerdictsStayHidden) {
    m_screen->StartOpning({});
    StepSeconds(5);
    EXPECT_TRUE(Shows("Aki"));
    EXPECT_TRUE(Shows("Mio"));
    EXPECT_FALSE(m_scene->FindDeep("callTimingUI", true)->IsActiveSelf());
    BattleLiveUIScene::PlayStamp(33, 1);
    StepFrames();
    EXPECT_TRUE(Balloons().empty());
    BattleLiveUIScene::PlayStamp(22, 1);
    StepFrames();
    EXPECT_EQ(Balloons(), List<string>{"rivalPlayerInfoUI"});
}

// The hand is grey until the song starts and again once it is over, when no card can be asked for. Two moves
// relayed in one frame report the player's rates once, also after the song. Gone, the screen lets go of its
// data.
TEST_F(BattleLiveUISceneTest, TheSongsEndShutsTheHandLateMovesStillReportAndGoneItLetsGo) {
    EXPECT_TRUE(IsHandGrey());
    m_screen->StartOpning({});
    StepSeconds(5);
    m_screen->StartLive();
    StepFrames();
    EXPECT_FALSE(IsHandGrey());

    const int before = m_reports;
    BattleLiveUIScene::OnRecvRivalUseNormalAppeal(RivalMove());
    BattleLiveUIScene::OnRecvRivalUseNormalAppeal(RivalMove());
    StepFrames();
    EXPECT_EQ(m_reports, before + 1);

    LiveTimeManager::SetMusicTime(LiveTimeManager::MusicTime() + 10000);
    StepFrames();
    EXPECT_TRUE(IsHandGrey());
    EXPECT_FALSE(CanAskForACard()) << "no card can be asked for";
    const int ended = m_reports;
    BattleLiveUIScene::OnRecvRivalUseNormalAppeal(RivalMove());
    BattleLiveUIScene::OnRecvRivalUseNormalAppeal(RivalMove());
    StepFrames();
    EXPECT_EQ(m_reports, ended + 1) << "the bars still move after the song";

    SceneTypeExt::Unload(SceneType::BattleLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(BattleLiveUIScene::IsValid());
    EXPECT_FALSE(BattleLiveUIScene::SceneData());
}

// A card appeal of the player's that the room relays plays on the stage, and no card can be asked for until
// the stage has played it. One whose position holds no main card, or whose appeal has no row, is left out: no
// stage, no lock, nothing counted. Her special appeal on a full gauge leaves her the move's SP.
TEST_F(BattleLiveUISceneTest, ARelayedAppealOfThePlayersHoldsHerHandUntilTheStageHasPlayedIt) {
    StartSong();
    ASSERT_TRUE(CanAskForACard());
    const u32 appealId = CentreAppealOf(*m_mine);
    for (const auto& [why, position, id] : {std::tuple{"no row", POSITION_TYPE::CENTER, 999999u},
                                            {"no card there", POSITION_TYPE::NONE, appealId}}) {
        SCOPED_TRACE(why);
        const Scores scores = m_mine->ScoreData()->Values();
        const i32 sp = m_mine->SpData().Value();
        BattleLiveUIScene::OnRecvMyUseAppeal(position, Move(id, 5));
        StepFrames();
        EXPECT_TRUE(m_stage.empty());
        EXPECT_FALSE(m_screen->IsAppeal());
        EXPECT_TRUE(CanAskForACard());
        EXPECT_EQ(m_mine->ScoreData()->Values(), scores);
        EXPECT_EQ(m_mine->SpData().Value(), sp);
        EXPECT_EQ(Stun().MyData().Values(), (PerParam<i32>{}));
    }

    BattleLiveUIScene::OnRecvMyUseAppeal(POSITION_TYPE::CENTER, Move(appealId));
    StepFrames();
    ASSERT_EQ(m_stage.size(), 1u);
    EXPECT_EQ(m_stage[0].position, POSITION_TYPE::CENTER);
    EXPECT_EQ(m_stage[0].appealId, appealId);
    EXPECT_FALSE(CanAskForACard());
    m_stage[0].done();
    StepFrames();
    EXPECT_TRUE(CanAskForACard());

    const struct {
        const char* who;
        Ptr<LivePlayerData> side;
        void (*relay)(POSITION_TYPE, const LiveAppealDataP&);
    } cases[] = {{"the player", m_mine, &BattleLiveUIScene::OnRecvMyUseAppeal},
                 {"the rival", m_rival, &BattleLiveUIScene::OnRecvRivalUseAppeal}};
    for (const auto& [who, side, relay] : cases) {
        SCOPED_TRACE(who);
        const Ptr<LiveCardData> card = SpCard(*side);
        ASSERT_TRUE(card);
        side->AddSpValue(side->SpData().Max());
        relay(card->PositionType(), Move(card->CardData()->SpecialAppealId(), 7));
        EXPECT_EQ(side->SpData().Value(), 7) << "the gauge is emptied, then the move's SP added";
    }
}

// The player's relayed card appeal lands on the target that its ability names, whatever her own, and moves
// the stun there by the move's amount, not by her appeal row's.
TEST_F(BattleLiveUISceneTest, ThePlayersRelayedAppealStunsByTheMoveOnTheTargetOfItsAbility) {
    StartSong();
    BattleLiveUIScene::OnRecvMyChangeTarget(PARAM_TYPE::DANCE);
    Ptr<LiveCardData> card;
    Ptr<LiveAppealMst> row;
    for (const Ptr<LiveCardData>& each : m_mine->UnitInfo()->MainCardDataList()) {
        const Ptr<LiveAppealMst> appeal =
            LiveAppealTable::FindAtLiveAppealId(each->CardData()->LiveAppealId());
        if (appeal && ToParamType(appeal->EffectiveAbility(), PARAM_TYPE::DANCE) != PARAM_TYPE::DANCE) {
            card = each;
            row = appeal;
        }
    }
    ASSERT_TRUE(row) << "a main card whose appeal names its own target";
    ASSERT_NE(row->StunVal(), 40u);
    const PARAM_TYPE target = ToParamType(row->EffectiveAbility(), PARAM_TYPE::DANCE);
    LiveAppealDataP move = Move(row->LiveAppealId());
    move.stun = 40;
    BattleLiveUIScene::OnRecvMyUseAppeal(card->PositionType(), move);
    PerParam<i32> mine{}, rival{};
    mine[target] = -40;
    rival[target] = 40;
    EXPECT_EQ(Stun().MyData().Values(), mine);
    EXPECT_EQ(Stun().RivalData().Values(), rival);
}

// The rival's special appeal plays on the stage at no idol of the player's and frees the player's hand at
// once, even while an appeal of the player's plays; the rival's other card appeals play on no stage.
TEST_F(BattleLiveUISceneTest, OnlyTheRivalsSpecialAppealPlaysOnTheStageAndItFreesTheHand) {
    StartSong();
    BattleLiveUIScene::OnRecvMyUseAppeal(POSITION_TYPE::CENTER, Move(CentreAppealOf(*m_mine)));
    StepFrames();
    ASSERT_TRUE(m_screen->IsAppeal());

    const Ptr<LiveCardData> card = SpCard(*m_rival);
    ASSERT_TRUE(card);
    const Ptr<LiveAppealMst> row = LiveAppealTable::FindAtLiveAppealId(card->CardData()->LiveAppealId());
    ASSERT_TRUE(row);
    BattleLiveUIScene::OnRecvRivalUseAppeal(card->PositionType(), Move(row->LiveAppealId()));
    StepFrames();
    EXPECT_EQ(m_stage.size(), 1u);
    EXPECT_TRUE(m_screen->IsAppeal());
    PerParam<i32> stun{};
    stun[ToParamType(row->EffectiveAbility(), m_rival->TargetType())] = -i32(row->StunVal());
    EXPECT_EQ(Stun().RivalData().Values(), stun) << "her stun is her appeal row's, not the move's 0";

    const u32 special = card->CardData()->SpecialAppealId();
    BattleLiveUIScene::OnRecvRivalUseAppeal(card->PositionType(), Move(special));
    EXPECT_FALSE(m_screen->IsAppeal());
    ASSERT_EQ(m_stage.size(), 2u);
    EXPECT_EQ(m_stage[1].position, POSITION_TYPE::NONE);
    EXPECT_EQ(m_stage[1].appealId, special);
    EXPECT_FALSE(bool(m_stage[1].done)) << "the screen waits for no end of the rival's appeal";
}

// A normal appeal that the room relays, of either side, counts as one on that side's target whatever appeal
// id it carries: its SP, its points and no stun of a card.
TEST_F(BattleLiveUISceneTest, ARelayedNormalAppealCountsAsOneWhateverAppealIdItCarries) {
    StartSong();
    const struct {
        const char* who;
        Ptr<LivePlayerData> side;
        void (*relay)(const LiveAppealDataP&);
        bool isMine;
    } cases[] = {{"the player", m_mine, &BattleLiveUIScene::OnRecvMyUseNormalAppeal, true},
                 {"the rival", m_rival, &BattleLiveUIScene::OnRecvRivalUseNormalAppeal, false}};
    for (const auto& [who, side, relay, isMine] : cases) {
        SCOPED_TRACE(who);
        const i32 sp = side->SpData().Value();
        const i32 vocal = side->ScoreData()->Values().Vocal;
        relay(Move(CentreAppealOf(*side), 3));
        StepFrames();
        EXPECT_EQ(side->SpData().Value(), sp + 3);
        EXPECT_EQ(side->ScoreData()->Values().Vocal, vocal + 3000) << "300 points count tenfold";
        EXPECT_EQ((isMine ? Stun().MyData() : Stun().RivalData()).Values(), (PerParam<i32>{}));
    }
}

// A target that the room relays is that side's at once, with its timer restarted once, and is not told to the
// room again; the same target again, or NONE, changes nothing.
TEST_F(BattleLiveUISceneTest, ARelayedTargetIsTakenOnceAndNotSentAgain) {
    StartSong();
    const struct {
        const char* who;
        Ptr<LivePlayerData> side;
        void (*relay)(PARAM_TYPE);
    } cases[] = {{"the player", m_mine, &BattleLiveUIScene::OnRecvMyChangeTarget},
                 {"the rival", m_rival, &BattleLiveUIScene::OnRecvRivalChangeTarget}};
    for (const auto& [who, side, relay] : cases) {
        SCOPED_TRACE(who);
        int sent = 0, restarts = 0;
        side->OnSelectTarget = [&sent](PARAM_TYPE) { ++sent; };
        const Action<> restart = side->OnChangedForTargetType;
        side->OnChangedForTargetType = [&restarts, restart] {
            ++restarts;
            restart();
        };
        for (const PARAM_TYPE target : {PARAM_TYPE::DANCE, PARAM_TYPE::DANCE, PARAM_TYPE::NONE}) {
            relay(target);
            StepFrames();
        }
        EXPECT_EQ(side->TargetType(), PARAM_TYPE::DANCE);
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(sent, 0);
        side->OnChangedForTargetType = restart;
    }
}

// Two breaks decide the battle: once the break's cut-in has played, the knock-out shows the extra live's
// text, and the moves that the room relays still count.
TEST_F(BattleLiveUISceneTest, TheKnockOutShowsTheExtraLiveAndRelayedMovesStillCount) {
    StartSong();
    const auto isExtraLiveShown = [this] {
        return m_scene->FindDeep("extraLiveTextUI", true)->IsActiveSelf();
    };
    EXPECT_FALSE(isExtraLiveShown());
    for (const PARAM_TYPE type : {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE}) {
        m_mine->VoltageData()->SetVoltageRate(type, 0);
        m_rival->VoltageData()->SetVoltageRate(type, 100);
    }
    StepSeconds(10);
    EXPECT_TRUE(isExtraLiveShown());
    const i32 vocal = m_rival->ScoreData()->Values().Vocal;
    BattleLiveUIScene::OnRecvRivalUseNormalAppeal(RivalMove());
    StepFrames();
    EXPECT_GT(m_rival->ScoreData()->Values().Vocal, vocal);
}

// Only MANUAL shows the target selector; both switch automatic play off. The auto button's sprite
// follows every switch of automatic play: the live scene's own, then each tap on the button.
TEST_F(BattleLiveUISceneTest, TheControlTypeSetsTheSelectorAndTheAutoButtonFollowsAutomaticPlay) {
    StartSong();
    const Ref<SceneObject> selector = m_scene->FindDeep("targetAppealUI", true);
    for (const auto& [type, isShown] :
         {std::pair{LiveControlType::MANUAL, true}, {LiveControlType::SEMI_AUTO, false}}) {
        SCOPED_TRACE(int(type));
        m_mine->SetEnableAutoPlay(true);
        BattleLiveUIScene::SetLiveControlType(type);
        EXPECT_EQ(selector->IsActiveSelf(), isShown);
        EXPECT_FALSE(m_mine->IsEnableAutoPlay());
        EXPECT_EQ(AutoSprite(), "button_auto");
    }
    m_mine->SetEnableAutoPlay(true);
    EXPECT_EQ(AutoSprite(), "button_auto_off");
    Release("autoButtonUI");
    EXPECT_FALSE(m_mine->IsEnableAutoPlay());
    EXPECT_EQ(AutoSprite(), "button_auto");
    Release("autoButtonUI");
    EXPECT_EQ(AutoSprite(), "button_auto_off");
}

// A stamp picked in the picker goes to the live scene first, then shows on the player's own balloon; the
// picker closed without a pick sends and shows nothing.
TEST_F(BattleLiveUISceneTest, APickedStampIsSentThenShownOnThePlayersBalloon) {
    StartSong();
    List<string> heard;
    BattleLiveUIScene::OnReleasedStampButtonUI([&](const Ptr<StampMst>& stamp) {
        heard.push_back("sent " + std::to_string(stamp->StampId()) + (Balloons().empty() ? " first" : ""));
    });
    Release("showStampDialogButtonUI");
    Release("closeButtonUI");
    StepSeconds(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Balloons().empty());

    Release("showStampDialogButtonUI");
    const auto items = m_scene->FindDeep("stampSelectUI", true)->GetComponentsInChildren<StampItemUI>(true);
    ASSERT_GE(items.size(), 3u);
    items[2]->GetSceneObject()->GetComponentInChildren<UIButtonEvent>(true)->mReleased();
    StepSeconds(1);
    EXPECT_EQ(heard, List<string>{"sent " + std::to_string(StampTable::List()[2]->StampId()) + " first"});
    EXPECT_EQ(Balloons(), List<string>{"myPlayerInfoUI"});
}

// A frame without a move reports no rates.
TEST_F(BattleLiveUISceneTest, AFrameWithoutAMoveReportsNoRates) {
    StartSong();
    StepFrames(3);
    const int before = m_reports;
    StepFrames(10);
    EXPECT_EQ(m_reports, before);
}

// A normal appeal relayed with no points still adds its SP and starts that side's timer again from full.
TEST_F(BattleLiveUISceneTest, ARelayedNormalAppealWithoutPointsAddsItsSpAndRestartsTheTimer) {
    StartSong();
    const struct {
        const char* who;
        Ptr<LivePlayerData> side;
        void (*relay)(const LiveAppealDataP&);
    } cases[] = {{"the player", m_mine, &BattleLiveUIScene::OnRecvMyUseNormalAppeal},
                 {"the rival", m_rival, &BattleLiveUIScene::OnRecvRivalUseNormalAppeal}};
    for (const auto& [who, side, relay] : cases) {
        SCOPED_TRACE(who);
        StepSeconds(0.5f);
        const float full = side->NormalAppealExecuteRemainingTime() + 0.5f;
        const i32 sp = side->SpData().Value();
        const Scores scores = side->ScoreData()->Values();
        relay(NormalAppealResultData{PARAM_TYPE::VOCAL, 2, 0, 0, 0}.ToPayload());
        EXPECT_EQ(side->SpData().Value(), sp + 2);
        EXPECT_EQ(side->ScoreData()->Values(), scores);
        EXPECT_GT(side->NormalAppealExecuteRemainingTime(), full - 0.1f) << "the timer starts again";
    }
}

// The player's normal-appeal timer running out only asks her rules for one, which goes to the room: nothing
// counts and the timer waits until the room relays it. The rival's only starts again: her own client sends
// hers.
TEST_F(BattleLiveUISceneTest, ATimerThatRunsOutSendsTheNormalAppealOnlyForThePlayer) {
    List<NormalAppealResultData> sent;
    m_mine->UseNormalAppeal = [&](const NormalAppealResultData& result) { sent.push_back(result); };
    m_rival->UseNormalAppeal = [&](const NormalAppealResultData& result) { sent.push_back(result); };
    StartSong();
    const i32 myScore = m_mine->ScoreData()->Values().Total(),
              rivalScore = m_rival->ScoreData()->Values().Total();
    for (int frame = 0; frame < 600 && sent.empty(); ++frame) StepFrames();
    ASSERT_EQ(sent.size(), 1u);
    StepSeconds(5);
    EXPECT_EQ(sent.size(), 1u) << "the player's timer waits for the relay; the rival's sends nothing";
    EXPECT_EQ(m_mine->ScoreData()->Values().Total(), myScore);
    EXPECT_EQ(m_rival->ScoreData()->Values().Total(), rivalScore);
    EXPECT_EQ(m_mine->NormalAppealExecuteRemainingTime(), 0.f);
    EXPECT_GT(m_rival->NormalAppealExecuteRemainingTime(), 0.f) << "the rival's timer keeps its beat";
    BattleLiveUIScene::OnRecvMyUseNormalAppeal(BattleLiveUtils::ToNormalAppealSendData(sent[0]));
    EXPECT_GT(m_mine->NormalAppealExecuteRemainingTime(), 0.f);
}

// A relayed card appeal's counter and appeal-time flags count only for the value 1: any other byte is none.
// Only a counter shows its mark on the cut-in and adds to the player's run of counters, which the rival's
// appeal before it opened.
TEST_F(BattleLiveUISceneTest, OnlyAFlagOfOneShowsItsMarkOnTheCutInAndCountsACounter) {
    StartSong();
    const Ref<SceneObject> cutIn = m_scene->FindDeep("myAppealCutInUI", true);
    const struct {
        const char* mark;
        u8 LiveAppealDataP::*flag;
        u8 value;
        int counters;
    } cases[] = {{"counterUI", &LiveAppealDataP::counter_flag, 1, 1},
                 {"counterUI", &LiveAppealDataP::counter_flag, 2, 0},
                 {"effectUpUI", &LiveAppealDataP::is_appeal_timing, 1, 0},
                 {"effectUpUI", &LiveAppealDataP::is_appeal_timing, 2, 0}};
    for (const auto& [mark, flag, value, counters] : cases) {
        SCOPED_TRACE(std::string(mark) + " " + std::to_string(value));
        BattleLiveUIScene::OnRecvRivalUseAppeal(POSITION_TYPE::CENTER, Move(CentreAppealOf(*m_rival)));
        StepFrames();
        LiveAppealDataP move = Move(CentreAppealOf(*m_mine));
        move.*flag = value;
        BattleLiveUIScene::OnRecvMyUseAppeal(POSITION_TYPE::CENTER, move);
        StepSeconds(0.5f);
        EXPECT_EQ(cutIn->FindDeep(mark, true)->IsActiveSelf(), value == 1);
        EXPECT_EQ(History().MyContinuousCounterCount.Value(), counters);
        for (StageAppeal& appeal : std::exchange(m_stage, {})) appeal.done();
        StepSeconds(3);
    }
}

// The break's cut-in plays, and the knock-out after it, though the rival's room left her without a main
// card at the centre: her picture shows no idol.
class BattleLiveUISceneWithoutRivalCentreTest : public BattleLiveUISceneTest {
protected:
    BattleLiveUISceneWithoutRivalCentreTest() : BattleLiveUISceneTest(false) {}
};
TEST_F(BattleLiveUISceneWithoutRivalCentreTest, TheBreakCutInPlaysForARivalWithoutACentreCard) {
    ASSERT_FALSE(m_rival->MainCardData());
    StartSong();
    for (const PARAM_TYPE type : {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE}) {
        m_mine->VoltageData()->SetVoltageRate(type, 100);
        m_rival->VoltageData()->SetVoltageRate(type, 0);
    }
    StepSeconds(10);
    EXPECT_TRUE(m_scene->FindDeep("extraLiveTextUI", true)->IsActiveSelf());
}

// A second screen made while one stands goes at once, having done nothing, not even hide the menus'
// background, and the first stays the instance and goes on. As the first goes, the background that it hid
// comes back.
TEST_F(BattleLiveUISceneTest, ASecondScreenGoesAndTheFirstBringsBackTheBackgroundAsItGoes) {
    Scenes::Load("ThreeDBackgroundScene", SceneLoadMode::Additive);
    const Ref<SceneObject> background = AwaitScene("ThreeDBackgroundScene");
    ASSERT_TRUE(background);
    Instantiate(m_scene);
    StepFrames(3);
    EXPECT_EQ(Scenes::FindComponents<BattleLiveUIScene>(true).size(), 1u);
    EXPECT_EQ(BattleLiveUIDoor::Instance(), m_screen);
    EXPECT_TRUE(background->IsActiveSelf());
    StartSong();
    BattleLiveUIScene::PlayStamp(22, 1);
    StepFrames();
    EXPECT_EQ(Balloons(), List<string>{"rivalPlayerInfoUI"});

    ThreeDBackgroundScene::SetRootActive(false);
    SceneTypeExt::Unload(SceneType::BattleLiveUIScene);
    StepFrames(3);
    EXPECT_TRUE(background->IsActiveSelf());
    ThreeDBackgroundScene::Clear();
}

// A card appeal goes to the room with its appeal id, its points, its stun, its SP and its flags.
TEST_F(BattleLiveUISceneTest, ACardAppealGoesWithItsIdStunSpAndFlags) {
    const Ptr<LiveCardData> card = m_mine->UnitInfo()->GetMainCard(POSITION_TYPE::CENTER);
    const u32 appealId = CentreAppealOf(*m_mine);
    const AppealResultData result{AppealRequestData{AppealCardData::CreateCard(card, POSITION_TYPE::CENTER,
                                                                               appealId, false, false, false),
                                                    PARAM_TYPE::DANCE,
                                                    {},
                                                    {},
                                                    CounterInfo{true},
                                                    true,
                                                    false,
                                                    {},
                                                    0.f,
                                                    {}},
                                  PARAM_TYPE::DANCE,
                                  0,
                                  10,
                                  20,
                                  30,
                                  4,
                                  40};
    EXPECT_EQ(JsonManager::ToJson(BattleLiveUtils::ToLiveAppealSendData(result)),
              R"({"lai":)" + std::to_string(appealId) +
                  R"(,"vs":10,"ds":20,"ss":30,"st":40,"sp":4,"cf":1,"iat":1})");
}

// A normal appeal goes to the room with appeal id 0, its points and its SP, and no stun, counter or window.
TEST(BattleLiveSendData, ANormalAppealGoesWithIdZeroItsPointsAndItsSpAlone) {
    EXPECT_EQ(JsonManager::ToJson(BattleLiveUtils::ToNormalAppealSendData(
                  NormalAppealResultData{PARAM_TYPE::DANCE, 4, 10, 20, 30})),
              R"({"lai":0,"vs":10,"ds":20,"ss":30,"st":0,"sp":4,"cf":0,"iat":0})");
}

} // namespace
} // namespace kelm::battle_live
