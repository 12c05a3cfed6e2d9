// The developer's aids that no screen of a journey reaches.

#include "driver.h"

#include "debug_kit/colliders/collider_visualizationer.h"

namespace kelm::drive {
namespace {

/// `colliders on|off`: outlines every touch area there is now, or removes the outlines.
const Command COLLIDERS("colliders", [](Driver& driver, const Line& line) {
    // The game's switch only takes outlines away; a developer's build makes them by the creation call.
    const bool isOn = line.Text(0) == "on";
    ColliderVisualizationer::SetIsEnableColliderRenderer(isOn);
    if (isOn) ColliderVisualizationer::CreateColliderSprite();
    driver.Step();
});

const Probe PROBES[] = {
    {"collider-outlines", [] { return fmt::to_string(ColliderVisualizationer::Count()); }},
};

} // namespace
} // namespace kelm::drive
