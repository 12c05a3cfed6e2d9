#include "content/downloads/file_download.h"

#include "base/log.h"
#include "platform/net/fetch.h"
#include "platform/scene/time.h"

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

Routine Download(FileDownload download) {
    const Fetch fetch(download.Address);
    // Progress is measured from its last real step, so that a slow but steady download is no stall.
    float waited = 0, lastStep = 0;
    co_await Wait::NextFrame();
    while (!fetch.IsDone()) {
        download.OnProgress(fetch.Progress());
        waited += Time::UnscaledDeltaTime();
        if (!download.IsTotalTime && fetch.Progress() - lastStep > MIN_PROGRESS_STEP) {
            lastStep = fetch.Progress();
            waited = 0;
        }
        if (waited >= download.Timeout) break;
        co_await Wait::NextFrame();
    }
    const auto accept = [&] {
        if (!fetch.IsDone()) Throw(ErrorKind::Io, "timed out");
        if (!fetch.Error().empty()) Throw(ErrorKind::Io, "{}", fetch.Error());
        download.Accept(fetch.Body());
    };
    download.OnEnded(Guarded(download.Address, accept, LogLevel::Warning));
}

} // namespace kelm
