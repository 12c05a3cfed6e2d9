#pragma once

#include "base/types.h"
#include "core/middleware_log_texts.h"

// The log lines that `KelmUtils::IsIgnoreErrorButSendLog` and `KelmUtils::IsIgnoreError` look for, each a
// piece of the line, tested in this order.
namespace kelm::KelmUtils {

// Our own platform logs a missing cue, a bundle loaded twice or a missing sound device as warnings, so those
// need no rows here.
inline constexpr string_view IGNORE_ERROR_LIST_BUT_SEND_LOG[] = {
    "[EGL] Failed to create window surface: EGL_BAD_ALLOC: EGL failed to allocate resources for the requested operation.",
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
    "Failed to destroy editor windows:",
    "Failed to destroy views:",
    "m_InstanceID != 0",
    "Request error (error):",
    "ResolutionException: Android SDK path not set.",
    "aej0agft.j21 is not empty",
    MiddlewareErrorMessageManager::INITIALIZE_ERROR_MESSAGE,
};

} // namespace kelm::KelmUtils
