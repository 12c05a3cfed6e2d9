#include "app/frame_test.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_rules/coop_live_match.h"
#include "live_rules/live_clock.h"
#include "live_rules/unit_info.h"
#include "master/live/live_appeal.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "multiplay/coop_live/coop_live_ui_scene.h"
#include "multiplay/coop_live/coop_live_utils.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/sprite.h"
#include "support/live_units.h"
#include "userdata/cards/card_data.h"

namespace kelm::coop_live {
namespace {

/// The co-op screen over a unit of five seats, mine at the centre, and the rival, as its live scene loads it,
/// counting the rates that it reports for each side.
class CoopLiveUISceneTest : public OfflineFrameTest {
protected:
    CoopLiveUISceneTest() {
        LiveConstIdExt::Load(LiveConstType::COOP);
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(1);
        LiveTimeManager::SetInstance(New<LiveTimeData>(music));
        const auto unit = [](List<u32> mainIds) {
            PtrList<CardData> main, under;
            for (const u32 id : mainIds) main.push_back(New<CardData>(id));
            for (const u32 id : {202u, 203u, 204u, 301u, 302u}) under.push_back(New<CardData>(id));
            return test::SetUpUnit(LiveDataCreator::CreateUnitData(main, under, nullptr, 500));
        };
        CoopLiveSetup setup{.Music = music,
                            .Setting = LiveSettingTable::First(),
                            .Unit = unit({101u, 102u, 103u, 104u, 201u}),
                            .Rival = {.Unit = unit({101u, 102u, 103u}), .UserName = "Rival", .IsCom = true}};
        setup.CreateSeats = [all = setup.Unit](const Ptr<RandomGenerator>& dice) {
            CoopLiveSetup::Seats seats;
            for (size_t i = 0; i < seats.size(); ++i) {
                const POSITION_TYPE position = CoopLiveMatch::POSITIONS[i];
                seats[i] = New<LivePlayerData>(all->CreateInfo(position, false), 10 + i, "Mio", position,
                                               i > 0, dice, false);
            }
            return seats;
        };
        m_match = New<CoopLiveMatch>(setup);
        CoopLiveUISceneData data(1, 1, POSITION_TYPE::CENTER, m_match->Unit(), m_match->Rival()->UnitInfo(),
                                 CoopLiveUtils::PlayerDataListToDictionary(m_match->Seats()),
                                 m_match->Rival(), m_match->UnitDamageList(), m_match->UnitScoreList(), true);
        data.m_match = m_match;
        CoopLiveUI::LoadAdditive(std::move(data), [] {});
        m_scene = AwaitScene("CoopLiveUIScene");
        m_screen = CoopLiveUIDoor::Instance();
        m_screen->OnAppeal([](POSITION_TYPE, u32, Action<>) {});
        CoopLiveUI::OnUpdateVoltageRate([this] { ++m_mine; });
        CoopLiveUI::OnUpdateRivalVoltageRate([this] { ++m_rival; });
    }
    ~CoopLiveUISceneTest() override {
        if (CoopLiveUI::IsValid()) SceneTypeExt::Unload(SceneType::CoopLiveUIScene);
        StepFrames(3);
        m_match->Dispose();
        LiveTimeManager::SetInstance(nullptr);
        LiveConstIdExt::Clear();
    }

    void StartLive() {
        m_screen->StartOpning({});
        StepSeconds(5);
        m_screen->StartLive();
        StepFrames();
    }

    /// The first appeal row of the table that is, or is not, a special appeal.
    static u32 AppealId(bool isSpecial) {
        const auto row = Find(LiveAppealTable::List(), [&](const Ptr<LiveAppealMst>& each) {
            return (each->AppealType() == APPEAL_TYPE::SPECIAL) == isSpecial;
        });
        EXPECT_TRUE(row);
        return row ? row->LiveAppealId() : 0;
    }

    /// A normal appeal that moves the bars.
    static LiveAppealDataP Move() {
        return NormalAppealResultData{PARAM_TYPE::VOCAL, 0, 900, 0, 0}.ToPayload();
    }

