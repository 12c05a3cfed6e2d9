#pragma once

#include "base/action.h"
#include "base/types.h"

#include <chrono>
#include <initializer_list>
#include <memory>

namespace kelm {

/// One step of a chain. It calls the `next` it is given when its work is done, at once or frames later.
/// Further calls of the same `next` do nothing; never calling it abandons the chain.
using Step = Action<Action<>>;

/// What the step chains share. A chain object only collects steps: a run belongs to its pending `next`, so
/// the object may be a local, and an abandoned run frees all that its steps held.
///
///     SingleTask task;
///     task.Add(Keep(this, &HomeScene::LoadBanners));
///     task.Add("fade in", [](Action<> next) { FadeManager::FadeIn(next); });
///     task.Play(onCompleted);
class Task {
public:
    /// Whether run names and step labels are logged: the way to see where a chain is stuck.
    static inline bool IsLogEnabled = false;
    /// How long a step or run took, as the log writes it: the seconds within the minute and the milliseconds
    /// within the second, without leading zeros ("1.5 秒" for 1.005 s).
    static string ToElapsedTime(std::chrono::steady_clock::duration elapsed);

    /// Appends a step. An empty step, or any step while the chain plays, is dropped.
    void Add(Step step) { Add({}, std::move(step)); }
    void Add(string_view label, Step step);

    /// Starts a run; without steps it completes at once. The completion may fill and play the chain again.
    /// Playing a chain that is already playing starts a second run over the same steps.
    void Play(Action<> onCompleted = {}) { Play({}, std::move(onCompleted)); }
    void Play(string_view name, Action<> onCompleted);

    /// Adds the step `each(element, next)` for every element of `list`, then plays.
    template <class Range, class Each>
    void PlayAll(const Range& list, Each each, Action<> onCompleted = {}) {
        for (const auto& element : list) Add([each, element](Action<> next) { each(element, next); });
        Play(std::move(onCompleted));
    }

    bool IsPlaying() const;

protected:
    enum class Kind { Serial, SerialReusable, Parallel };
    Task(Kind kind, std::initializer_list<Step> steps);

private:
    struct Steps;
    struct Run;

    Kind m_kind;
    std::shared_ptr<Steps> m_steps;
    std::weak_ptr<Run> m_run;
};

/// Runs its steps one after another, then forgets them.
class SingleTask : public Task {
public:
    SingleTask(std::initializer_list<Step> steps = {}) : Task(Kind::Serial, steps) {}

    using Task::Play;
    template <class Range, class Each>
    static void Play(const Range& list, Each each, Action<> onCompleted) {
        SingleTask().PlayAll(list, std::move(each), std::move(onCompleted));
    }
};

using ITask = Task;

/// Runs its steps one after another and keeps them for the next run. Held as a field, its steps must bind
/// the owner with `Weak`: `Keep` would make the owner keep itself.
class SingleTaskReusable : public Task {
public:
    SingleTaskReusable(std::initializer_list<Step> steps = {}) : Task(Kind::SerialReusable, steps) {}

    /// A one-off chain, so a plain one.
    using Task::Play;
    template <class Range, class Each>
    static void Play(const Range& list, Each each, Action<> onCompleted) {
        SingleTask::Play(list, std::move(each), std::move(onCompleted));
    }
};

/// Starts all its steps at once and completes when each has called back.
class MultiTask : public Task {
public:
    MultiTask(std::initializer_list<Step> steps = {}) : Task(Kind::Parallel, steps) {}

    using Task::Play;
    template <class Range, class Each>
    static void Play(const Range& list, Each each, Action<> onCompleted) {
        MultiTask().PlayAll(list, std::move(each), std::move(onCompleted));
    }

    /// A callback that runs `onUpdated` on each of its first `count` calls (at least one) and `onCompleted`
    /// after the last of them. Calls made from inside either are not counted.
    static Action<> CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated = {});
    /// The countdown is itself the callback here, so both names give it.
    static Action<> CallOfCountsFromDelegate(int count, Action<> onCompleted, Action<> onUpdated = {}) {
        return CallOfCounts(count, std::move(onCompleted), std::move(onUpdated));
    }
};

using SingleTaskWithLog = SingleTask;
using SingleTaskWithTimeLog = SingleTask;
using MultiTaskWithLog = MultiTask;
using MultiTaskWithTimeLog = MultiTask;

} // namespace kelm
