#pragma once

#include "base/list.h"
#include "base/types.h"

#include <array>
#include <chrono>
#include <map>

namespace kelm {
class FrameHook;
}

namespace kelm::drive {

/// Times every frame, drawn, by the scene that the player is looking at, for the frame-time census of the
/// performance notes. A frame's scene is the last one loaded that is a screen of its own: the scenes that are
/// always there, and the UI and stage halves of a live, count for the screen under them.
class Census {
public:
    Census();
    ~Census();
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    /// Around one frame. `doing` says what the driver was doing, for the slowest frame of each scene.
    void BeginFrame();
    void EndFrame(const string& doing);

    /// Adds to `path` a line a frame, "SCENE MILLISECONDS", and a line a scene for its slowest frame, "#
    /// SCENE MILLISECONDS: the two phases it spent longest in; what the driver was doing". `scripts/census`
    /// sums them.
    void Write(const string& path) const;

    /// Called by the frame's hooks at the end of each phase.
    void EndPhase(int phase);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int PHASES = 12;

    struct Slowest {
        double ms = -1;
        std::array<double, PHASES> phases{};
        string doing;
    };
    struct Scene {
        List<float> frames;
        Slowest slowest;
    };

    Clock::time_point m_begun;
    Clock::time_point m_phaseEnd;
    std::array<double, PHASES> m_phases{};
    std::map<string, Scene> m_scenes;
    List<std::unique_ptr<FrameHook>> m_hooks;
};

} // namespace kelm::drive