    Ptr<CoopLiveMatch> m_match;
    Ref<SceneObject> m_scene;
    Ref<LiveUISceneBase> m_screen;
    int m_mine = 0, m_rival = 0;
};

// Moves relayed in one frame report each side's rates once, and a frame without one reports none; after the
// song the bars still move and still report. Once the screen is gone, a move reports nothing.
TEST_F(CoopLiveUISceneTest, EachSideReportsItsRatesAtMostOnceAFrameAndNotOnceGone) {
    m_screen->StartOpning({});
    StepSeconds(5);
    m_screen->StartLive();
    StepFrames();

    const int mine = m_mine, rival = m_rival;
    CoopLiveUI::OnRecvRivalUseNormalAppeal(Move());
    CoopLiveUI::OnRecvRivalUseNormalAppeal(Move());
    StepFrames();
    EXPECT_EQ(m_mine, mine + 1);
    EXPECT_EQ(m_rival, rival + 1);
    StepFrames(2);
    EXPECT_EQ(m_mine, mine + 1) << "no move, no report";
    EXPECT_EQ(m_rival, rival + 1);

    LiveTimeManager::SetMusicTime(LiveTimeManager::MusicTime() + 10000);
    StepFrames();
    const int endedMine = m_mine, endedRival = m_rival;
    CoopLiveUI::OnRecvRivalUseNormalAppeal(Move());
    CoopLiveUI::OnRecvRivalUseNormalAppeal(Move());
    StepFrames();
    EXPECT_EQ(m_mine, endedMine + 1) << "the bars still move after the song";
    EXPECT_EQ(m_rival, endedRival + 1);

    SceneTypeExt::Unload(SceneType::CoopLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(CoopLiveUI::IsValid());
    const int goneMine = m_mine, goneRival = m_rival;
    m_match->RivalVoltage()->OnUpdate();
    m_match->UnitVoltage()->OnUpdate();
    StepFrames(2);
    EXPECT_EQ(m_mine, goneMine);
    EXPECT_EQ(m_rival, goneRival);
}

// My relayed appeal plays on the stage and holds my cards until the stage is done with it; another member's
// card appeal plays only on her line, and her special appeal plays on the stage and frees my cards.
TEST_F(CoopLiveUISceneTest, MyAppealHoldsMyCardsUntilTheStageEndsItAndAnothersSpecialFreesThem) {
    using enum POSITION_TYPE;
    StartLive();
    List<POSITION_TYPE> staged;
    Action<> stageDone;
    m_screen->OnAppeal([&](POSITION_TYPE position, u32, Action<> onEnded) {
        staged.push_back(position);
        stageDone = std::move(onEnded);
    });
    const LiveAppealDataP card{.live_appeal_id = AppealId(false), .vocal_score = 100};
    const LiveAppealDataP special{.live_appeal_id = AppealId(true), .vocal_score = 100};

    CoopLiveUI::OnRecvMyUseAppeal(CENTER, card);
    EXPECT_EQ(staged, List<POSITION_TYPE>{CENTER});
    EXPECT_TRUE(m_screen->IsAppeal());
    StepFrames(2);
    EXPECT_TRUE(m_screen->IsAppeal()) << "until the stage has played it";
    stageDone();
    EXPECT_FALSE(m_screen->IsAppeal());

    CoopLiveUI::OnRecvMyUseAppeal(LEFT_FRONT, card);
    EXPECT_EQ(staged.size(), 1u) << "another's card appeal is not staged";
    EXPECT_FALSE(m_screen->IsAppeal());

    CoopLiveUI::OnRecvMyUseAppeal(CENTER, card);
    EXPECT_TRUE(m_screen->IsAppeal());
    CoopLiveUI::OnRecvMyUseAppeal(RIGHT_SIDE, special);
    EXPECT_EQ(staged, (List<POSITION_TYPE>{CENTER, CENTER, RIGHT_SIDE}));
    EXPECT_FALSE(m_screen->IsAppeal()) << "another's special frees my cards";
}

// A relayed change of target moves the member's target, except to NONE or to the one she has; a position
// without a seat changes nobody.
TEST_F(CoopLiveUISceneTest, ARelayedTargetMovesTheMembersTargetUnlessNoneOrHerOwn) {
    using enum POSITION_TYPE;
    StartLive();
    const struct {
        POSITION_TYPE position;
        PARAM_TYPE target, then;
    } cases[] = {
        {CENTER, PARAM_TYPE::NONE, PARAM_TYPE::VOCAL},    {CENTER, PARAM_TYPE::VOCAL, PARAM_TYPE::VOCAL},
        {CENTER, PARAM_TYPE::DANCE, PARAM_TYPE::DANCE},   {LEFT_SIDE, PARAM_TYPE::STYLE, PARAM_TYPE::STYLE},
        {LEFT_SIDE, PARAM_TYPE::NONE, PARAM_TYPE::STYLE},
    };
    for (const auto& [position, target, then] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", int(position), int(target)));
        CoopLiveUI::OnRecvMyChangeTarget(position, target);
        EXPECT_EQ(m_match->Seat(position)->TargetType(), then);
    }
    // Every seat's target, and the rival's, stays as it was: a move for no position reaches nobody.
    const auto targets = [&] {
        List<PARAM_TYPE> all;
        for (const auto& seat : m_match->Seats()) all.push_back(seat->TargetType());
        all.push_back(m_match->Rival()->TargetType());
        return all;
    };
    const List<PARAM_TYPE> before = targets();
    for (const PARAM_TYPE target : {PARAM_TYPE::VOCAL, PARAM_TYPE::DANCE, PARAM_TYPE::STYLE}) {
        CoopLiveUI::OnRecvMyChangeTarget(POSITION_TYPE::NONE, target);
        EXPECT_EQ(targets(), before) << int(target);
    }
}

// A relayed special appeal spends the member's whole gauge and then adds what the move brought; a card
// appeal only adds it. The rival's appeal of a place where she has no main card is left out whole.
TEST_F(CoopLiveUISceneTest, ARelayedAppealSetsTheMembersSpAndTheRivalsWithoutACardIsLeftOut) {
    using enum POSITION_TYPE;
    StartLive();
    const struct {
        bool isSpecial;
        int spBefore, spAfter;
    } cases[] = {{true, LivePlayerData::MAX_SP, 5}, {false, 10, 15}};
    for (const auto& [isSpecial, spBefore, spAfter] : cases) {
        SCOPED_TRACE(isSpecial);
        const Ptr<LivePlayerData> her = m_match->Seat(LEFT_FRONT);
        her->SubSpValue(her->SpData().Value());
        her->AddSpValue(spBefore);
        CoopLiveUI::OnRecvMyUseAppeal(LEFT_FRONT, {.live_appeal_id = AppealId(isSpecial), .sp = 5});
        EXPECT_EQ(her->SpData().Value(), spAfter);
    }

    // The rival's unit has main cards at the centre and the two front places only.
    const Ptr<LivePlayerData> rival = m_match->Rival();
    ASSERT_FALSE(rival->UnitInfo()->GetMainCard(RIGHT_SIDE));
    List<POSITION_TYPE> staged;
    m_screen->OnAppeal([&](POSITION_TYPE position, u32, Action<>) { staged.push_back(position); });
    const i32 score = rival->ScoreData()->GetTotal();
    const int sp = rival->SpData().Value();
    CoopLiveUI::OnRecvRivalUseAppeal(RIGHT_SIDE,
                                     {.live_appeal_id = AppealId(true), .vocal_score = 900, .sp = 5});
    StepFrames();
    EXPECT_EQ(rival->ScoreData()->GetTotal(), score);
    EXPECT_EQ(rival->SpData().Value(), sp);
    EXPECT_TRUE(staged.empty());
}

// When the song's progress reaches its end, the screen itself closes my cards, before the live scene ends
// the live.
TEST_F(CoopLiveUISceneTest, TheEndOfTheSongClosesMyCards) {
    StartLive();
    EXPECT_FALSE(m_screen->IsAppeal());
    LiveTimeManager::SetMusicTime(LiveTimeManager::MusicTime() + 10000);
    StepFrames(2);
    EXPECT_TRUE(m_screen->IsAppeal());
}

// A producer's line has the ringed icon of her seat and shows her stamps; once she has left and the computer
// plays her seat, the next redraw gives it the plain icon, and her stamps show no more.
TEST_F(CoopLiveUISceneTest, ALeaversLineTurnsToThePlainIconAndTakesNoMoreStamps) {
    StartLive();
    // The first line is the left front's, whose producer has id 11.
    const Ref<SceneObject> line = m_scene->FindDeep("line0", true);
    ASSERT_TRUE(line);
    const auto icon = [&] {
        return line->FindDeep("positionIconUI", true)->GetComponent<Sprite>()->SpriteName();
    };
    const auto isStampShown = [&] { return line->FindDeep("baseUI", true)->IsActiveInHierarchy(); };
    const Ptr<LivePlayerData> her = m_match->Seat(POSITION_TYPE::LEFT_FRONT);
    her->SetOperatorType(LivePlayerOperatorType::USER);
    CoopLiveUI::OnRecvUnitMembetNotify(POSITION_TYPE::LEFT_FRONT);
    EXPECT_EQ(icon(), "multi_icon_positionsort_spade");
    CoopLiveUI::PlayStamp(11, 1);
    StepFrames();
    EXPECT_TRUE(isStampShown());
    StepSeconds(5);
    ASSERT_FALSE(isStampShown());

    ASSERT_TRUE(m_match->Leave(11));
    CoopLiveUI::OnRecvUnitMembetNotify(POSITION_TYPE::LEFT_FRONT);
    EXPECT_EQ(icon(), "icon_positionsort_spade");
    CoopLiveUI::PlayStamp(11, 1);
    StepFrames();
    EXPECT_FALSE(isStampShown());
}

// The member panel starts closed; its button slides it open over a second, and a tap while it slides does
// nothing, so it ends open with the arrow that closes it, and a tap then closes it.
TEST_F(CoopLiveUISceneTest, TheMemberPanelSlidesOnceATapAndTakesNoTapWhileItMoves) {
    StartLive();
    // The target selector has an arrow of its own name.
    const Ref<Sprite> arrow = m_scene->FindDeep("openCloaseButtonUI", true)
                                  ->FindDeep("arrowSpriteUI", true)
                                  ->GetComponent<Sprite>();
    const Ref<SceneObject> list = m_scene->FindDeep("otherPlayerInfoUIListUI", true);
    ASSERT_TRUE(arrow && list);
    EXPECT_EQ(arrow->SpriteName(), "buttonicon_arrow_right");
    EXPECT_FLOAT_EQ(list->LocalPosition().x, -140);

    TapObject("openCloaseButtonUI");
    TapObject("openCloaseButtonUI");
    StepSeconds(1.2f);
    EXPECT_EQ(arrow->SpriteName(), "buttonicon_arrow_left");
    EXPECT_FLOAT_EQ(list->LocalPosition().x, 232) << "a second tap while it slides would have closed it";
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(list->LocalPosition().x, 232);

    TapObject("openCloaseButtonUI");
    StepSeconds(1.2f);
    EXPECT_EQ(arrow->SpriteName(), "buttonicon_arrow_right");
    EXPECT_FLOAT_EQ(list->LocalPosition().x, -140);
}

// Automatic play switched on shows the button that switches it off, and back.
TEST_F(CoopLiveUISceneTest, TheAutoButtonShowsWhatATapWouldDo) {
    StartLive();
    const Ref<Sprite> button = m_scene->FindDeep("autoButtonUI", true)->GetComponent<Sprite>();
    ASSERT_TRUE(button);
    for (const auto& [isAuto, sprite] : {std::pair{true, "button_auto_off"}, {false, "button_auto"}}) {
        m_match->Mine()->SetEnableAutoPlay(isAuto);
        EXPECT_EQ(button->SpriteName(), sprite) << isAuto;
    }
}

} // namespace
} // namespace kelm::coop_live
