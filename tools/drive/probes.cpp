// Values that journeys check with `expect` because no screen shows them.

#include "driver.h"

#include "platform/assets/assets.h"
#include "platform/scene/time.h"

namespace kelm::drive {
namespace {

const Probe PROBES[] = {
    {"time-scale", [] { return fmt::to_string(Time::TimeScale()); }},
    {"loaded-assets", [] { return fmt::to_string(Assets::LoadedCount()); }},
};

} // namespace
} // namespace kelm::drive
