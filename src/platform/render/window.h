#pragma once

#include <memory>

#include "base/action.h"
#include "base/types.h"

union SDL_Event;

namespace kelm {

/// The game's window with its OpenGL ES 3 context. One may be open at a time; the game runs without one for
/// as long as nothing is drawn.
class Window {
public:
    struct Options {
        string title = "Kelm";
        int width = 1280;
        int height = 720;
        /// Needs no display: frames are drawn to memory at `Screen`'s size, and no events arrive.
        bool offScreen = false;
        /// Whether `Present` waits for the display's refresh.
        bool verticalSync = true;
    };

    /// Sets `Screen`'s size. Throws an error fit to show the player when there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static bool IsOpen();

    /// Follows the window's size and passes every pending event on. Mouse positions are in pixels of
    /// `Screen`, from the top left as SDL gives them. Returns false once the player has closed the window.
    bool PollEvents(const Action<const SDL_Event&>& onEvent);
    /// Shows what `Graphics::DrawFrame` drew.
    void Present();

private:
    struct Native;

    void FollowSize();
    void SetResolution(int width, int height, bool fullScreen);

    std::unique_ptr<Native> m_native;
};

} // namespace kelm
