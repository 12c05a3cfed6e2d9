#pragma once

#include "base/action.h"
#include "platform/scene/routine.h"

namespace kelm {

/// Seconds without progress after which a download has failed.
constexpr float DOWNLOAD_STALL_SECONDS = 30;

/// Joins with one "/", none after a `base` that ends in a separator; an empty `base` gives `name`. Throws for
/// a `name` that would lead out of `base`: an absolute path, an address, or one that climbs above it.
string JoinAddress(string_view base, string_view name);
/// Appends "?time=" and the local time, which gets a request past caches on the way.
string WithTimeStamp(string_view address);

struct FileDownload {
    string Address;
    /// Unscaled seconds, counted while the progress stands still or, with `IsTotalTime`, from the start.
    float Timeout = DOWNLOAD_STALL_SECONDS;
    bool IsTotalTime = false;
    /// The time-out is a budget, used up only once the seconds counted pass it, rather than when they reach
    /// it.
    bool IsBudget = false;
    /// Waits a frame before the request is made, rather than after.
    bool IsRequestedLater = false;
    /// Looks at the request straight after making it, inside the call, rather than a frame later: a file that
    /// is there at once ends inside the call.
    bool IsCheckedAtOnce = false;
    /// Takes the whole file, and throws to refuse it.
    Action<const Bytes&> Accept;
    Action<float> OnProgress = {};
    /// Runs once, never in the frame of the start unless `IsCheckedAtOnce`. A failure has been logged as a
    /// warning.
    Action<bool> OnEnded;
};

/// The unscaled seconds that a download's time-out is measured against: those of frames whose progress moved
/// by no more than a hair from the frame before, or with `isTotalTime` every frame's.
class StallClock {
public:
    explicit StallClock(bool isTotalTime) : m_isTotalTime(isTotalTime) {}
    /// Takes one frame: its progress and its length. Gives the seconds counted so far.
    float Step(float progress, float deltaTime);

private:
    bool m_isTotalTime;
    float m_waited = 0, m_lastProgress = 0;
};

/// One attempt at one file.
Routine Download(FileDownload download);

} // namespace kelm
