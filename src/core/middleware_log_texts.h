#pragma once

#include "base/types.h"

// Lines that the sound layer logs, which the error dialog's filters name as well.
namespace kelm::MiddlewareErrorMessageManager {

/// How the sound layer begins the lines that it logs.
inline constexpr string_view LOG_PREFIX = "[Audio] ";
/// A logged start of the platform's player that failed. No dialog text is chosen for it.
inline constexpr string_view INITIALIZE_ERROR_MESSAGE =
    "[Audio] Error:E2015062223:failed to realize OpenSLES player.";
static_assert(INITIALIZE_ERROR_MESSAGE.starts_with(LOG_PREFIX));

} // namespace kelm::MiddlewareErrorMessageManager
