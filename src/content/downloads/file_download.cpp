/*
 * Fetches one file per routine and builds the addresses for it. Download makes the request, then
 * each frame reports progress and feeds it to a StallClock until the fetch is done or the time-out
 * is reached. Both ways out lead to the same check, whose result goes to `OnEnded`.
 */
#include "content/downloads/file_download.h"

#include "base/log.h"
#include "core/www_extensions.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kelm {
namespace {

constexpr float MIN_PROGRESS_STEP = 0.001f;

/// Whether a relative path climbs above where it starts.
bool ClimbsOut(string_view path) {
    int depth = 0;
    // Stops at the first step below the start, so a later part cannot make up for it: "../a" would
    // otherwise end at 0 and pass. "a/../b" goes 1, 0, 1 and stays inside; "a/../../b" goes 1, 0,
    // -1 and climbs out.
    for (size_t begin = 0; begin <= path.size() && depth >= 0;) {
        const size_t end = std::min(path.find_first_of("/\\", begin), path.size());
        const string_view part = path.substr(begin, end - begin);
        depth += part == ".." ? -1 : part.empty() || part == "." ? 0 : 1;
        begin = end + 1;
    }
    return depth < 0;
}

} // namespace

string JoinAddress(string_view base, string_view name) {
    const bool isAbsolute =
        name.starts_with('/') || name.starts_with('\\') || name.find("://") != string::npos;
    if (isAbsolute || ClimbsOut(name))
        Throw(ErrorKind::InvalidData, "\"{}\" leads out of \"{}\"", name, base);
    const bool hasSeparator = base.empty() || base.ends_with('/') || base.ends_with('\\');
    return fmt::format("{}{}{}", base, hasSeparator ? "" : "/", name);
}

// `address` must not have a query already, since "?" is added regardless. The stamp counts whole
// seconds, so two calls within one second give the same address.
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
    // Updated every frame, so each step is measured against the frame before: a steady creep of
    // 0.0005 a frame counts as standing still, while a jump from 0.5 to 0.6 resets the wait.
    m_lastProgress = progress;
    return m_waited;
}

Routine Download(FileDownload download) {
    if (download.IsRequestedLater) co_await Wait::NextFrame();
    const Fetch fetch(download.Address);
    StallClock clock(download.IsTotalTime);
    if (!download.IsRequestedLater && !download.IsCheckedAtOnce) co_await Wait::NextFrame();
    while (!fetch.IsDone()) {
        const float progress = fetch.Progress();
        download.OnProgress(progress);
        const float waited = clock.Step(progress, Time::UnscaledDeltaTime());
        // With a `Timeout` of 30 and exactly 30 seconds counted, a plain time-out stops here and a
        // budget runs on.
        if (download.IsBudget ? waited > download.Timeout : waited >= download.Timeout) break;
        co_await Wait::NextFrame();
    }
    const auto accept = [&] {
        // The loop also ends by `break`, so an unfinished fetch is ruled out before its error and
        // body are read.
        if (!fetch.IsDone()) Throw(ErrorKind::Io, "timed out");
        if (WWWExtensions::IsError(&fetch)) Throw(ErrorKind::Io, "{}", fetch.Error());
        download.Accept(fetch.Body());
    };
    download.OnEnded(Guarded(download.Address, accept, LogLevel::Warning));
}

} // namespace kelm
