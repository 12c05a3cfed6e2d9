/*
 * Drives the live's timing classes with made-up times, so nothing here waits for a real clock.
 * Times reach the classes as arguments, through callbacks or from the current LiveTimeData, and
 * many callbacks append to a trace string whose final text proves both what ran and in which
 * order. Some tests go through process-wide state instead: the instances behind LiveTimeManager
 * and LiveEventManager, the time scale with its change callback, and tables loaded from CSV. Tests
 * that install an instance or that callback put null back at their end, so that no later test sees
 * them.
 */
#include "rules_test.h"

#include "core/time_scale_utils.h"
#include "live_rules/beat_event_scheduler.h"
#include "live_rules/call_timing.h"
#include "live_rules/live_conditions.h"
#include "live_rules/live_event_manager.h"
#include "live_rules/song_start.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace kelm::test {
namespace {

using enum TimingResult;

TEST(LiveClock, RunsDueActionsLatestFirstAndOnlyWhenAdvanced) {
    LiveTimeData clock;
    string trace;
    clock.AddAction(1, [&] { trace += 'a'; });
    clock.AddAction(2, [&] {
        trace += 'b';
        // Added while the due actions are being run. It is due at once, yet it waits for the next
        // advance, which is why c is missing from "ba".
        clock.AddAction(0, [&] { trace += 'c'; });
    });
    clock.SetMusicTime(5);
    EXPECT_EQ(trace, "");
    // SetMusicTime moves the clock without running anything; it takes an advance, even one by 0,
    // to run what is due. At 5 s both actions, due at 1 and 2, run in this one call.
    clock.AdvanceTheMusicTime(0);
    EXPECT_EQ(trace, "ba");
    clock.AdvanceTheMusicTime(0);
    EXPECT_EQ(trace, "bac");
}

TEST(LiveClock, TimedActionsWaitFromWhenTheyAreMadeAndRunOnce) {
    const Ptr<LiveTimeData> clock = New<LiveTimeData>();
    // A LiveTimedAction counts from the music time of the current clock at the moment it is made,
    // so the clock must be installed and set to 10 before the first one exists.
    LiveTimeManager::SetInstance(clock);
    clock->SetMusicTime(10);
    string trace;
    LiveTimedActionManager actions;
    actions.Add(LiveTimedAction(2, [&] {
        trace += 'a';
        // Unlike LiveTimeData, this manager runs an action added during an update in that same
        // update if it is already due, hence "ac" at 12 s.
        actions.Add(LiveTimedAction(0, [&] { trace += 'c'; }));
    }));
    actions.Add(LiveTimedAction(3, [&] { trace += 'b'; }));
    clock->SetMusicTime(11.9f);
    actions.Update();
    EXPECT_EQ(trace, "");
    clock->SetMusicTime(12);
    actions.Update();
    EXPECT_EQ(trace, "ac");
    actions.Update();
    // The action for b, due at 13, is still waiting here. Disposing drops it, so the update at 20
    // s adds nothing to the trace.
    actions.Dispose();
    clock->SetMusicTime(20);
    actions.Update();
    EXPECT_EQ(trace, "ac");
    LiveTimeManager::SetInstance(nullptr);
}

TEST(LiveClock, ResumingRestoresTheTimeScaleFromBeforeTheFirstPause) {
    LiveTimeData clock;
    int told = 0;
    TimeScaleUtils::mChanged = [&] { ++told; };
    Time::SetTimeScale(4);
    clock.Pause(true);
    // A second pause must not store the current scale of 0 as the one to restore, or resuming
    // would leave the game frozen at 0 instead of going back to 4.
    clock.Pause(true);
    EXPECT_EQ(Time::TimeScale(), 0);
    clock.Pause(false);
    EXPECT_EQ(Time::TimeScale(), 4);
    EXPECT_EQ(told, 2); // the screens that show the speed hear each real change
    // The callback refers to the local variable told, so it must be gone before this function
    // returns. The scale is shared with other tests too and goes back to 1.
    TimeScaleUtils::mChanged = nullptr;
    Time::SetTimeScale(1);
}

TEST(LiveClock, WithoutAClockTheLiveReadsAsPausedAndOver) {
    LiveTimeManager::SetInstance(nullptr);
    EXPECT_TRUE(LiveTimeManager::IsPause());
    EXPECT_TRUE(LiveTimeManager::IsEnd());
    EXPECT_EQ(LiveTimeManager::MusicTime(), 0);
    EXPECT_EQ(LiveTimeManager::AdvanceTheMusicTime(1), 0);
}

TEST(LiveClock, ProgressAndTimesAroundTheSong) {
    // Without a song there is no length to divide by; the progress reads as complete and the live
    // as over as soon as the time passes 0.
    LiveTimeData empty;
    empty.SetMusicTime(0.01f);
    EXPECT_EQ(empty.GetMusicProgress(), 1);
    EXPECT_TRUE(empty.IsEnd());

    const Ptr<MusicMst> song = New<MusicMst>();
    song->m_length = 100;
    song->m_delayTime = 2;
    LiveTimeData clock(song);
    song->m_length = 50; // the length is the one the song had when the live began
    clock.SetMusicTime(-3);
    // The call time runs behind the music time by the song's delay: -3 - 2 = -5.
    EXPECT_FLOAT_EQ(clock.CallMusicTime(), -5);
    // Time before the song counts as remaining: 100 - (-3) = 103. The progress stays at 0 there
    // and does not turn negative.
    EXPECT_FLOAT_EQ(clock.GetRemainingTime(), 103);
    EXPECT_EQ(clock.GetMusicProgress(), 0);
    EXPECT_EQ(clock.MusicMst(), song);
}

TEST(SongStart, AllowsForDelayAndLatency) {
    // The three seconds before the song are not part of this wait. It is the delay less the
    // latency, 2 - 0.1 = 1.9 s.
    EXPECT_FLOAT_EQ(SongStart::At(-3, 2, 0.1f).WaitSeconds, 1.9f);
    // Joining at 30 s starts inside the audio: 30 - 2 + 0.1 = 28.1 s, given in milliseconds.
    EXPECT_EQ(SongStart::At(30, 2, 0.1f).OffsetMilliseconds, 28100);
}

TEST(AppealTime, CountsDownToEachWindow) {
    // A window lasts 1 s and is announced 3 s ahead. The third begins at 20.5 while the second is
    // still open, so it gets no countdown of its own, opens late at 21 and still closes at 20.5 +
    // 1 = 21.5.
    AppealTimeSystem windows({AppealTimeData(10), AppealTimeData(20), AppealTimeData(20.5f)});
    string trace;
    float time = 0;
    windows.OnStartForCountdown += [&] { trace += fmt::format("count {}, ", time); };
    windows.OnChanged += [&](bool isOn) { trace += fmt::format("{} {}, ", isOn ? "on" : "off", time); };
    // The callbacks print this same variable, so each trace entry carries the time of the update
    // that raised it. The off and on at 21 both come from one update.
    for (; time < 30; time += 0.5f) windows.Update(time);
    EXPECT_EQ(trace, "count 7, on 10, off 11, count 17, on 20, off 21, on 21, off 21.5, ");

    trace.clear();
    // The windows are already off after the loop, so this call raises nothing; a repeated state is
    // no change.
    windows.SetState(false);
    windows.SetState(true);
    EXPECT_EQ(trace, "on 30, ");
    // The state is on at this point, so switching it off would raise an event if the handlers were
    // still attached.
    windows.Dispose();
    windows.SetState(false);
    EXPECT_EQ(trace, "on 30, ");
}

TEST(AppealTime, ASongWithoutWindowsRaisesNothing) {
    AppealTimeSystem windows;
    int raised = 0;
    windows.OnStartForCountdown += [&] { ++raised; };
    windows.OnChanged += [&](bool) { ++raised; };
    for (const float time : {0.f, 5.f, 100.f}) windows.Update(time);
    EXPECT_EQ(raised, 0);
}

TEST(AppealTime, EveryClientOfARoomOpensThePatternItSends) {
    // Each row is song, pattern and start times, with the times split by a slash. Song 5 is there
    // to show that its 99 never leaks into the picks for song 4.
    AppealTimingTable::LoadFromCsv("4,1,[10]\n4,2,[20/30]\n5,1,[99]");
    MusicTable::LoadFromCsv("4\n6");
    const MusicMst& song = *MusicTable::First();
    RandomGenerator dice(3);
    const auto starts = [&](optional<u32> patternId, const MusicMst& music) {
        return Select(AppealTimeSystem::PickTimings(music, patternId, dice), &AppealTimeData::StartTime);
    };
    EXPECT_EQ(starts(2, song), (List<float>{20, 30}));
    EXPECT_EQ(starts(1, song), List<float>{10});
    // An unknown pattern gives no windows. Falling back to a random draw here would let the
    // clients of one room open different patterns.
    EXPECT_TRUE(starts(3, song).empty());
    EXPECT_TRUE(starts({}, *MusicTable::FindAtMusicId(6)).empty());
    // With no pattern given, one of the song's own patterns is drawn as a whole, so the result is
    // one of two lists and never a mix.
    const auto drawn = starts({}, song);
    EXPECT_TRUE(drawn == List<float>{10} || drawn == (List<float>{20, 30}));
}

TEST(BeatEventScheduler, FiresOneOverdueEntryPerUpdate) {
    using State = CallInfo::CyalumeState;
    // Each state is a beat and a type. Beat 4 is due at 4 * 0.5 = 2 s, so 1.99 fires nothing and 2
    // fires type 1.
    const List<State> five = {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}};
    // At 120 bpm a beat lasts 0.5 s. (list, start index, a new list given without a restart, times, fired,
    // ended)
    const std::tuple<List<State>, int, optional<List<State>>, List<float>, string, bool> cases[] = {
        {five, 0, {}, {1.99f, 2, 10, 10, 10}, ".1.2.3.4.", false},
        {five, 2, {}, {2.99f, 3, 10, 10}, ".3.4.5.", true},
        {{}, 0, {}, {0, 100}, "..", true},
        // The entry that waits stays; the new list has no second one.
        {five, 0, List<State>{{1, 9}}, {0.4f, 2, 10}, ".1..", true},
    };
    for (const auto& [list, start, replaced, times, expected, ended] : cases) {
        BeatEventScheduler<State> scheduler(120, New<List<State>>(list));
        scheduler.Init(start);
        // Init has already taken up the entry at the start index, so the replacement affects just
        // the entries after it. In the last case type 1 still fires at 2 s, although the new list
        // holds beat 1 with type 9.
        if (replaced) scheduler.SetSchedule(New<List<State>>(*replaced));
        string trace;
        scheduler.OnExecute = [&](const State& state) { trace += std::to_string(state.Type()); };
        for (const float time : times) {
            scheduler.Update(time);
            // The dot closes an update. Three updates at 10 s give "2.3.4.", one entry each,
            // although all of them were overdue at the first.
            trace += '.';
        }
        EXPECT_EQ(trace, expected) << expected;
        EXPECT_EQ(scheduler.IsEnd(), ended) << expected;
    }
}

