#include "app/frame_test.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_rules/coop_live_match.h"
#include "live_rules/live_clock.h"
#include "live_rules/unit_info.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/live/music.h"
#include "multiplay/coop_live/coop_live_ui_scene.h"
#include "multiplay/coop_live/coop_live_utils.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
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
        m_screen = LiveUISceneBase::Instance();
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

} // namespace
} // namespace kelm::coop_live
