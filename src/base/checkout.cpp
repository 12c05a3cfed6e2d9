/*
 * Builds paths from the running program's own folder, read from Linux's `/proc/self/exe`, so the
 * current directory doesn't matter.
 */
#include "base/checkout.h"

#include <filesystem>

namespace kelm {

namespace {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace

string CheckoutPath(string_view relative) {
    return (ProgramFolder() / "../../.." / relative).lexically_normal().string();
}

string ProgramPath(string_view name) {
    return (ProgramFolder() / name).string();
}

} // namespace kelm
