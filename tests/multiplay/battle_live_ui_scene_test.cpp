#include "app/frame_test.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/stamps.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "live_rules/unit_info.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "multiplay/battle_live/battle_live_ui_scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "support/live_units.h"
#include "userdata/cards/card_data.h"

namespace kelm::battle_live {
namespace {

/// The battle's screen over two producers' sides, Aki's (11) and Mio's (22), as its live scene loads it, with
/// the hooks that the scene gives it.
class BattleLiveUISceneTest : public OfflineFrameTest {
protected:
    BattleLiveUISceneTest() {
        LiveConstIdExt::Load(LiveConstType::BATTLE);
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(1);
        LiveTimeManager::SetInstance(New<LiveTimeData>(music));
        const auto side = [](u64 userId, string name) {
            PtrList<CardData> main, under;
            for (const u32 id : {101u, 102u, 103u, 104u, 201u}) main.push_back(New<CardData>(id));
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
        m_screen = LiveUISceneBase::Instance();
        m_screen->OnAppeal([](POSITION_TYPE, u32, Action<>) {});
        BattleLiveUI::OnUpdateVoltageRate([this] { ++m_reports; });
    }
    ~BattleLiveUISceneTest() override {
        if (BattleLiveUI::IsValid()) SceneTypeExt::Unload(SceneType::BattleLiveUIScene);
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
    BattleLiveUI::PlayStamp(33, 1);
    StepFrames();
    EXPECT_TRUE(Balloons().empty());
    BattleLiveUI::PlayStamp(22, 1);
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
    BattleLiveUI::OnRecvRivalUseNormalAppeal(RivalMove());
    BattleLiveUI::OnRecvRivalUseNormalAppeal(RivalMove());
    StepFrames();
    EXPECT_EQ(m_reports, before + 1);

    LiveTimeManager::SetMusicTime(LiveTimeManager::MusicTime() + 10000);
    StepFrames();
    EXPECT_TRUE(IsHandGrey());
    EXPECT_TRUE(m_screen->IsAppeal()) << "no card can be asked for";
    const int ended = m_reports;
    BattleLiveUI::OnRecvRivalUseNormalAppeal(RivalMove());
    BattleLiveUI::OnRecvRivalUseNormalAppeal(RivalMove());
    StepFrames();
    EXPECT_EQ(m_reports, ended + 1) << "the bars still move after the song";

    SceneTypeExt::Unload(SceneType::BattleLiveUIScene);
    StepFrames(3);
    EXPECT_FALSE(BattleLiveUI::IsValid());
    EXPECT_FALSE(BattleLiveUI::SceneData());
}

} // namespace
} // namespace kelm::battle_live
