/*
 * Runs the song, its chart, the applause and the idols' voice lines against small tables and
 * generated tones, and checks what was heard, counted or loaded. Time moves by hand: SongTest
 * steps frames of 1/64 second and advances the live clock after each, so delays, pauses and volume
 * glides can be checked against plain arithmetic. The fixtures fill global tables that the code
 * under test looks up by key, so the tables have to be in place before a set-up or a play call.
 * Callbacks are checked with flags and counters, which show a missing or doubled answer as well as
 * a wrong one. The voice tests read the cue of the newest playback to learn which line was picked.
 */
#include "content/offline_music.h"
#include "live_kit/live_assets.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/song/live_voice_player.h"
#include "live_kit/song/music_manager.h"
#include "live_kit/stage/appluse_manager.h"
#include "live_rules/live_clock.h"
#include "master/master_manager.h"
#include "master/sound/sound.h"
#include "platform/audio/playback.h"
#include "platform/scene/time.h"

namespace kelm::test {
namespace {

/// Song 1 has three seconds of audio, which start after half a second.
struct SongTest : OfflineMusicTest {
    Ref<MusicManager> manager = SceneObject::Create("Stage")->AddComponent<MusicManager>();

    // The rows lean on each other: music 1 names the key SONG, which the BGM table turns into
    // sheet SONG and cue song. Music 3 names GONE, which has no BGM row, so its set-up has
    // something to fail on. The clock data is built from the first music row, so the music table
    // has to be loaded before it.
    SongTest() {
        StartSound("SONG", ToneBank({"song"}, "GAME_BGM", List<float>(6, 0.2f), true));

        BgmTable::LoadFromCsv("SONG,SONG,song,\n");
        MusicTable::LoadFromCsv("1,,,,,,,NONE,NONE,SONG,,,120,3.5,0,0.5,0,first\n"
                                "3,,,,,,,NONE,NONE,GONE,,,120,3.5,0,0.5,0,first\n");
        LiveTimeManager::SetInstance(New<LiveTimeData>(MusicTable::First()));
    }

    // The clock and the tables are global and would outlive the fixture, so both are reset here
    // for the tests that follow.
    ~SongTest() override {
        LiveTimeManager::SetInstance(nullptr);
        MasterManager::Clear();
    }

    // Folds the two callbacks of Setup into one bool, so a test can assert on success or failure
    // directly.
    bool SetUpSong(u32 musicId) {
        return Succeeds(
            [&](Action<> done, Action<> failed) { manager->Setup(musicId, 1, done, failed, false); });
    }

