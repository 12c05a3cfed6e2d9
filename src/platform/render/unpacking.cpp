#include "platform/render/unpacking.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/render/image.h"

namespace kelm {

/// The software renderer draws on every core, so the pictures get only a couple of threads.
constexpr int WORKERS = 2;
/// Pixels decoded ahead of their first use are held until then: a picture loaded and never drawn would hold
/// its pixels for as long as it lives. Past this many bytes, a picture is decoded when it is first needed
/// instead.
constexpr size_t BUDGET_BYTES = size_t{128} << 20;

struct Unpacking::Job {
    std::shared_ptr<const Bytes> file;
    string name;
    size_t pixelBytes = 0;
    /// Set by whoever decodes it, the worker or the one taking it, or by the one dropping it.
    std::atomic<bool> claimed = false;
    std::promise<Bytes> pixels;
    std::future<Bytes> taken = pixels.get_future();

    /// Safe on several threads at once: stb keeps its failure reason per thread, and nothing changes its
    /// settings for loading (flipping, unpremultiplying), which are global.
    void Run() {
        try {
            pixels.set_value(Image::DecodeBytes(*file, name));
        } catch (...) {
            pixels.set_exception(std::current_exception());
        }
    }
};

namespace {

std::atomic<size_t> g_bytesAhead = 0;

class Workers {
public:
    Workers() {
        for (int i = 0; i < WORKERS; ++i)
            m_threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    ~Workers() {
        for (std::jthread& thread : m_threads) thread.request_stop();
    }

    void Add(std::shared_ptr<Unpacking::Job> job) {
        {
            const std::scoped_lock lock(m_mutex);
            m_queue.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void Work(std::stop_token stop) {
        while (true) {
            std::shared_ptr<Unpacking::Job> job;
            {
                std::unique_lock lock(m_mutex);
                if (!m_wake.wait(lock, stop, [this] { return !m_queue.empty(); }) || stop.stop_requested())
                    return;
                job = std::move(m_queue.front());
                m_queue.pop_front();
            }
            if (!job->claimed.exchange(true)) job->Run();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::shared_ptr<Unpacking::Job>> m_queue;
    std::vector<std::jthread> m_threads; // last, so that the threads end before what they use goes
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

} // namespace

Unpacking Unpacking::Start(std::shared_ptr<const Bytes> file, string name, size_t pixelBytes) {
    Unpacking unpacking;
    size_t ahead = g_bytesAhead.load();
    do {
        if (pixelBytes > BUDGET_BYTES - std::min(ahead, BUDGET_BYTES)) return unpacking;
    } while (!g_bytesAhead.compare_exchange_weak(ahead, ahead + pixelBytes));
    unpacking.m_job = std::make_shared<Job>();
    unpacking.m_job->file = std::move(file);
    unpacking.m_job->name = std::move(name);
    unpacking.m_job->pixelBytes = pixelBytes;
    TheWorkers().Add(unpacking.m_job);
    return unpacking;
}

Unpacking& Unpacking::operator=(Unpacking&& other) noexcept {
    if (this != &other) {
        Drop();
        m_job = std::move(other.m_job);
    }
    return *this;
}

Unpacking::~Unpacking() {
    Drop();
}

void Unpacking::Drop() {
    if (!m_job) return;
    m_job->claimed = true;
    g_bytesAhead -= m_job->pixelBytes;
    m_job = nullptr;
}

Bytes Unpacking::Take() {
    const std::shared_ptr<Job> job = m_job;
    if (!job->claimed.exchange(true)) job->Run();
    Drop();
    return job->taken.get();
}

size_t Unpacking::BytesAhead() {
    return g_bytesAhead.load();
}

} // namespace kelm
