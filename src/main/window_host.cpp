#include "main/window_host.h"

#include "base/log.h"
#include "core/kelm_utils.h"
#include "core/strings.h"
#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/input/window_input.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"

#include <SDL.h>
#include <thread>
#include <unistd.h>

namespace kelm {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

string ReadClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

/// On Linux SDL starts xdg-open in a process of its own and reports success even when there is none to
/// start, so its absence is found out first.
bool HasBrowserLauncher() {
#ifdef __linux__
    const char* path = SDL_getenv("PATH");
    for (const string& folder : Split(path ? path : "", ':')) {
        if (access(((folder.empty() ? "." : folder) + "/xdg-open").c_str(), X_OK) == 0) return true;
    }
    Log::Warning("cannot open the browser: xdg-open is not installed (Debian has it in xdg-utils)");
    return false;
#else
    return true;
#endif
}

bool OpenBrowser(const string& url) {
    if (!HasBrowserLauncher()) return false;
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open the browser: {}", SDL_GetError());
    return false;
}

/// The player is back from the browser when the window has the focus again, or at a touch, a click or a key
/// in it where the browser opened behind the window and never took the focus.
bool IsReturnFromBrowser(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_KEYDOWN: return true;
    default: return false;
    }
}

/// A minimised window is the desktop's form of an application in the background.
void OnEvent(const SDL_Event& event) {
    if (Device::IsInBrowser() && IsReturnFromBrowser(event)) Device::ReturnFromBrowser();
    WindowInput::Post(event);
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Frame::SetApplicationPaused(true);
    if (event.window.event == SDL_WINDOWEVENT_RESTORED) Frame::SetApplicationPaused(false);
}

void FollowSleepSetting() {
    const bool isAllowed = KelmUtils::IsScreenSleepAllowed();
    if (isAllowed != (SDL_IsScreenSaverEnabled() == SDL_TRUE))
        isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

} // namespace

void PlayInWindow(const GameOptions& options) {
    Window window({});
    Device::SetHooks(
        {ReadClipboard, [](const string& text) { SDL_SetClipboardText(text.c_str()); }, OpenBrowser});
    Application::QuitRequested += [] {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    };
    const Game game(options);
    Audio::Open(Audio::Output::Device);

    const Action<const SDL_Event&> onEvent = OnEvent;
    for (auto last = Clock::now(); window.PollEvents(onEvent);) {
        const auto now = Clock::now();
        Frame::Step(static_cast<float>(Seconds(now - std::exchange(last, now)).count()));
        WindowInput::UpdateInputMethod();
        FollowSleepSetting();
        window.Present();
        // A little short of the frame, so that a display of the same rate sets the pace.
        std::this_thread::sleep_until(now + Seconds(0.97 / KelmUtils::TargetFrameRate()));
    }
}

} // namespace kelm
