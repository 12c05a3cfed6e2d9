#include "content/downloads/file_download.h"

#include "base/log.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

#include <cmath>
#include <ctime>

namespace kelm {
namespace {

constexpr float MIN_PROGRESS_STEP = 0.001f;

} // namespace

string JoinAddress(string_view base, string_view name) {
    return fmt::format("{}{}{}", base, base.empty() || base.ends_with('/') ? "" : "/", name);
}

string WithTimeStamp(string_view address) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", localtime_r(&now, &local));
    return fmt::format("{}?time={}", address, stamp);
}

float StallClock::Step(float progress, float deltaTime) {
    if (m_isTotalTime || std::abs(progress - m_lastProgress) <= MIN_PROGRESS_STEP)
        m_waited += deltaTime;
    else
        m_waited = 0;
    m_lastProgress = progress;
    return m_waited;
}

Routine Download(FileDownload download) {
    if (download.IsRequestedLater) co_await Wait::NextFrame();
    const Fetch fetch(download.Address);
    StallClock clock(download.IsTotalTime);
    if (!download.IsRequestedLater) co_await Wait::NextFrame();
    while (!fetch.IsDone()) {
        const float progress = fetch.Progress();
        download.OnProgress(progress);
        if (clock.Step(progress, Time::UnscaledDeltaTime()) >= download.Timeout) break;
        co_await Wait::NextFrame();
    }
    const auto accept = [&] {
        if (!fetch.IsDone()) Throw(ErrorKind::Io, "timed out");
        if (WWWExtensions::IsError(&fetch)) Throw(ErrorKind::Io, "{}", fetch.Error());
        download.Accept(fetch.Body());
    };
    download.OnEnded(Guarded(download.Address, accept, LogLevel::Warning));
}

} // namespace kelm
