/*
 * Gives the game the clipboard, the browser and the names of the machine, through the host's hooks
 * or the system. Opening a page pauses the application until `ReturnFromBrowser`, and one flag
 * keeps the two calls paired.
 */
#include "platform/device/device.h"

#include "base/log.h"
#include "platform/scene/frame.h"

#include <fstream>
#include <sys/utsname.h>

namespace kelm::Device {
namespace {

Hooks g_hooks;
string g_clipboard;
bool g_isInBrowser = false;

utsname SystemNames() {
    // Zeroed first, so the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

void SetHooks(Hooks hooks) {
    g_hooks = std::move(hooks);
    g_isInBrowser = false;
}

string ClipboardText() {
    return g_hooks.GetClipboardText ? g_hooks.GetClipboardText() : g_clipboard;
}

void SetClipboardText(const string& text) {
    g_clipboard = text;
    g_hooks.SetClipboardText(text);
}

bool OpenUrl(const string& url) {
    // The query may carry the player's identity, so it stays out of the log.
    const string page = url.substr(0, url.find('?'));
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // Control characters such as line breaks are refused. The cast matters where `char` is signed:
    // byte 0xC3 would be -61 and count as one, but as `u8` it is 195.
    if (!isWeb || std::ranges::any_of(url, [](char c) { return u8(c) < ' '; })) {
        Log::Warning("Not opening \"{}\": only web addresses open in the browser", page);
        return false;
    }
    Log::Info("Opening {} in the browser", page);
    if (g_hooks.OpenUrl && !g_hooks.OpenUrl(url)) {
        Log::Warning("{} could not be opened: no browser was started", page);
        return false;
    }
    // A second page opened before the return does not pause again.
    if (!std::exchange(g_isInBrowser, true)) Frame::SetApplicationPaused(true);
    return true;
}

bool IsInBrowser() {
    return g_isInBrowser;
}

void ReturnFromBrowser() {
    if (std::exchange(g_isInBrowser, false)) Frame::SetApplicationPaused(false);
}

string Name() {
    return SystemNames().nodename;
}

string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

string Model() {
    // If the file cannot be read, `model` stays empty and the result is "PC".
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    string model;
    std::getline(file, model);
    while (!model.empty() && std::isspace(static_cast<unsigned char>(model.back()))) model.pop_back();
    return model.empty() ? "PC" : model;
}

} // namespace kelm::Device
