#include "core/task.h"

#include "base/error.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace kelm {

struct Task::Steps {
    std::vector<Step> m_list;
};

struct Task::Run : std::enable_shared_from_this<Run> {
    Kind kind;
    std::shared_ptr<Steps> steps;
    std::shared_ptr<bool> isPlaying;
    Action<> onCompleted;
    size_t started = 0;
    /// A parallel run's count of the steps that have called back.
    Action<> countdown;

    void Start() {
        *isPlaying = true;
        if (kind != Kind::Parallel) return Advance();
        countdown = MultiTask::CallOfCountsFromDelegate(int(steps->m_list.size()), [weak = weak_from_this()] {
            if (const auto run = weak.lock()) run->Finish();
        });
        while (started < steps->m_list.size()) StartNextStep();
    }

    void Advance() {
        if (started < steps->m_list.size()) return StartNextStep();
        Finish();
    }

    void StartNextStep() {
        // A copy: the run may end, and clear the list, while the step is still on the stack.
        const Step step = steps->m_list[started++];
        auto link = std::make_shared<std::shared_ptr<Run>>(shared_from_this());
        step([link] {
            const auto run = *link;
            if (!run) return;
            run->OnStepDone();
            // Dropped only once the call has returned: a call from inside it still counts.
            link->reset();
        });
    }

    void OnStepDone() {
        if (kind != Kind::Parallel) return Advance();
        countdown();
    }

    void Finish() {
        *isPlaying = false;
        // The steps may be all that keeps their owner alive, so they go only after the completion.
        decltype(steps->m_list) finished;
        if (kind != Kind::SerialReusable) finished.swap(steps->m_list);
        onCompleted.Take()();
    }
};

string FormatElapsedTime(std::chrono::steady_clock::duration elapsed) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    return fmt::format("{}.{} 秒", milliseconds / 1000 % 60, milliseconds % 1000);
}

Task::Task(Kind kind, std::initializer_list<Step> steps) : m_kind(kind) {
    for (const Step& step : steps) Add(step);
}

void Task::Add(Step step) {
    if (!step || IsPlaying()) return;
    auto steps = m_steps.lock();
    if (!steps) m_held = steps = std::make_shared<Steps>();
    m_steps = steps;
    steps->m_list.push_back(std::move(step));
}

void Task::Play(Action<> onCompleted) {
    const auto steps = m_steps.lock();
    if (!steps || steps->m_list.empty()) return onCompleted();
    if (m_kind != Kind::SerialReusable) m_held.reset();

    const auto run = std::make_shared<Run>();
    run->kind = m_kind;
    run->steps = steps;
    run->isPlaying = m_isPlaying;
    run->onCompleted = std::move(onCompleted);
    run->Start();
}

void Task::GetEnumerator() const {
    Throw(ErrorKind::NotImplemented, "a chain does not list its steps");
}

bool Task::IsPlaying() const {
    return *m_isPlaying;
}

MultiTask::Countdown::Countdown(int count, Action<> onCompleted, Action<> onUpdated)
    : m_remaining(count), m_onCompleted(std::move(onCompleted)), m_onUpdated(std::move(onUpdated)) {}

bool MultiTask::Countdown::MoveNext() {
    if (m_state == State::Done) return false;
    // Busy until this call is counted, so calls from inside the callbacks are not.
    m_state = State::Done;
    m_onUpdated();
    if (m_remaining-- < 2) {
        m_onCompleted.Take()();
        m_onUpdated = {};
        return false;
    }
    m_current = m_remaining;
    m_state = State::Waiting;
    return true;
}

void MultiTask::Countdown::Reset() {
    Throw(ErrorKind::NotSupported, "a countdown cannot start over");
}

void MultiTask::Countdown::Dispose() {
    m_state = State::Done;
    m_onCompleted = {};
    m_onUpdated = {};
}

MultiTask::Countdown MultiTask::CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated) {
    return {count, std::move(onCompleted), std::move(onUpdated)};
}

Action<> MultiTask::CallOfCountsFromDelegate(int count, Action<> onCompleted, Action<> onUpdated) {
    auto countdown = std::make_shared<Countdown>(count, std::move(onCompleted), std::move(onUpdated));
    return [countdown] { countdown->MoveNext(); };
}

} // namespace kelm
