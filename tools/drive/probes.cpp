// Values that journeys check with `expect` because no screen shows them.

#include "driver.h"

#include "core/settings/mng_server_info.h"
#include "debug/profiler/measures.h"
#include "platform/assets/assets.h"
#include "platform/scene/time.h"

#include <malloc.h>

namespace kelm::drive {
namespace {

string HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return fmt::to_string((heap.uordblks + heap.hblkhd) / 1024);
}

const Probe PROBES[] = {
    {"time-scale", [] { return fmt::to_string(Time::TimeScale()); }},
    {"heap-kilobytes", HeapKilobytes},
    {"resident-kilobytes", [] { return fmt::to_string(MemoryUse::OfProcess().used / 1024); }},
    {"loaded-assets", [] { return fmt::to_string(Assets::LoadedCount()); }},
    {"server-clock", [] { return fmt::to_string(MngServerInfo::NowUt()); }},
};

} // namespace
} // namespace kelm::drive
