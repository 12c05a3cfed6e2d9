#pragma once

namespace kelm {

/// Where the client runs.
enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

} // namespace kelm
