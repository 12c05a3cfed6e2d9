#include "core/task.h"

#include "base/log.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace kelm {

struct Task::Steps {
    struct Entry {
        string label;
        Step step;
    };
    std::vector<Entry> entries;
    bool isPlaying = false;
};

struct Task::Run : std::enable_shared_from_this<Run> {
    Kind kind;
    string name;
    std::shared_ptr<Steps> steps;
    Action<> onCompleted;
    size_t started = 0;
    std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
    size_t unfinished = 0;

    void Start() {
        steps->isPlaying = true;
        if (kind != Kind::Parallel) return Advance();
        unfinished = steps->entries.size();
        while (started < steps->entries.size()) StartNextStep();
    }

    void Advance() {
        if (started < steps->entries.size()) return StartNextStep();
        Finish();
    }

    void StartNextStep() {
        // A copy: the run may end, and clear the list, while the step is still on the stack.
        const Steps::Entry entry = steps->entries[started++];
        if (IsLogEnabled) Log::Info("[{}] step {} {}", name, started, entry.label);
        auto link = std::make_shared<std::shared_ptr<Run>>(shared_from_this());
        entry.step([link, number = started, stepBegun = std::chrono::steady_clock::now()] {
            const auto run = std::exchange(*link, nullptr);
            if (!run) return;
            if (IsLogEnabled)
                Log::Info("[{}] step {} done in {}", run->name, number,
                          ToElapsedTime(std::chrono::steady_clock::now() - stepBegun));
            run->OnStepDone();
        });
    }

    void OnStepDone() {
        if (kind != Kind::Parallel) return Advance();
        if (--unfinished == 0) Finish();
    }

    void Finish() {
        if (IsLogEnabled)
            Log::Info("[{}] completed in {}", name, ToElapsedTime(std::chrono::steady_clock::now() - begun));
        steps->isPlaying = false;
        // The steps may be all that keeps their owner alive, so they go only after the completion.
        decltype(steps->entries) finished;
        if (kind != Kind::SerialReusable) finished.swap(steps->entries);
        onCompleted.Take()();
    }
};

string Task::ToElapsedTime(std::chrono::steady_clock::duration elapsed) {
    using namespace std::chrono;
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(elapsed).count();
    return fmt::format("{}.{} 秒", milliseconds / 1000 % 60, milliseconds % 1000);
}

Task::Task(Kind kind, std::initializer_list<Step> steps) : m_kind(kind) {
    for (const Step& step : steps) Add(step);
}

void Task::Add(string_view label, Step step) {
    if (!step || IsPlaying()) return;
    if (!m_steps) m_steps = std::make_shared<Steps>();
    m_steps->entries.push_back({string(label), std::move(step)});
}

void Task::Play(string_view name, Action<> onCompleted) {
    const auto steps = IsPlaying() ? m_run.lock()->steps : m_steps;
    if (!steps) return onCompleted();
    if (m_kind != Kind::SerialReusable) m_steps.reset();

    const auto run = std::make_shared<Run>();
    run->kind = m_kind;
    run->name = name;
    run->steps = steps;
    run->onCompleted = std::move(onCompleted);
    m_run = run;
    run->Start();
}

bool Task::IsPlaying() const {
    const auto run = m_run.lock();
    return run && run->steps->isPlaying;
}

Action<> MultiTask::CallOfCounts(int count, Action<> onCompleted, Action<> onUpdated) {
    struct Countdown {
        int remaining;
        Action<> onCompleted, onUpdated;
        bool isWaiting = true;
    };
    return [shared = std::make_shared<Countdown>(Countdown{count, onCompleted, onUpdated})] {
        const auto countdown = shared;
        if (!std::exchange(countdown->isWaiting, false)) return;
        countdown->onUpdated();
        countdown->isWaiting = countdown->remaining > 1;
        if (countdown->isWaiting) {
            --countdown->remaining;
            return;
        }
        countdown->onUpdated = {};
        countdown->onCompleted.Take()();
    };
}

} // namespace kelm
