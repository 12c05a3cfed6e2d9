/*
 * Opens the one SDL window and its OpenGL ES 3.0 context, on a display or off screen, and ties
 * them to `Screen` and `Gpu`. The SDL handles belong to `Native`, a member complete before the
 * constructor's body runs, so a throw halfway still frees what was opened. `Gpu` opens last and
 * closes while the context still exists. On a display, `FollowSize` keeps `Screen` at the drawable
 * size after opening, after a change of resolution and at window events.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "base/error.h"
#include "base/list.h"
#include "base/log.h"
#include "platform/render/gpu.h"
#include "platform/render/screen.h"

namespace kelm {
namespace {

/// SDL falls back on drivers that show nothing; a player is better served by an error.
bool HasDisplay() {
    // Valid only once video has started; before that SDL returns null, which a string_view cannot
    // take.
    const string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Mesa unloads its driver with the last context, and the driver then loses the tables that it keeps for the
/// life of the process. Pinned, it leaks nothing, and a later window opens sooner.
void KeepDriverLoaded() {
    // The names are copied out first, so that dlopen is not called while the loader walks its own
    // list.
    List<string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<List<string>*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const string& path : libraries) {
        // Loads nothing new, but marks a library already in memory as never to be unloaded. The GL
        // context must exist by now, since making it brings the driver in.
        if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace

struct Window::Native {
    bool videoStarted = false;
    bool offScreen = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Each handle is tested because the constructor may stop after any step; the order is the
    // reverse of opening.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const Options& options) : m_native(std::make_unique<Native>()) {
    if (IsOpen()) Throw(ErrorKind::InvalidOperation, "a window is already open");
    m_native->offScreen = options.offScreen;
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (options.offScreen) {
        // The override is needed to win over SDL_VIDEODRIVER in the environment, which beats a
        // plain hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
    m_native->videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL has read the hint by now; left in place, it would send a later window off screen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!m_native->videoStarted) Throw(ErrorKind::Io, "No display could be opened: {}", SDL_GetError());
    if (!options.offScreen && !driverChosen && !HasDisplay())
        Throw(ErrorKind::Io, "No display was found. Start the game from a desktop, or set DISPLAY.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.offScreen ? 16 : options.width, options.offScreen ? 16 : options.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    // A failed window leaves the context null, so the one test below covers both.
    if (m_native->window) m_native->context = SDL_GL_CreateContext(m_native->window);
    if (!m_native->context) Throw(ErrorKind::Io, "OpenGL ES 3.0 is not available: {}", SDL_GetError());
    KeepDriverLoaded();

    Screen::SetSize(options.width, options.height);
    if (!options.offScreen) {
        SDL_SetWindowMinimumSize(m_native->window, 320, 180);
        SDL_GL_SetSwapInterval(options.verticalSync ? 1 : 0);
        SDL_StopTextInput(); // until a text field asks for it
        FollowSize();
        // The window outlives no handler: the destructor takes it back.
        Screen::SetResolutionHandler(
            [this](int width, int height, bool fullScreen) { SetResolution(width, height, fullScreen); });
    }
    Gpu::Open(options.offScreen);
}

Window::~Window() {
    Screen::SetResolutionHandler({});
    Gpu::Close();
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    SDL_Window* const window = m_native->window;
    // Back to a window first, so that the new size takes hold there and remains if the display
    // cannot be filled.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, std::max(width, 1), std::max(height, 1));
    if (fullScreen) {
        SDL_DisplayMode mode{};
        mode.w = std::max(width, 1);
        mode.h = std::max(height, 1);
        SDL_SetWindowDisplayMode(window, &mode);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Warning("The display could not be filled at {}x{}: {}", width, height, SDL_GetError());
    }
    // Reads back the size really obtained, which may differ from the one asked for.
    FollowSize();
}

bool Window::IsOpen() {
    return Gpu::Context() != 0;
}

void Window::FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_native->window, &width, &height);
    Screen::SetSize(width, height);
}

bool Window::PollEvents(const Action<const SDL_Event&>& onEvent) {
    if (m_native->offScreen) return true;
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        // Done before `onEvent`, so that a handler already sees the new size. A quit event does
        // not end the loop: the events behind it are still delivered.
        if (event.type == SDL_WINDOWEVENT) FollowSize();
        onEvent(event);
    }
    return open;
}

void Window::Present() {
    if (!m_native->offScreen) SDL_GL_SwapWindow(m_native->window);
}

} // namespace kelm
