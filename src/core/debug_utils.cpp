/*
 * Pauses under an attached debugger and words the object note that linked log entries end with.
 */
#include "core/debug_utils.h"

#include "base/files.h"
#include "platform/scene/scene_node.h"

#include <csignal>

namespace kelm::DebugUtils {
namespace {

/// Whether a debugger traces this process.
bool IsTraced() {
    string status;
    Guarded(
        "debugger", [&] { status = string(AsText(ReadFile("/proc/self/status"))); }, LogLevel::Warning);
    const size_t at = status.find("TracerPid:");
    // The label is 10 characters long. After "TracerPid:\t0" the first other character is the
    // newline itself, so both searches agree and the result is false.
    return at != string::npos && status.find_first_not_of("\t 0", at + 10) != status.find('\n', at);
}

} // namespace

void Break() {
    if (IsTraced()) std::raise(SIGTRAP);
}

string detail::ContextText(const Ref<SceneNode>& context) {
    return context ? fmt::format(" (at {})", context->GetRootPath()) : string(" (at a destroyed object)");
}

} // namespace kelm::DebugUtils
