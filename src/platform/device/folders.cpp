/*
 * Works out the data, cache and content folders on each call, falling back on the XDG variables
 * and then `HOME` while no data folder has been set.
 */
#include "platform/device/folders.h"

#include <cstdlib>

namespace kelm::Folders {
namespace {

namespace fs = std::filesystem;

fs::path g_data, g_content = "content";

fs::path UserFolder(const char* variable, const char* belowHome) {
    // A relative value is passed over, as the XDG rules ask. With `XDG_CACHE_HOME=/var/c` the
    // cache is "/var/c/kelm".
    if (const char* value = std::getenv(variable); value && value[0] == '/') return fs::path(value) / "kelm";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / belowHome / "kelm";
}

} // namespace

fs::path Data() {
    return g_data.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : g_data;
}

fs::path Cache() {
    return g_data.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : g_data / "cache";
}

fs::path Content() {
    return g_content;
}

void SetData(const fs::path& folder) {
    // An empty path is stored as it is, since emptiness is what selects the defaults.
    g_data = folder.empty() ? folder : fs::absolute(folder);
}

void SetContent(const fs::path& folder) {
    g_content = fs::absolute(folder);
}

void Recreate(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

} // namespace kelm::Folders