    // Rounds up to whole frames: 0.25 gives 16 frames, while 0.6 gives 39, since 38 frames leave a
    // small rest above zero. 1/64 has an exact binary form, so the subtraction adds no drift for
    // lengths such as 0.25 or 1. Frames run unpaced by the wall clock here, and the music time is
    // advanced after the frame, not before it.
    static void Play(float seconds) {
        for (; seconds > 0; seconds -= 1 / 64.f) {
            Frame::Step(1 / 64.f, false);
            LiveTimeManager::AdvanceTheMusicTime();
        }
    }
};

TEST_F(SongTest, TheAudioFollowsTheClockThroughTheDelayAndAPause) {
    EXPECT_FALSE(SetUpSong(2)); // no such song
    EXPECT_FALSE(SetUpSong(3)); // a song whose music is not in the list
    ASSERT_TRUE(SetUpSong(1));
    bool started = false;
    manager->Play(false, [&] { started = true; });
    // A quarter second is still inside the half second of delay, so the music time has to stay at
    // 0.
    Play(0.25f);
    EXPECT_EQ(manager->GetMusicTime(), 0);
    Play(1);
    // The music time counts the delay too: 0.25 + 1 gives 1.25, not the 0.75 seconds of audio
    // heard so far. The tolerance is about three frames.
    EXPECT_NEAR(manager->GetMusicTime(), 1.25f, 0.05f);
    EXPECT_TRUE(started) << "stage 1 has no acoustics: the song plays without them";

    // The clock and the manager are paused separately, and both have to be resumed. The second
    // played in between must not count: 1.25 + 0.5 gives 1.75, where a pause that leaked would
    // give 2.75.
    LiveTimeManager::Pause(true);
    manager->Pause(true);
    Play(1);
    LiveTimeManager::Pause(false);
    manager->Pause(false);
    Play(0.5f);
    EXPECT_NEAR(manager->GetMusicTime(), 1.75f, 0.05f);
}

TEST_F(SongTest, AStopInTheDelayKeepsTheSongSilentAndASetUpWhilePlayingIsIgnored) {
    ASSERT_TRUE(SetUpSong(1));
    int starts = 0;
    manager->Play(false, [&] { ++starts; });
    Play(0.25f);
    // The stop comes at 0.25, before the audio is due at 0.5. The second that follows runs well
    // past that point, so a start that was still pending would show up in the counter.
    manager->StopBgm();
    Play(1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(manager->GetMusicTime(), 0);

    // A stopped manager can be set up and played again, and the counter then goes from 0 to 1.
    ASSERT_TRUE(SetUpSong(1));
    manager->Play(false, [&] { ++starts; });
    Play(1);
    ASSERT_EQ(starts, 1);
    int answers = 0;
    // Song 2 would make an idle manager report failure. Both callbacks raise the same counter, so
    // 0 means that the call was dropped without any answer, neither success nor failure.
    manager->Setup(
        2, 1, [&] { ++answers; }, [&] { ++answers; }, false); // no such song
    Play(0.25f);
    EXPECT_EQ(answers, 0);
    EXPECT_GT(manager->GetMusicTime(), 0.5f) << "the song plays on";
}

TEST_F(SongTest, LoadsTheSongsChart) {
    // The file name comes from the last column of the music row, "first". The touch has different
    // start and end times, 4 and 6, which makes it a hold.
    const auto files =
        MakeMemorySource({{"live/call/first.asset", R"({"touches": [{"start": 4, "end": 6}]})"}});
    Assets::Mount(files);
    ASSERT_TRUE(Succeeds([](Action<> done, Action<> failed) { CallInfoManager::Load(1, done, failed); }));
    EXPECT_TRUE(CallInfoManager::Toushs()[0].IsHold());
    // The asset names no cyalume states, and the loaded chart still offers a list, which is empty.
    EXPECT_TRUE(CallInfoManager::CyalumeStates()->empty());
    CallInfoManager::Unload();
    EXPECT_TRUE(CallInfoManager::IsInvalid() && CallInfoManager::Toushs().empty());
    EXPECT_EQ(CallInfoManager::PathFor(1), "live/call/first.asset");
    // A music id without a row falls back to the test chart instead of giving an empty path.
    EXPECT_EQ(CallInfoManager::PathFor(999), "live/call/TestInfo.asset");

    live::Loader<CallInfo> cache;
    int answers = 0;
    const auto load = [&] {
        // Adds 1 only for a chart that is not null, so a failed load would leave the counter alone
        // and the wait below would not end on it.
        cache.Load("live/call/first.asset", [&](const Ptr<CallInfo>& chart) { answers += !!chart; });
    };
    load();
    RunUntil([&] { return answers == 1; });
    // Nothing waits after this second load: the chart is kept, so the callback runs inside the
    // call and the counter is already 2 on the next line.
    load();
    EXPECT_EQ(answers, 2);

    // A path that fails answers nothing and is not kept; a caller that is gone hears nothing.
    int failures = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Here the null answers are counted. The second attempt has to fail anew, which shows that
        // a failure neither blocks the path nor leaves it without an answer.
        cache.Load("live/call/missing.asset", [&](const Ptr<CallInfo>& chart) { failures += !chart; });
        RunUntil([&] { return failures == attempt + 1; });
    }
    // So the path that failed is loaded for real once it is there, and kept from then on.
    const auto late = MakeMemorySource({{"live/call/missing.asset", R"({"touches": []})"}});
    Assets::Mount(late);
    int found = 0;
    cache.Load("live/call/missing.asset", [&](const Ptr<CallInfo>& chart) { found += !!chart; });
    RunUntil([&] { return found == 1; });
    EXPECT_TRUE(cache.Find("live/call/missing.asset"));
    Assets::Unmount(late);
    Object gone;
    gone.MarkDestroyed();
    // The path is already kept, so a living owner would be answered within the call. That is why
    // the unchanged counter can be checked at once, without stepping frames.
    cache.Load(Ref<Object>(&gone), "live/call/first.asset", [&](const Ptr<CallInfo>&) { ++answers; });
    EXPECT_EQ(answers, 2);
    Assets::Unmount(files);
}

TEST(AppluseManager, TheVolumesAndTheLoopsHaveTheirTables) {
    using enum AppluseVolumeType;
    // The last pair holds a value outside the listed ones, which gives full volume.
    const std::pair<AppluseVolumeType, float> volumes[] = {{VOLUME_5, 0.05f},  {VOLUME_30, 0.3f},
                                                           {VOLUME_50, 0.5f},  {VOLUME_75, 0.75f},
                                                           {VOLUME_100, 1.0f}, {AppluseVolumeType(9), 1.0f}};
    for (const auto& [type, volume] : volumes) EXPECT_EQ(AppluseVolumeTypeTypeExt::GetVolume(type), volume);

    using enum STAGE_SCALE_TYPE;
    // The loop numbers do not follow the sizes one by one: LARGE takes 04, not 03. An unknown size
    // falls back to the loop of SMALL.
    const std::pair<STAGE_SCALE_TYPE, SeType> loops[] = {{SMALL, SeType::LIVE_APPLUSE_01},
                                                         {MIDDLE, SeType::LIVE_APPLUSE_02},
                                                         {LARGE, SeType::LIVE_APPLUSE_04},
                                                         {STAGE_SCALE_TYPE(7), SeType::LIVE_APPLUSE_01}};
    for (const auto& [scale, loop] : loops) EXPECT_EQ(AppluseManagerExt::GetAppluseType(scale), loop);
}

TEST_F(SongTest, TheApplauseIsAsLoudAsTheLoudestAskAndOneChangeRunsAtATime) {
    using enum AppluseVolumeCategoryType;
    // Gives the loop of the LARGE stage the song's tone as its sound, so that Play has something
    // to start.
    SeTable::LoadFromCsv("LIVE_APPLUSE_04,SONG,song,\n");
    const auto applause = New<AppluseManager>(manager);
    bool done = false;
    applause->ChangeVolume(0.5f, APPEAL, [&] { done = true; });
    EXPECT_TRUE(done) << "with no sound a change is over at once";

    applause->Play(STAGE_SCALE_TYPE::LARGE, 0);
    ASSERT_EQ(applause->Volume(), 0);
    applause->ChangeVolume(0.75f, LIVE_STATE, 0.f, {});
    Play(1 / 64.f);
    EXPECT_EQ(applause->Volume(), 0.75f) << "a change without length sets its target in its first frame";
    // APPEAL now asks for 0.05 while LIVE_STATE still asks for 0.75. The louder ask wins, so the
    // volume stays where it is.
    applause->ChangeVolume(0.05f, APPEAL);
    Play(0.6f);
    EXPECT_EQ(applause->Volume(), 0.75f);

    int firstDone = 0, secondDone = 0;
    applause->ChangeVolume(1, APPEAL, 1, [&] { ++firstDone; });
    Play(0.25f);
    // Cuts the first change off after a quarter of its second. The new target is the louder of
    // 0.05 and 0.75, so the volume ends at 0.75. The second played next is longer than what was
    // left of the first change, so its callback would have run by then if it were still alive.
    applause->ChangeVolume(0.05f, APPEAL, 0.5f, [&] { ++secondDone; });
    Play(1);
    EXPECT_EQ(firstDone, 0) << "a change that is cut off does not report";
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(applause->Volume(), 0.75f);

    // A glide goes in a straight line from the volume heard, and stands still in a pause. Its first step, in
    // the call, counts the frame before: 1 + 31 frames make half a second.
    applause->ChangeVolume(0.25f, LIVE_STATE, 1, {});
    Play(31 / 64.f);
    EXPECT_EQ(applause->Volume(), 0.5f);
    Time::SetTimeScale(0);
    Play(1);
    // The time scale is global, so it is set back before anything else relies on moving time.
    Time::SetTimeScale(1);
    EXPECT_EQ(applause->Volume(), 0.5f);
    applause->Stop();
}

TEST(LiveVoicePlayer, EachKindOfAppealHasItsGroupOfLines) {
    using enum VoiceGroupType;
    const std::pair<VoiceGroupType, List<string_view>> groups[] = {
        {LIVE_N_APPEAL_AT,
         {"ATTACK", "VO_ATTACK", "DA_ATTACK", "ST_ATTACK", "ALL_ATTACK", "VO_VOLT", "DA_VOLT", "ST_VOLT",
          "ALL_VOLT"}},
        {LIVE_N_APPEAL_BF,
         {"VO_BOOST", "DA_BOOST", "ST_BOOST", "ALL_BOOST", "EX_BOOST", "VO_CHARGE", "DA_CHARGE", "ST_CHARGE",
          "ALL_CHARGE"}},
        {LIVE_N_APPEAL_DB,
         {"VO_DOWN", "DA_DOWN", "ST_DOWN", "ALL_DOWN", "EX_DOWN", "STUN", "STUN_UP", "STUN_DOWN"}},
        {LIVE_N_APPEAL_GP, {"NONE"}},
    };
    int named = 0;
    for (const auto& [group, names] : groups)
        for (const string_view name : names) {
            // The names are parsed, so a misspelt one stops the test here instead of being
            // skipped.
            const auto type = ParseEnum<LIVE_APPEAL_EFFECT_CLASSIFICATION>(name).value();
            EXPECT_EQ(LiveVoicePlayer::GetVoiceGroup(type), group) << name;
            ++named;
        }
    // 9 + 9 + 8 + 1 names make 27. A name added to the lists above needs this number raised as
    // well.
    EXPECT_EQ(named, 27);
    EXPECT_EQ(LiveVoicePlayer::GetVoiceGroup(static_cast<LIVE_APPEAL_EFFECT_CLASSIFICATION>(27)),
              LIVE_N_APPEAL_GP);
}

/// Idol 7 has recorded every line of these groups: each damage line under a name of its own, the others
/// under the name of their group.
struct LiveVoiceTest : OfflineMusicTest {
    // A voice row holds a key, a sheet pattern and a cue. The idol's id fills {0} as three digits,
    // so idol 7 reads from VOICE_COMMON_007. Rows of one appeal group share a cue, so a test can
    // name the group heard without knowing which row was picked.
    LiveVoiceTest() {
        Audio::Open(Audio::Output::Loopback);
        StartSound("VOICE_COMMON_007",
                   ToneBank({"S_1", "S_2", "S_3", "M_1", "M_2", "M_3", "L_1", "L_2", "L_3", "DAMAGE_STAN_001",
                             "DAMAGE_BREAK_001", "LIVE_SP_APPEAL_GP", "LIVE_N_APPEAL_GP", "LIVE_N_APPEAL_AT"},
                            "GAME_VOICE", {0.1f}));
        VoiceTable::LoadFromCsv("DAMAGE_S_001,VOICE_COMMON_{0},S_1,\n"
                                "DAMAGE_S_002,VOICE_COMMON_{0},S_2,\n"
                                "DAMAGE_S_003,VOICE_COMMON_{0},S_3,\n"
                                "DAMAGE_M_001,VOICE_COMMON_{0},M_1,\n"
                                "DAMAGE_M_002,VOICE_COMMON_{0},M_2,\n"
                                "DAMAGE_M_003,VOICE_COMMON_{0},M_3,\n"
                                "DAMAGE_L_001,VOICE_COMMON_{0},L_1,\n"
                                "DAMAGE_L_002,VOICE_COMMON_{0},L_2,\n"
                                "DAMAGE_L_003,VOICE_COMMON_{0},L_3,\n"
                                "DAMAGE_STAN_001,VOICE_COMMON_{0},DAMAGE_STAN_001,\n"
                                "DAMAGE_BREAK_001,VOICE_COMMON_{0},DAMAGE_BREAK_001,\n"
                                "SP_APPEAL_GP_001,VOICE_COMMON_{0},LIVE_SP_APPEAL_GP,\n"
                                "SP_APPEAL_GP_002,VOICE_COMMON_{0},LIVE_SP_APPEAL_GP,\n"
                                "SP_APPEAL_GP_003,VOICE_COMMON_{0},LIVE_SP_APPEAL_GP,\n"
                                "N_APPEAL_GP_001,VOICE_COMMON_{0},LIVE_N_APPEAL_GP,\n"
                                "N_APPEAL_GP_002,VOICE_COMMON_{0},LIVE_N_APPEAL_GP,\n"
                                "N_APPEAL_AT_001,VOICE_COMMON_{0},LIVE_N_APPEAL_AT,\n");
    }

