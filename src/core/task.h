#pragma once

#include "base/action.h"
#include "base/log.h"
#include "base/types.h"

#include <chrono>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <utility>

namespace kelm {

/// One step of a chain. It calls the `next` it is given when its work is done, at once or frames later.
/// Further calls of the same `next` do nothing; never calling it abandons the chain.
using Step = Action<Action<>>;

/// A chain of steps: `SingleTask`, `SingleTaskReusable` and `MultiTask` are played through it alike.
class ITask {
public:
    virtual void Add(Step task) = 0;
    virtual void Play(Action<> onCompleted) = 0;
    virtual ~ITask() = default;
};

namespace ITaskExt {

/// Adds to `self`, after any steps it holds, the step `onEnded(element, next)` for every element of `list`,
/// then plays it. The list's length is read again before each element. A chain that is playing takes none of
/// the steps and starts a further run of what it holds.
template <class Range, class Each>
void PlayAll(ITask& self, const Range& list, Each onEnded, Action<> onCompleted = {}) {
    const auto add = [&](const auto& element) {
        self.Add([onEnded, element](Action<> next) { onEnded(element, next); });
    };
    if constexpr (std::ranges::random_access_range<const Range> && std::ranges::sized_range<const Range>) {
        for (size_t index = 0; index < size_t(std::ranges::size(list)); ++index)
            add(std::ranges::begin(list)[index]);
    } else {
        for (const auto& element : list) add(element);
    }
    self.Play(std::move(onCompleted));
}

} // namespace ITaskExt

/// What the step chains share. A run belongs to its pending `next`, so the chain object may be a local, and
/// an abandoned run frees all that its steps held; the chain then stays playing over no steps.
///
///     SingleTask task;
///     task.Add(Keep(this, &HomeScene::LoadBanners));
///     task.Add("fade in", [](Action<> next) { FadeManager::FadeIn(next); });
///     task.Play(onCompleted);
class Task : public ITask {
public:
    /// Appends a step. An empty step, or any step while the chain plays, is dropped.
    void Add(Step step) override;
    /// The label is for the logging chains, which are called the same way; a plain chain drops it.
    void Add(string_view, Step step) { Add(std::move(step)); }

    /// Starts a run; without steps it completes at once. The completion may fill and play the chain again.
    /// Playing a chain that is already playing starts a second run over the same steps.
    void Play(Action<> onCompleted = {}) override;
    void Play(string_view, Action<> onCompleted) { Play(std::move(onCompleted)); }

    /// A chain never lists its steps: this always throws.
    [[noreturn]] void GetEnumerator() const;

    /// Adds the step `each(element, next)` for every element of `list`, then plays (`ITaskExt::PlayAll`).
    template <class Range, class Each>
    void PlayAll(const Range& list, Each each, Action<> onCompleted = {}) {
        ITaskExt::PlayAll(*this, list, std::move(each), std::move(onCompleted));
    }

    bool IsPlaying() const;

protected:
    enum class Kind { Serial, SerialReusable, Parallel };
    Task(Kind kind, std::initializer_list<Step> steps);

private:
    struct Steps;
    struct Run;

    Kind m_kind;
    /// The steps that the runs share: a step added once a newer run has ended still reaches an older one.
    std::weak_ptr<Steps> m_steps;
    /// The chain's own hold on them: kept only by a reusable chain once it plays, so that an abandoned run
    /// frees what its steps hold.
    std::shared_ptr<Steps> m_held;
    /// Outlives the steps: a chain whose run was abandoned stays playing and takes no more steps.
    std::shared_ptr<bool> m_isPlaying = std::make_shared<bool>(false);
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

    /// Counts calls down from `count`, one `MoveNext` a call: `onUpdated` runs on each counted call and
    /// `onCompleted` on the last (the first, for a count of 0 or 1). Calls made from inside either, and calls
    /// after the last, are not counted.
    class Countdown {
    public:
        Countdown(int count, Action<> onCompleted, Action<> onUpdated);

        /// One counted call. Whether the countdown still waits for more.
        bool MoveNext();
        /// The calls still awaited after the last counted one.
        int Current() const { return m_current; }
        /// A countdown cannot start over: this always throws.
        [[noreturn]] static void Reset();
        /// Finishes the countdown without completing it.
        void Dispose();

    private:
        enum class State { NotStarted, Waiting, Done };

        int m_remaining;
        Action<> m_onCompleted;
        Action<> m_onUpdated;
        State m_state = State::NotStarted;
        int m_current = 0;
    };

    static Countdown CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated = {});
    /// A callback whose every call advances a countdown once.
    static Action<> CallOfCountsFromDelegate(int count, Action<> onCompleted, Action<> onUpdated = {});
};

string FormatElapsedTime(std::chrono::steady_clock::duration elapsed);

/// A chain that carries a label per step and a name per run for the development log, and times them when
/// `Timed`. It wraps a plain chain rather than being one, so it is only ever played as a whole.
template <class Inner, bool Timed>
class LoggedTask {
public:
    using Entry = std::pair<string_view, Step>;

    /// Whether this kind of chain keeps its development log; each kind has a switch of its own.
    static bool IsLogEnabled() { return m_isLogEnabled; }
    static void SetIsLogEnabled(bool enabled) { m_isLogEnabled = enabled; }

    LoggedTask(std::initializer_list<Entry> steps = {}) {
        for (const auto& [label, step] : steps) Add(label, step);
    }

    /// Appends `task`, labelled; the plain chain's rules hold, so nothing is added while it plays.
    void Add(string_view text, Step task) {
        if (!task) return;
        m_task.Add([label = string(text), task = std::move(task)](Action<> next) {
            const auto begun = std::chrono::steady_clock::now();
            Log("step {}", label);
            task([label, begun, next = std::move(next)] {
                if constexpr (Timed) Log("step {} done in {}", label, ElapsedSince(begun));
                next();
            });
        });
    }

    void Play(string_view name, Action<> onCompleted = {}) {
        m_name = name;
        Log("{} plays", m_name);
        m_task.Play(
            [name = m_name, begun = std::chrono::steady_clock::now(), onCompleted = std::move(onCompleted)] {
                if constexpr (Timed)
                    Log("{} completed in {}", name, ElapsedSince(begun));
                else
                    Log("{} completed", name);
                onCompleted();
            });
    }

    /// A line of the development log, written as information (shown by `kelm-drive --verbose`) while this
    /// kind's switch is on: the way to see where a chain is stuck.
    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        if (m_isLogEnabled) kelm::Log::Info(format, std::forward<Args>(args)...);
    }

    /// How long a step or run took: the seconds within the minute and the milliseconds within the second,
    /// without leading zeros ("1.5 秒" for 1.005 s).
    static string ToElapsedTime(std::chrono::steady_clock::duration elapsed) requires Timed {
        return FormatElapsedTime(elapsed);
    }

    /// A chain never lists its steps: this always throws.
    [[noreturn]] void GetEnumerator() const { m_task.GetEnumerator(); }

private:
    static string ElapsedSince(std::chrono::steady_clock::time_point begun) {
        return ToElapsedTime(std::chrono::steady_clock::now() - begun);
    }

    Inner m_task;
    string m_name;
    static inline bool m_isLogEnabled = true;
};

using SingleTaskWithLog = LoggedTask<SingleTask, false>;
using SingleTaskWithTimeLog = LoggedTask<SingleTask, true>;
using MultiTaskWithLog = LoggedTask<MultiTask, false>;
using MultiTaskWithTimeLog = LoggedTask<MultiTask, true>;

} // namespace kelm
