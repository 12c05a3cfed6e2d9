/*
 * Checks the timing rules by handing each object its times directly, so that every expected moment
 * can be worked out by hand. Callbacks append to a trace string, which captures order and
 * repetition as well as the final state. Most objects are local to their test, but the time scale
 * and the tables loaded from CSV are reached through static calls and outlive the object under
 * test.
 */
#include "rules_test.h"

#include "live/rules/beat_event_scheduler.h"
#include "live/rules/call_judge.h"
#include "live/rules/song_start.h"
#include "platform/scene/time.h"

namespace kelm::test {
namespace {

using enum TimingResult;

// At time 5 both actions are due, and the one set for 2 runs before the one set for 1. The action
// added from inside a callback waits for the next advance, even with a delay of 0.
TEST(LiveClock, RunsDueActionsLatestFirstAndOnlyWhenAdvanced) {
    LiveTimeData clock;
    string trace;
    clock.AddAction(1, [&] { trace += 'a'; });
    clock.AddAction(2, [&] {
        trace += 'b';
        clock.AddAction(0, [&] { trace += 'c'; });
    });
    clock.SetMusicTime(5);
    EXPECT_EQ(trace, "");
    clock.AdvanceTheMusicTime(0);
    EXPECT_EQ(trace, "ba");
    clock.AdvanceTheMusicTime(0);
    EXPECT_EQ(trace, "bac");
}

TEST(LiveClock, ResumingRestoresTheTimeScaleFromBeforeTheFirstPause) {
    LiveTimeData clock;
    Time::SetTimeScale(4);
    clock.Pause(true);
    // The second pause finds a scale of 0, which must not replace the remembered 4.
    clock.Pause(true);
    EXPECT_EQ(Time::TimeScale(), 0);
    clock.Pause(false);
    EXPECT_EQ(Time::TimeScale(), 4);
    Time::SetTimeScale(1);
}

TEST(SongStart, AllowsForDelayAndLatency) {
    // The wait is 2 - 0.1 = 1.9 s, with nothing added for the negative start. From 30 s the offset
    // is 30 - 2 + 0.1 = 28.1 s.
    EXPECT_FLOAT_EQ(SongStart::At(-3, 2, 0.1f).WaitSeconds, 1.9f);
    EXPECT_EQ(SongStart::At(30, 2, 0.1f).OffsetMilliseconds, 28100);
}

TEST(AppealTime, CountsDownToEachWindow) {
    AppealTimeSystem windows({10, 20, 20.5f});
    string trace;
    float time = 0;
    windows.OnStartForCountdown += [&] { trace += fmt::format("count {}, ", time); };
    windows.OnChanged += [&](bool isOn) { trace += fmt::format("{} {}, ", isOn ? "on" : "off", time); };
    for (; time < 30; time += 0.5f) windows.Update(time);
    // A window lasts one second and is counted down from three seconds ahead. The one at 20.5
    // falls inside the window of 20, so it opens when that closes at 21, still ends at 21.5, and
    // gets no countdown.
    EXPECT_EQ(trace, "count 7, on 10, off 11, count 17, on 20, off 21, on 21, off 21.5, ");
}

TEST(AppealTime, EveryClientOfARoomOpensThePatternItSends) {
    AppealTimingTable::LoadFromCsv("4,1,[10]\n4,2,[20/30]\n5,1,[99]");
    MusicTable::LoadFromCsv("4\n6");
    const MusicMst& song = *MusicTable::First();
    EXPECT_EQ(AppealTimeSystem::PickTimings(song, 2), (List<float>{20, 30}));
    EXPECT_EQ(AppealTimeSystem::PickTimings(song, 1), List<float>{10});
    EXPECT_TRUE(AppealTimeSystem::PickTimings(song, 3).empty());
    EXPECT_TRUE(AppealTimeSystem::PickTimings(*MusicTable::FindAtMusicId(6)).empty());
    const auto drawn = AppealTimeSystem::PickTimings(song);
    EXPECT_TRUE(drawn == List<float>{10} || drawn == (List<float>{20, 30}));
}

TEST(BeatEventScheduler, FiresOneOverdueEntryPerUpdate) {
    // At 120 beats a minute beat 4 falls at 2 s, so 1.99 fires nothing. By 10 s beats 5 and 6 are
    // both overdue and take one update each.
    BeatEventScheduler<CallInfo::CyalumeState> scheduler(120, {{4, 1}, {5, 2}, {6, 3}});
    string trace;
    scheduler.OnExecute += [&](const CallInfo::CyalumeState& state) { trace += std::to_string(state.Type); };
    for (const float time : {1.99f, 2.f, 10.f, 10.f, 10.f}) {
        scheduler.Update(time);
        trace += '.';
    }
    EXPECT_EQ(trace, ".1.2.3..");
}

TEST(Calls, RatesATapByItsPressAndAHoldByItsLength) {
    const auto chart =
        CallInfo::Decode({"chart", ToBytes(R"({"touches": [{"start": 8, "end": 8}, {"start": 12, "end": 14}],
                                                              "colors": [{"beat": 0, "positions": [1, 2]}]})")});
    EXPECT_EQ(chart->CyalumeColors[0].PositionTypes[1], POSITION_TYPE::LEFT_FRONT);
    // Beat 8 is 4 s, so a press at 4.08 is 0.08 s off. The hold from beat 12 to 14 lasts 1 s, so 6
    // to 7.3 is 0.3 s too long.
    const std::tuple<float, float, TimingResult> cases[] = {
        {4.08f, 4.2f, Perfect}, {3.8f, 4.1f, Great},     {4.3f, 4.4f, Good},  {4.4f, 4.5f, Invalid},
        {4, 5, Invalid},        {3.95f, 3.98f, Invalid}, {6, 7.05f, Perfect}, {6, 7.3f, Good}};
    for (const auto& [press, release, expected] : cases) {
        CallJudge judge(chart->Touchs, 120, 2);
        for (float time = 0; time <= release; time += 1 / 64.f) judge.Update(time);
        judge.CallStart(press);
        EXPECT_EQ(judge.Judge(release - press, release), expected) << press << " to " << release;
        // The touch was used up by the first judgement, so repeating the same release earns
        // nothing.
        EXPECT_EQ(judge.Judge(release - press, release), Invalid);
        EXPECT_FALSE(judge.Judge(0, release));
        judge.SetIsIgnoreCount(true);
        EXPECT_TRUE(judge.Judge(0, release));
    }
}

} // namespace
} // namespace kelm::test