TEST(Calls, RatesATapByItsPressAndAHoldByItsLength) {
    // At 120 bpm the first touch is a tap at 4 s, and the second a hold from 6 s to 7 s.
    const auto chart =
        CallInfo::Decode({"chart", ToBytes(R"({"touches": [{"start": 8, "end": 8}, {"start": 12, "end": 14}],
                                                              "colors": [{"beat": 0, "positions": [1, 2]}]})")});
    EXPECT_EQ(chart->CyalumeColors()[0].PositionTypes()[1], POSITION_TYPE::LEFT_FRONT);
    const auto unset = CallInfo::Decode(
        {"unset",
         ToBytes(R"({"touches": [{"start": 8}], "states": [{"type": 2}], "colors": [{"beat": 1}]})")});
    // Fields left out of the JSON read as values that the validity checks refuse, and not as beat
    // 0 or colour 0, which would be real data.
    EXPECT_EQ(unset->Touchs()[0].EndBeat(), -1);
    EXPECT_FALSE(CallInfo::IsValidBeat(unset->CyalumeStates()[0].Beat()));
    EXPECT_FALSE(CallInfo::IsValidColor(unset->CyalumeColors()[0].Colors()[4]));
    EXPECT_FALSE(CallInfo::IsValidPositionType(POSITION_TYPE::SIZEOF));
    // A tap takes the error of its press: 3.8 is 0.2 early, so Great. A press at 4 held until 5
    // earns nothing, nor does one released at 3.98, before the beat. A hold takes the error of its
    // length: 6 to 7.3 lasts 1.3 s instead of 1, 0.3 off, so Good.
    const std::tuple<float, float, TimingResult> cases[] = {
        {4.08f, 4.2f, Perfect}, {3.8f, 4.1f, Great},     {4.3f, 4.4f, Good},  {4.4f, 4.5f, Invalid},
        {4, 5, Invalid},        {3.95f, 3.98f, Invalid}, {6, 7.05f, Perfect}, {6, 7.3f, Good}};
    for (const auto& [press, release, expected] : cases) {
        CallTimingCreator creator(chart->Touchs(), 120);
        CallTimingChacker checker;
        creator.OnStartTiming([&](const CallTimingData& data) { checker.SetTimingData(data); });
        // A step of 1/64 is exact in binary, so the sum hits 4 s and 6 s without drift.
        for (float time = 0; time <= release; time += 1 / 64.f) creator.Update(time);
        checker.CallStart(press);
        EXPECT_EQ(checker.JudgeCallTiming(release - press, release), expected) << press << " to " << release;
        EXPECT_EQ(checker.JudgeCallTiming(release - press, release), Invalid); // the call is used up
    }
}

TEST(Calls, AnErrorOnABoundaryKeepsTheBetterRating) {
    // The limits 0.1, 0.25 and 0.35 belong to the better rating, for early and late presses alike.
    const std::tuple<float, TimingResult> cases[] = {
        {0.1f, Perfect}, {-0.1f, Perfect}, {0.25f, Great}, {0.35f, Good}, {-0.35f, Good}, {0.36f, Invalid},
    };
    for (const auto& [diff, expected] : cases)
        EXPECT_EQ(CallTimingChacker::JudgeTiming(diff), expected) << diff;
}

TEST(Calls, TheWalkEndsAfterTheLastCallAndTellsEachEnd) {
    // At 60 bpm a beat lasts one second, so the beats here read directly as seconds.
    CallTimingCreator creator({{2, 2}, {4, 6}}, 60);
    string trace;
    creator.OnStartTiming(
        [&](const CallTimingData& data) { trace += fmt::format("open {} ", data.Length()); });
    creator.OnEndTiming([&] { trace += "end "; });
    for (const float time : {1.f, 2.f, 4.f, 5.f, 6.f, 7.f}) creator.Update(time);
    EXPECT_EQ(trace, "open 0 end open 2 end ");
    EXPECT_TRUE(creator.IsEnd());
    EXPECT_FALSE(creator.DebugTiming());
    EXPECT_EQ(creator.OneBeatTime(), 1);
}

TEST(ActionTimer, FiresOnceAtItsScaledTimeAndKillingIsSilent) {
    int fired = 0;
    ActionTimer timer;
    // (seconds, time scale, deltas, fires)
    const std::tuple<float, float, List<float>, int> cases[] = {
        {0, 1, {0}, 1}, {10, 2, {2.5f, 2.5f}, 1}, {10, 2, {2.5f, 2.4f}, 0}, {10, 0, {100}, 0}};
    // Deltas are multiplied by the scale: 2.5 + 2.5 at scale 2 makes the full 10 s, while 2.5 +
    // 2.4 makes 9.8 and does not fire. Zero seconds fire on the first update even with a delta of
    // 0.
    for (const auto& [seconds, scale, deltas, fires] : cases) {
        fired = 0;
        timer.Start(seconds, [&] { ++fired; });
        timer.TimeScale(scale);
        for (const float delta : deltas) timer.Update(delta);
        // One more update after the deltas would expose a timer that fires a second time.
        timer.Update(0);
        EXPECT_EQ(fired, fires) << seconds << " s at " << scale;
    }
    // Restarting keeps the time and the callback.
    timer.Start(1, [&] { ++fired; });
    timer.TimeScale(1);
    timer.Update(1);
    timer.Restart();
    timer.Update(1);
    EXPECT_EQ(fired, 2);

    fired = 0;
    timer.Restart();
    // Killing and Stop(false) both end a running timer without its callback, and a later update of
    // 100 s does not wake it.
    timer.Kill();
    timer.Update(100);
    timer.Restart();
    timer.Stop(false);
    timer.Update(100);
    EXPECT_EQ(fired, 0);
    timer.Dispose();
    timer.Stop(true);
    EXPECT_EQ(fired, 0);
}

TEST(Counter, AChangeTellsItsDirectionOnce) {
    Counter counter(0, 99);
    string trace;
    counter.OnAdd([&] { trace += "add "; });
    counter.OnSub([&] { trace += "sub "; });
    counter.OnChanged([&] { trace += "changed "; });
    counter.OnReset([&] { trace += "reset "; });
    // 120 is cut to the upper limit of 99, which is still a change from 0. Setting 99 again, or
    // incrementing at the limit, returns false and tells nobody.
    EXPECT_TRUE(counter.SetValue(120));
    EXPECT_FALSE(counter.SetValue(99));
    EXPECT_FALSE(counter.Increment());
    EXPECT_TRUE(counter.Decrement());
    // Going back to the start reports a reset alone, without sub or changed.
    counter.Init();
    EXPECT_EQ(trace, "add changed sub changed reset ");
    counter.Dispose();
    counter.Increment();
    EXPECT_EQ(trace, "add changed sub changed reset ");
}

TEST(Conditions, EachEndsInItsOwnWay) {
    // The conditions read these two through their callbacks, so assigning to them below moves the
    // time.
    float now = 5, delta = 0.25f;
    Conditions::Timer timer(2, [&] { return now; });
    Conditions::DeltaTimer deltaTimer(0.5f, [&] { return delta; });
    Conditions::Prompt prompt;
    Conditions::Endless endless;
    bool checked = false;
    Conditions::Event event([&] { return checked; });
    EXPECT_FALSE(timer.CheckCondition());
    // Each check adds one delta, so the checks themselves drive this timer: 0.25 now, 0.5 and done
    // at the next one. An extra check would shift the result.
    EXPECT_FALSE(deltaTimer.CheckCondition());
    EXPECT_FALSE(prompt.CheckCondition());
    now = 7;
    checked = true;
    EXPECT_TRUE(timer.CheckCondition());
    EXPECT_TRUE(deltaTimer.CheckCondition());
    prompt.Init();
    EXPECT_TRUE(prompt.CheckCondition());
    EXPECT_FALSE(endless.CheckCondition());
    EXPECT_TRUE(event.CheckCondition());
    EXPECT_FALSE(Conditions::Event(nullptr).CheckCondition());
    // Init starts both over: the timer from 7, so it ends at 9, and the delta timer from nothing,
    // so one check gives 0.25 again.
    timer.Init();
    deltaTimer.Init();
    EXPECT_FALSE(timer.CheckCondition());
    EXPECT_FALSE(deltaTimer.CheckCondition());

    // Every draw lies between both ends.
    const auto dice = New<RandomGenerator>(7);
    for (int draw = 0; draw < 20; ++draw) {
        Conditions::RandomTimer random(
            8, 12, [&] { return now; }, dice);
        // A fresh timer starts at the current time on each pass. After 7.99 s no draw may have
        // ended, and after 12 s in total each must have.
        now += 7.99f;
        EXPECT_FALSE(random.CheckCondition());
        now += 4.01f;
        EXPECT_TRUE(random.CheckCondition());
    }
}

TEST(RandomSelector, DrawsByWeightAndNeverAZeroWeight) {
    RandomGenerator dice(11);
    std::array<int, 3> chosen{};
    // The call to at() throws if a draw returns -1, so a failed choice cannot pass unnoticed.
    for (int draw = 0; draw < 400; ++draw) ++chosen.at(RandomSelector::Choice({1, 0, 3}, dice));
    EXPECT_EQ(chosen[1], 0);
    // The expected split is about 100 to 300; asking for more than double leaves room for chance.
    EXPECT_GT(chosen[2], chosen[0] * 2);
    EXPECT_GT(chosen[0], 0);
    EXPECT_EQ(RandomSelector::Choice({0, 0}, dice), -1);
    EXPECT_EQ(RandomSelector::Choice({}, dice), -1);
    // Probabilities outside 0 to 1 act as certain and impossible.
    EXPECT_TRUE(RandomSelector::DecisionByProbability(1.5f, dice));
    EXPECT_FALSE(RandomSelector::DecisionByProbability(-1, dice));
}

TEST(LiveEvents, ACombinedFlagMatchesOnlyItself) {
    using enum LiveEventType;
    EXPECT_TRUE(LiveEventManager::IsInvalid());
    // Without an instance a raised flag goes nowhere, and asking for it simply gives false.
    LiveEventManager::OnFlag(STUN);
    EXPECT_FALSE(LiveEventManager::HasFlag(STUN));

    const Ptr<LiveEventManager> events = New<LiveEventManager>();
    LiveEventManager::SetInstance(events);
    LiveEventManager::OnFlag(TEAM_A);
    // Both parts of TEAM_A_STUN are now raised, each by itself. The manager must not merge them
    // into one mask, or a stun of one team would be reported as soon as the two flags came from
    // separate events.
    LiveEventManager::OnFlag(STUN);
    EXPECT_TRUE(LiveEventManager::HasFlag(STUN));
    EXPECT_FALSE(LiveEventManager::HasFlag(TEAM_A_STUN));
    LiveEventManager::OnFlag(LiveEventTypeExt::OnFlag(TEAM_A, STUN));
    EXPECT_TRUE(LiveEventManager::HasFlag(TEAM_A_STUN));
    events->ResetFlags();
    EXPECT_FALSE(LiveEventManager::HasFlag(TEAM_A));
    LiveEventManager::SetInstance(nullptr);

    // Pins the numbers. A team's event is the team's bit plus the event's bit, so TEAM_A_STUN is
    // 8192 + 32 = 8224.
    const std::pair<LiveEventType, i32> values[] = {
        {NONE, 0},
        {VOCAL, 2},
        {DANCE, 4},
        {STYLE, 8},
        {DANGER, 16},
        {STUN, 32},
        {BREAK, 64},
        {COUNTER_SUCCESS, 128},
        {SKILL_ACTIVETION, 256},
        {NORMAL_APPEAL, 512},
        {LIVE_APPEAP, 1024},
        {SP_APPEAL, 2048},
        {VOLTAGE_CHANGED, 4096},
        {TEAM_A, 8192},
        {TEAM_B, 16384},
        {TEAM_A_COUNTER_SUCCESS, 8320},
        {TEAM_B_COUNTER_SUCCESS, 16512},
        {TEAM_A_STUN, 8224},
        {TEAM_B_STUN, 16416},
        {TEAM_A_DANGER, 8208},
        {TEAM_B_DANGER, 16400},
        {TEAM_A_BREAK, 8256},
        {TEAM_B_BREAK, 16448},
    };
    for (const auto& [type, value] : values) EXPECT_EQ(static_cast<i32>(type), value);
    EXPECT_TRUE(LiveEventTypeExt::HasFlag(TEAM_B_BREAK, BREAK));
    // The helper asks for all bits of its second argument: 16384 lacks the 64 in TEAM_B_BREAK.
    EXPECT_FALSE(LiveEventTypeExt::HasFlag(TEAM_B, TEAM_B_BREAK));
    EXPECT_EQ(LiveEventTypeExt::OffFlag(TEAM_B_BREAK, TEAM_B), BREAK);
}

} // namespace
} // namespace kelm::test
