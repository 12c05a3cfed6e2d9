#include "core/sequence.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_rules/live_clock.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/sound/sound.h"
#include "model3d/stage/axis_billboard.h"
#include "model3d/stage/stage_model.h"
#include "platform/scene/rotation.h"
#include "support/player_test.h"
#include "support/tones.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "vr/live/vr_live_scene.h"
#include "vr/rig/gazer.h"
#include "vr/rig/vr_buttons.h"
#include "vr/rig/vr_camera_manager.h"
#include "vr/scene/sound_delay_manager.h"
#include "vr/scene/vr_idol_model.h"
#include "vr_scene_test.h"

namespace kelm::vr {

class CountedLive : public CountedReturn<VrLiveScene> {};
KELM_COMPONENT(CountedLive)

/// Leaves as the live itself does.
class LeavingLive : public VrLiveScene {
public:
    using VrLiveScene::m_idolModelMngr;
    using VrLiveScene::OnInit;
    using VrLiveScene::OnStart;
};
KELM_COMPONENT(LeavingLive)

namespace {

string Repeat(string_view text, size_t times) {
    string repeated;
    for (size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

using VrLiveTest = OfflinePlayerTest;

TEST_F(VrLiveTest, BackDancersAreLeftOutAndTheOthersKeepTheirSlots) {
    MusicMst music = *MusicTable::First();
    music.m_backDancerSetting = {0, 1, 0, 1};
    music.m_idolMotionIdList = {101, 102, 103, 104};
    const List<Ptr<CardData>> cards = {New<CardData>(101), New<CardData>(102), New<CardData>(103),
                                       New<CardData>(104)};
    const struct {
        bool disableBackDancer;
        List<u32> positions;
    } cases[] = {{true, {1, 3}}, {false, {1, 2, 3, 4}}};
    for (const auto& [disable, positions] : cases) {
        const VrLiveLineUp lineUp = CreateVrLiveLineUp(cards, music, disable);
        EXPECT_EQ(Select(lineUp.parameters, &IdolModelCreateParameter::PositionId), positions) << disable;
        ASSERT_EQ(lineUp.motions.size(), positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            const u32 slot = positions[i] - 1;
            EXPECT_EQ(lineUp.parameters[i]->Position3d, music.GetStandingPosition(slot));
            EXPECT_EQ(lineUp.parameters[i]->CharaId, cards[slot]->CharaId());
            ASSERT_TRUE(lineUp.motions[i]);
            EXPECT_EQ(lineUp.motions[i]->MotionId(), music.IdolMotionIdList()[slot]);
        }
    }
}

// The VR live turns its stage half round about the centre and watches from the other side, so the places of a
// deck's idols must turn into one another, the centre staying in the middle.
TEST_F(VrLiveTest, EverySongsLineUpReadsTheSameFromTheOtherSide) {
    const auto turned = [](Vec3 place) { return Vec3(-place.x, place.y, -place.z); };
    for (const auto& music : MusicTable::List()) {
        List<Vec3> places;
        for (u32 slot = 0; slot < MainDeckData::CARD_SLOT_COUNT; ++slot)
            places.push_back(music->GetStandingPosition(slot));
        EXPECT_EQ(turned(places[0]), places[0]) << music->MusicId();
        for (const Vec3& place : places)
            EXPECT_TRUE(Contains(places, turned(place)))
                << music->MusicId() << " at " << place.x << " " << place.z;
    }
}

// The first song over the offline player's deck, with the song's row as a test changes it. Its VR music is a
// tone of three seconds, and no song's own music is downloaded.
class VrLiveShowTest : public VrSceneTest {
protected:
    ~VrLiveShowTest() override {
        if (live) live->GetSceneObject()->DestroyImmediate();
    }

    void OpenLive(const std::function<void(MusicMst&)>& change) {
        const Ptr<MusicMst> music = New<MusicMst>(*MusicTable::First());
        AddSongMusic(*music);
        change(*music);
        VrLiveDoor::door.Put({.m_ctrlMode = VR_CONTROL_MODE::GYRO_AND_SWIPE,
                              .m_cardData = MngDeckData::MainDeckData()->CardListWithoutNull(),
                              .m_musicMst = music,
                              .m_stageMst = StageTable::First()});
        isLoaded = false;
        live = Open<CountedLive>("VrLiveScene", "CountedLive");
        ASSERT_TRUE(StepUntil([this] { return isLoaded; })) << "its points, stage and calls";
        ASSERT_FALSE(live->VrIdolModels().empty());
    }

    /// The song's VR music, the tone; the song's own music is not to be downloaded.
    void AddSongMusic(const MusicMst& music) {
        BgmTable::LoadFromCsv(music.VrBgmType() + ",VR_LIVE,song,\n");
        AddSheet("VR_LIVE", test::ToneBank({"song"}, "GAME_BGM", List<float>(6, 0.2f), true));
    }

    Ref<CountedLive> live;
};

TEST_F(VrLiveShowTest, TheIdolsFaceTheViewerWhateverTheSongsStandingRotations) {
    StandingPositionTable::LoadFromCsv("1,[0/0/0],30\n2,[1.2/0/0],-45\n3,[-1.2/0/0],90\n4,[2.4/0/0],180\n"
                                       "5,[-2.4/0/0],12\n");
    OpenLive([](MusicMst& music) { music.m_standingPositions = {1, 2, 3, 4, 5}; });
    const auto yaw = [](const Ptr<VrIdolModel>& idol) {
        const Vec3 forward = idol->IdolModel()->ForwardAxis();
        return glm::degrees(std::atan2(forward.x, forward.z));
    };
    EXPECT_NE(std::abs(yaw(live->VrIdolModels().front())), 180) << "she stands as the song turns her";
    live->OnStart();
    for (const Ptr<VrIdolModel>& idol : live->VrIdolModels())
        EXPECT_NEAR(std::abs(yaw(idol)), 180, 0.01f) << idol->IdolModel()->Name();
}

// The live clock stands at 0 until the music starts, a second into the show, and then counts the frames'
// time; it stops with the show. Without a VR music row it never starts, and the show still ends with the
// dance.
TEST_F(VrLiveShowTest, TheLiveClockCountsFromTheMusicUntilTheEnd) {
    for (const bool hasMusic : {true, false}) {
        SCOPED_TRACE(hasMusic ? "music" : "no music row");
        OpenLive([&](MusicMst& music) {
            music.m_delayTime = 1;
            if (!hasMusic) music.m_vrBgmType = "NO_SUCH_BGM";
        });
        live->OnStart();
        ASSERT_TRUE(live->IsRunning());
        const float length =
            live->VrIdolModel()->IdolModel()->GetAnimatorPlayer(IdolModel::AnimationType::Body).GetLength();
        EXPECT_FLOAT_EQ(live->EndingTime(), float(Time::Now()) + length - 1);
        const float toMusic = SecondsUntil([&] {
            if (live->IsPlayingBgm()) return true;
            EXPECT_EQ(LiveTimeManager::MusicTime(), 0) << "before the music";
            return false;
        });
        if (!hasMusic) {
            EXPECT_FALSE(live->IsPlayingBgm());
            EXPECT_EQ(LiveTimeManager::MusicTime(), 0);
            live->GetSceneObject()->DestroyImmediate();
            continue;
        }
        EXPECT_NEAR(toMusic, 1, 0.05f);
        const float startedAt = LiveTimeManager::MusicTime();
        SecondsUntil([] { return false; }, 0.5f);
        EXPECT_NEAR(LiveTimeManager::MusicTime() - startedAt, 0.5f, TEST_FRAME_SECONDS + 0.001f);
        live->OnEnd(true);
        const float endedAt = LiveTimeManager::MusicTime();
        SecondsUntil([] { return false; }, 0.5f);
        EXPECT_EQ(LiveTimeManager::MusicTime(), endedAt) << "after the end";
        live->GetSceneObject()->DestroyImmediate();
    }
}

// Paused a second into the music, the song goes on from that second once the player carries on, with the
// dance, and the show keeps the time it had left.
TEST_F(VrLiveShowTest, AfterAnInterruptionTheMusicGoesOnWhereTheDanceIs) {
    OpenLive([](MusicMst& music) { music.m_delayTime = 0; });
    live->OnStart();
    SecondsUntil([] { return false; }, 1);
    ASSERT_TRUE(live->m_bgmHandle);
    const float left = live->EndingTime() - float(Time::Now());
    const float danced = live->VrIdolModel()->GetAnimationElapsed();
    Interrupt();
    EXPECT_NE(live->m_bgmHandle->Status(), SoundStatus::Playing) << "stopped while the game is away";
    SecondsUntil([] { return false; }, 3);
    Resume();
    EXPECT_NEAR(live->EndingTime() - float(Time::Now()), left, 3 * TEST_FRAME_SECONDS);
    EXPECT_NEAR(live->VrIdolModel()->GetAnimationElapsed(), danced, 3 * TEST_FRAME_SECONDS);
    ASSERT_TRUE(live->m_bgmHandle);
    EXPECT_NEAR(live->m_bgmHandle->TimeMs(), 1000, 150) << "not from the start";
}

// The skip button silences the first idol at once and goes.
TEST_F(VrLiveShowTest, TheSkipButtonStopsTheFirstIdolsVoiceAndHidesItself) {
    OpenLive([](MusicMst&) {});
    live->OnStart();
    AddSheet("VOICE_LIVE", test::ToneBank({"line"}, "GAME_VOICE", List<float>(4, 0.5f)));
    const Ptr<VrIdolModel> first = live->VrIdolModel();
    first->SetQueSheetName("VOICE_LIVE");
    ASSERT_TRUE(first->PlayVoice("line", 0, true));
    StepFrames();
    ASSERT_FALSE(first->IsVoiceEnd());
    const Ref<SceneObject> skip = live->GetSceneObject()->FindDeep("skipButton", true);
    skip->SetActive(true);
    skip->GetComponent<UIButtonEvent>()->mReleased();
    EXPECT_TRUE(first->IsVoiceEnd());
    EXPECT_FALSE(skip->IsActiveSelf());
}

// The stage's billboards turn to the two eyes in the headset and to the single view in hand.
TEST_F(VrLiveShowTest, TheStagesBillboardsFaceTheViewThatDraws) {
    OpenLive([](MusicMst&) {});
    live->OnStart();
    const Ref<StageModel> stage =
        live->GetSceneObject()->GetComponentInChildren<LiveStageManager>()->GetMainStageModel();
    const List<Ref<AxisBillboard>> billboards = stage->GetComponentsInChildren<AxisBillboard>();
    ASSERT_FALSE(billboards.empty());
    const Ref<VrCameraManager> rig =
        live->GetSceneObject()->FindDeep("rig", true)->GetComponent<VrCameraManager>();
    const auto [left, right] = rig->GetVrEngineCamera();
    const Ref<Camera> mono = rig->GetNoVrEngineCamera();
    const auto faced = [&] {
        string seen;
        for (const Ref<AxisBillboard>& billboard : billboards)
            for (const auto& [name, camera] :
                 {std::pair("L", left), std::pair("R", right), std::pair("M", mono)})
                if (billboard->FindCamera(*camera)) seen += name;
        return seen;
    };
    live->EnableVrMode();
    EXPECT_EQ(faced(), Repeat("LR", billboards.size()));
    live->EnableSwipeMode();
    EXPECT_EQ(faced(), Repeat("M", billboards.size()));
    live->EnableVrMode();
    live->EnableGyroMode();
    EXPECT_EQ(faced(), Repeat("M", billboards.size()));
}

// Music that is due after the show has ended is not started.
TEST_F(VrLiveShowTest, MusicDueAfterTheEndNeverStarts) {
    OpenLive([](MusicMst& music) { music.m_delayTime = 1; });
    live->OnStart();
    live->OnEnd(true);
    SecondsUntil([] { return false; }, 2);
    EXPECT_FALSE(live->IsPlayingBgm());
}

// The way back that the record carries is taken once, after the end fade and two seconds.
TEST_F(VrLiveShowTest, ALiveLeavesByItsRecordsOwnWayBack) {
    const Ptr<MusicMst> music = MusicTable::First();
    AddSongMusic(*music);
    const auto left = std::make_shared<int>(0);
    VrLiveDoor::door.Put({.m_ctrlMode = VR_CONTROL_MODE::NORMAL,
                          .m_cardData = MngDeckData::MainDeckData()->CardListWithoutNull(),
                          .m_musicMst = music,
                          .m_stageMst = StageTable::First(),
                          .m_onBack = [left] { ++*left; }});
    const Ref<LeavingLive> leaving = Open<LeavingLive>("VrLiveScene", "LeavingLive");
    ASSERT_TRUE(StepUntil([this] { return isLoaded; }));
    leaving->OnStart();
    leaving->OnEnd(true);
    EXPECT_NEAR(SecondsUntil([&] { return *left > 0; }), 0.75f + 2, 0.1f);
    SecondsUntil([] { return false; }, 1);
    EXPECT_EQ(*left, 1);
    EXPECT_FALSE(Scenes::IsLoading()) << "the home screen is not loaded";
    leaving->GetSceneObject()->DestroyImmediate();
}

} // namespace
} // namespace kelm::vr
