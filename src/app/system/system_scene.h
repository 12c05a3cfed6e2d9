#pragma once

namespace kelm::SystemScene {

// The persistent scene of the shared popups, which their own headers open. It also shows the notices of
// achieved missions as they come in.

/// Destroys it, for the return to the title. The next start loads it again.
void Clear();

} // namespace kelm::SystemScene
