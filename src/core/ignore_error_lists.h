#pragma once

#include "base/types.h"
#include "core/middleware_log_texts.h"

// The log lines that `KelmUtils::IsIgnoreErrorButSendLog` and `KelmUtils::IsIgnoreError` look for, each a
// piece of the line, tested in this order.
namespace kelm::KelmUtils {

// Where the sound layer has a line of its own for a condition listed here (a cue that a bank lacks, an output
// device that cannot be opened or is lost), that line takes the condition's place. Conditions that only an
// editor or a profiler reports have no line on this platform and so no row.
inline constexpr string_view IGNORE_ERROR_LIST_BUT_SEND_LOG[] = {
    "[EGL] Failed to create window surface: EGL_BAD_ALLOC: EGL failed to allocate resources for the requested operation.",
    "there is no such cue",
};
inline constexpr string_view IGNORE_ERROR_LIST[] = {
    "The compiler this script was imported with is not available anymore.",
    "Too many vertices on one panel:",
    "Supplied NxActorDesc is not valid. createActor returns NULL.",
    "count <= std::numeric_limits<UInt16>::max()",
    "maxVertices < 65536 && maxIndices < 65536*3",
    "rc.right != m_GfxWindow->GetWidth() || rc.bottom != m_GfxWindow->GetHeight()",
    "Socket: connect failed",
    "D3D device reset failed [invalid call]",
    "GetAllOverlapping failed, could not ignore game object",
    "[ERROR] sendResumeEvent",
    "HTTP - error",
    "java.net.ConnectException: failed to connect to",
    "You are trying to load data from a www stream which had the following error when downloading",
    "Stale touch detected!",
    "The sound device has gone: playing without sound",
    "No sound device: playing without sound",
    "Failed to destroy editor windows:",
    "Failed to destroy views:",
    "m_InstanceID != 0",
    "Request error (error):",
    "ResolutionException: Android SDK path not set.",
    "aej0agft.j21 is not empty",
    MiddlewareErrorMessageManager::INITIALIZE_ERROR_MESSAGE,
};

} // namespace kelm::KelmUtils
