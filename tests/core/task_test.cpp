#include "core/task.h"

#include "base/list.h"

#include <gtest/gtest.h>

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
    const std::pair<milliseconds, string_view> cases[] = {
        {milliseconds(0), "0.0 秒"},        {milliseconds(1005), "1.5 秒"},
        {milliseconds(12340), "12.340 秒"}, {milliseconds(59999), "59.999 秒"},
        {milliseconds(61250), "1.250 秒"},
    };
    for (const auto& [elapsed, text] : cases)
        EXPECT_EQ(Task::ToElapsedTime(elapsed), text) << elapsed.count();
}

TEST_F(TaskTest, SingleRunsInOrderOutlivesItsObjectAndIgnoresARepeatedNext) {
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
    pending[0]();
    pending[1]();
    EXPECT_EQ(trace, "aab..");
}

TEST_F(TaskTest, ReusableStartsOverAfterARunOrAnAbandonedOne) {
    SingleTaskReusable task{Waiting('a'), Instant('b')};
    task.Play(Done());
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
    screen->task.Add(Keep(screen, [](Action<>) {}));
    screen->task.Play(Keep(screen, [] {}));
    EXPECT_EQ(screen.UseCount(), 3u);
    pending.clear();
    EXPECT_EQ(screen.UseCount(), 1u);
}

TEST_F(TaskTest, CountdownCompletesOnItsLastCall) {
    for (const auto& [count, expected] : {std::pair{0, "u."}, {1, "u."}, {3, "uuu."}}) {
        trace.clear();
        const Action<> call = MultiTask::CallOfCounts(count, Done(), [&] { trace += 'u'; });
        for (int i = 0; i < 5; ++i) call();
        EXPECT_EQ(trace, expected);
    }
}

} // namespace
} // namespace kelm