    /// The cue that `play` started, or "" for silence.
    static string Heard(const std::function<void()>& play) {
        const size_t before = Playback::All().size();
        play();
        return Playback::All().size() > before ? Playback::All().back()->Settings().Cue : "";
    }

    /// An idol as a card names her.
    struct Idol : ICharaId {
        explicit Idol(u32 id) : m_id(id) {}
        u32 CharaId() const override { return m_id; }
        u32 m_id;
    };
    // Id 0 stands for no idol: the tests below expect silence for it.
    const Ptr<const ICharaId> idol7 = New<Idol>(7), idol0 = New<Idol>(0);

    static Ptr<LiveAppealMst> Appeal(APPEAL_TYPE type, LIVE_APPEAL_EFFECT_CLASSIFICATION classification) {
        const auto mst = New<LiveAppealMst>();
        mst->m_appealType = type;
        mst->m_effectClassification = classification;
        return mst;
    }
};

TEST_F(LiveVoiceTest, TheMainIdolCallsOutHerDamageStunAndBreak) {
    // One player serves all rounds, because the order of lines depends on what it played before. A
    // new player for each call could repeat a line.
    LiveVoicePlayer player(idol7);
    // Each size has three lines: twenty rounds of three, each round all three lines and never one line twice
    // running, even across rounds. A plain random pick makes a round of all three only 2 times in 9.
    const struct {
        DamageType damage;
        std::set<string> lines;
    } sizes[] = {{DamageType::S, {"S_1", "S_2", "S_3"}},
                 {DamageType::M, {"M_1", "M_2", "M_3"}},
                 {DamageType::L, {"L_1", "L_2", "L_3"}}};
    for (const auto& [damage, lines] : sizes) {
        string last;
        for (int round = 0; round < 20; ++round) {
            std::set<string> heard;
            for (int i = 0; i < 3; ++i) {
                const string line = Heard([&] { player.PlayDamageVoice(damage); });
                EXPECT_NE(line, last) << int(damage) << " twice running in round " << round;
                heard.insert(last = line);
            }
            // A repeated line would leave fewer than three entries in the set. With a plain random
            // pick, twenty full rounds in a row would come up less than once in a trillion runs,
            // so this does not pass by luck.
            EXPECT_EQ(heard, lines) << int(damage) << " in round " << round;
        }
    }
    // No damage and a value beyond the known sizes are both silent.
    EXPECT_EQ(Heard([&] { player.PlayDamageVoice(DamageType::NONE); }), "");
    EXPECT_EQ(Heard([&] { player.PlayDamageVoice(static_cast<DamageType>(4)); }), "");
    EXPECT_EQ(Heard([&] { player.PlayStunVoice(); }), "DAMAGE_STAN_001");
    EXPECT_EQ(Heard([&] { player.PlayVoltageBreakVoice(); }), "DAMAGE_BREAK_001");

    // The three calls share one Heard, so a sound from any of them would make the result
    // non-empty. A player without an idol and one with id 0 have to behave alike.
    for (LiveVoicePlayer nobody : {LiveVoicePlayer(), LiveVoicePlayer(idol0)})
        EXPECT_EQ(Heard([&] {
                      nobody.PlayDamageVoice(DamageType::L);
                      nobody.PlayStunVoice();
                      nobody.PlayVoltageBreakVoice();
                  }),
                  "")
            << "no main card";
}

TEST_F(LiveVoiceTest, AnAppealCallsOutItsKindAndNothingWithoutARecord) {
    using enum LIVE_APPEAL_EFFECT_CLASSIFICATION;
    // The idol who appeals speaks, whoever the side's main idol is.
    const LiveVoicePlayer player;
    EXPECT_EQ(Heard([&] { player.PlayAppealVoice(idol7, Appeal(APPEAL_TYPE::SPECIAL, ATTACK)); }),
              "LIVE_SP_APPEAL_GP");
    EXPECT_EQ(Heard([&] { player.PlayAppealVoice(idol7, nullptr); }), "");
    EXPECT_EQ(Heard([&] { player.PlayAppealVoice(idol0, Appeal(APPEAL_TYPE::SPECIAL, ATTACK)); }), "");
    EXPECT_EQ(Heard([&] { player.PlayAppealVoice(nullptr, Appeal(APPEAL_TYPE::SPECIAL, ATTACK)); }), "");

    // An attack's group holds the two general lines and its own.
    std::set<string> heard;
    // Two of the three rows in the group lead to the general cue and one to the attack cue. With
    // even, independent picks, forty calls would miss the attack cue about once in ten million
    // runs. A silent call would add "" to the set and fail the comparison too.
    for (int i = 0; i < 40; ++i)
        heard.insert(Heard([&] { player.PlayAppealVoice(idol7, Appeal(APPEAL_TYPE::NORMAL, ST_ATTACK)); }));
    EXPECT_EQ(heard, (std::set<string>{"LIVE_N_APPEAL_AT", "LIVE_N_APPEAL_GP"}));
}

} // namespace
} // namespace kelm::test
