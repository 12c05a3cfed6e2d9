/*
 * Drives the serial and parallel task chains with steps that write a letter into a shared trace
 * and a completion that writes a dot, so one string shows what ran, in which order and when a run
 * ended. A step either calls its next at once or parks it in a pending list, and the test calls
 * the parked ones in the order it wants, which stands in for asynchronous work without threads.
 * Parked nexts are indexed by the order in which their steps started, across runs, until the list
 * is cleared.
 */
#include "core/task.h"

#include "base/error.h"
#include "base/list.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace kelm {
namespace {

struct TaskTest : testing::Test {
    string trace;
    List<Action<>> pending;

    Step Instant(char name) {
        return [this, name](Action<> next) {
            trace += name;
            next();
        };
    }
    Step Waiting(char name) {
        // The letter is written when the step starts, not when it ends; a serial chain then stays
        // at this step until the test calls the stored next. Clearing the list instead abandons
        // the run.
        return [this, name](Action<> next) {
            trace += name;
            pending.push_back(next);
        };
    }
    Action<> Done() {
        return [this] { trace += '.'; };
    }
};

TEST(Task, WritesElapsedTimesAsSecondsWithinTheMinuteAndMilliseconds) {
    using std::chrono::milliseconds;
    // The digits after the point are the millisecond count without leading zeros, so 1005 ms is 1
    // second and 5 milliseconds and reads 1.5; whole minutes drop out, so 61250 ms reads 1.250.
    const std::pair<milliseconds, string_view> cases[] = {
        {milliseconds(0), "0.0 秒"},        {milliseconds(1005), "1.5 秒"},
        {milliseconds(12340), "12.340 秒"}, {milliseconds(59999), "59.999 秒"},
        {milliseconds(61250), "1.250 秒"},
    };
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(SingleTaskWithTimeLog::ToElapsedTime(elapsed), text) << elapsed.count();
}

TEST_F(TaskTest, SingleRunsInOrderOutlivesItsObjectAndIgnoresARepeatedNext) {
    // The chain is a temporary that is destroyed at the end of this line while b still waits, so
    // the run has to live on through the stored next.
    SingleTask{Instant('a'), Waiting('b'), Waiting('c')}.Play(Done());
    EXPECT_EQ(trace, "ab");
    pending[0]();
    pending[0]();
    EXPECT_EQ(trace, "abc");
    pending[1]();
    EXPECT_EQ(trace, "abc.");
}

TEST_F(TaskTest, TakesNoStepsWhilePlayingButDoesFromItsCompletion) {
    SingleTask task{Waiting('a')};
    task.Play([&] {
        // The completion runs after the chain has stopped playing and dropped its finished steps,
        // so b is accepted and the nested Play runs b alone; the last Play below finds nothing
        // left and just completes.
        task.Add(Instant('b'));
        task.Play(Done());
    });
    task.Add(Instant('x'));
    pending[0]();
    task.Play(Done());
    EXPECT_EQ(trace, "ab..");
}

TEST_F(TaskTest, ASecondRunStartsOverAndEndsWhenTheFirstHas) {
    SingleTask task{Waiting('a'), Instant('b')};
    task.Play(Done());
    task.Play(Done());
    // The first run to finish empties the chain: it adds b and a dot, and the other run, called
    // back next, finds no step left and adds a dot alone.
    pending[0]();
    pending[1]();
    EXPECT_EQ(trace, "aab..");
}

TEST_F(TaskTest, ReusableStartsOverAfterARunOrAnAbandonedOne) {
    SingleTaskReusable task{Waiting('a'), Instant('b')};
    task.Play(Done());
    // Clearing the list drops the one stored next of the first run, so that run cannot go on. The
    // reusable chain still starts again from a, and it keeps its steps after completing, which
    // gives the last a.
    pending.clear();
    task.Play(Done());
    pending[0]();
    task.Play(Done());
    EXPECT_EQ(trace, "aab.a");
}

TEST_F(TaskTest, MultiCompletesOnceEveryStepHasCalledBack) {
    MultiTask{Waiting('a'), Instant('b'), Waiting('c')}.Play([&] {
        trace += '.';
        for (const Action<>& next : pending) next();
    });
    pending[1]();
    pending[1]();
    EXPECT_EQ(trace, "abc");
    pending[0]();
    EXPECT_EQ(trace, "abc.");
}

TEST_F(TaskTest, PlaysOneStepPerElement) {
    const auto each = [&](char name, Action<> next) { Waiting(name)(next); };
    SingleTask::Play(string("ab"), each, Done());
    MultiTask::Play(string("cd"), each, Done());
    MultiTask::Play(string(), each, Done());
    EXPECT_EQ(trace, "acd.");
}

TEST_F(TaskTest, AnAbandonedChainFreesAnOwnerThatHoldsIt) {
    struct Screen : Object {
        SingleTask task;
    };
    Ptr<Screen> screen = New<Screen>();
    screen->task.Add(Waiting('a'));
    // The screen owns the chain, and the chain owns a step and a completion that own the screen: a
    // cycle, counted as 3 with the local pointer. Dropping the parked next has to free both, or
    // the screen would keep itself alive.
    screen->task.Add(Keep(screen, [](Action<>) {}));
    screen->task.Play(Keep(screen, [] {}));
    EXPECT_EQ(screen.UseCount(), 3u);
    pending.clear();
    EXPECT_EQ(screen.UseCount(), 1u);

    // The chain stays playing: it takes no more steps, and what it held is gone.
    EXPECT_TRUE(screen->task.IsPlaying());
    screen->task.Add(Instant('x'));
    screen->task.Play(Done());
    EXPECT_EQ(trace, "a.");
}

TEST_F(TaskTest, ASecondRunStartsAtTheFirstStepAndTheOtherEndsAtItsNextAdvance) {
    SingleTask task{Instant('a'), Waiting('b'), Instant('c')};
    task.Play(Done());
    task.Play(Done());
    EXPECT_EQ(trace, "abab");
    pending[1]();
    EXPECT_EQ(trace, "ababc.");
    pending[0]();
    EXPECT_EQ(trace, "ababc..");
}

TEST_F(TaskTest, AStepAddedOnceTheNewerRunHasEndedReachesTheOlderOne) {
    SingleTask task{Waiting('a')};
    task.Play(Done());
    task.Play(Done());
    pending[1]();
    EXPECT_FALSE(task.IsPlaying());
    task.Add(Instant('b'));
    task.Add(Instant('c'));
    // Each run keeps its own position: the older one is already past one step, so in the refilled
    // chain it takes the second, c, and b is passed over.
    pending[0]();
    EXPECT_EQ(trace, "aa.c.");
}

TEST_F(TaskTest, MultiWhoseStepsAllCallBackAtOnceCompletesInsidePlay) {
    MultiTask task{Instant('a'), Instant('b')};
    task.Play(Done());
    EXPECT_EQ(trace, "ab.");
    EXPECT_FALSE(task.IsPlaying());
}

TEST_F(TaskTest, CountdownCompletesOnItsLastCall) {
    for (const auto& [count, expected] : {std::pair{0, "u."}, {1, "u."}, {3, "uuu."}}) {
        trace.clear();
        const Action<> call = MultiTask::CallOfCountsFromDelegate(count, Done(), [&] { trace += 'u'; });
        for (int i = 0; i < 5; ++i) call();
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(TaskTest, CountdownAsASequenceWaitsWithItsRemainingCountThenFinishes) {
    MultiTask::Countdown countdown = MultiTask::CallOfCounts(3, Done(), [&] { trace += 'u'; });
    EXPECT_TRUE(countdown.MoveNext());
    // Current gives the calls still to come; the third MoveNext runs the update and the completion
    // and returns false, and a fourth does neither.
    EXPECT_EQ(countdown.Current(), 2);
    EXPECT_TRUE(countdown.MoveNext());
    EXPECT_EQ(countdown.Current(), 1);
    EXPECT_FALSE(countdown.MoveNext());
    EXPECT_FALSE(countdown.MoveNext());
    EXPECT_EQ(trace, "uuu.");
    EXPECT_THROW(MultiTask::Countdown::Reset(), Error);

    MultiTask::Countdown disposed = MultiTask::CallOfCounts(2, Done());
    disposed.Dispose();
    EXPECT_FALSE(disposed.MoveNext());
    EXPECT_EQ(trace, "uuu.");
}

TEST_F(TaskTest, CountdownDoesNotCountCallsFromItsOwnUpdate) {
    Action<> call;
    int updates = 0;
    call = MultiTask::CallOfCountsFromDelegate(3, Done(), [&] {
        ++updates;
        call();
    });
    for (int i = 0; i < 4; ++i) call();
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(trace, ".");
}

TEST_F(TaskTest, MultiCompletesOnTheThirdDistinctNextInAnyOrder) {
    MultiTask{Waiting('a'), Waiting('b'), Waiting('c')}.Play(Done());
    for (const int index : {2, 0}) pending[index]();
    EXPECT_EQ(trace, "abc");
    // A repeat of a next already used must not count: were calls counted instead of steps, this
    // third one would complete the run while b still waits.
    pending[0]();
    EXPECT_EQ(trace, "abc");
    pending[1]();
    EXPECT_EQ(trace, "abc.");
    pending[0]();
    EXPECT_EQ(trace, "abc.");
}

template <class Chain>
void ExpectEmptyAndNullCasesCompleteAtOnce(TaskTest& test) {
    Chain chain;
    chain.Play(test.Done());
    chain.Play();
    chain.Add(nullptr);
    chain.Add("x", nullptr);
    chain.Play(test.Done());
    EXPECT_EQ(test.trace, "..") << typeid(Chain).name();
    EXPECT_FALSE(chain.IsPlaying());
    test.trace.clear();
}

TEST_F(TaskTest, EmptyChainsAndNullStepsCompleteAtOnce) {
    ExpectEmptyAndNullCasesCompleteAtOnce<SingleTask>(*this);
    ExpectEmptyAndNullCasesCompleteAtOnce<SingleTaskReusable>(*this);
    ExpectEmptyAndNullCasesCompleteAtOnce<MultiTask>(*this);

    SingleTaskWithTimeLog logged;
    logged.Add("x", nullptr);
    logged.Play("empty", Done());
    EXPECT_EQ(trace, ".");
}

TEST_F(TaskTest, TakesNoStepFromInsideARunningStep) {
    SingleTask task;
    task.Add([&](Action<> next) {
        trace += 'a';
        task.Add(Instant('x'));
        next();
    });
    task.Play(Done());
    EXPECT_EQ(trace, "a.");
}

TEST_F(TaskTest, PlayAllIsSerialOnASingleAndParallelOnAMulti) {
    const auto each = [this](int element, Action<> next) {
        trace += std::to_string(element);
        pending.push_back(next);
    };
    SingleTask::Play(List<int>{5, 7}, each, Done());
    EXPECT_EQ(trace, "5");
    pending[0]();
    EXPECT_EQ(trace, "57");
    pending[1]();
    EXPECT_EQ(trace, "57.");

    trace.clear();
    pending.clear();
    MultiTask::Play(List<int>{5, 7}, each, Done());
    EXPECT_EQ(trace, "57");
    for (const Action<>& next : List<Action<>>(pending)) next();
    EXPECT_EQ(trace, "57.");
}

// Through the interface: the element steps follow the steps a chain holds, and a chain that is playing takes
// none of them but runs what it holds once more.
TEST_F(TaskTest, PlayAllOnAnyChainAppendsOrStartsAFurtherRun) {
    const auto each = [this](int element, Action<> next) {
        trace += std::to_string(element);
        next();
    };
    SingleTaskReusable reusable{Waiting('x')};
    ITask& chain = reusable;
    ITaskExt::PlayAll(chain, List<int>{1, 2}, each, Done());
    EXPECT_EQ(trace, "x");
    // The chain still waits at x, so the step for 3 is refused and 3 appears nowhere in the trace,
    // but the call still starts a second run over x, 1 and 2 with its own completion.
    ITaskExt::PlayAll(chain, List<int>{3}, each, Done());
    EXPECT_EQ(trace, "xx");
    pending[0]();
    EXPECT_EQ(trace, "xx12.");
    pending[1]();
    EXPECT_EQ(trace, "xx12.12.");
}

TEST_F(TaskTest, ANextCalledAgainFromInsideItsOwnAdvanceCountsAgain) {
    // The link is dropped only after its call returns, so the second step's call of the first step's next,
    // made while that next is still running, moves the chain on once more.
    SingleTask task{Waiting('a'),
                    [&](Action<> next) {
                        trace += 'b';
                        // This step does not call its own next; c is reached through the repeated
                        // call of the first one.
                        pending[0]();
                    },
                    Instant('c')};
    task.Play(Done());
    pending[0]();
    EXPECT_EQ(trace, "abc.");
}

TEST_F(TaskTest, LoggingChainsRunTheirStepsLikeThePlainOnes) {
    SingleTaskWithTimeLog serial{{"one", Instant('a')}, {"two", Waiting('b')}};
    serial.Add("three", Instant('c'));
    serial.Play("TaskTest.Serial", Done());
    serial.Add("late", Instant('x'));
    EXPECT_EQ(trace, "ab");
    pending[0]();
    EXPECT_EQ(trace, "abc.");

    trace.clear();
    pending.clear();
    MultiTaskWithLog parallel{{"one", Waiting('a')}, {"two", Waiting('b')}};
    parallel.Play("TaskTest.Parallel", Done());
    pending[1]();
    EXPECT_EQ(trace, "ab");
    pending[0]();
    EXPECT_EQ(trace, "ab.");
    EXPECT_THROW(parallel.GetEnumerator(), Error);
    EXPECT_THROW(SingleTaskReusable().GetEnumerator(), Error);
}

TEST(Task, EachLoggingChainHasASwitchOfItsOwnThatStartsOn) {
    EXPECT_TRUE(SingleTaskWithLog::IsLogEnabled() && SingleTaskWithTimeLog::IsLogEnabled() &&
                MultiTaskWithLog::IsLogEnabled() && MultiTaskWithTimeLog::IsLogEnabled());
    MultiTaskWithLog::SetIsLogEnabled(false);
    EXPECT_TRUE(SingleTaskWithLog::IsLogEnabled() && MultiTaskWithTimeLog::IsLogEnabled());
    // The switch is shared state of the class and outlives the test, so it is put back for the
    // tests that run after this one.
    MultiTaskWithLog::SetIsLogEnabled(true);
}

} // namespace
} // namespace kelm
