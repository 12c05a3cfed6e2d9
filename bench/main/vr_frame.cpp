#include <benchmark/benchmark.h>

#include "main/game.h"
#include "platform/render/graphics.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "support/temp_folder.h"
#include "vr/rig/stereo_camera_mngr.h"
#include "vr/rig/vr_camera_manager.h"

#include <chrono>

namespace kelm {
namespace {

constexpr float FRAME_SECONDS = 1 / 60.0f;
/// The views take turns, so that a busy machine weighs on both alike: nine turns of a third of a second each.
constexpr int TURNS = 9, TURN_FRAMES = 20;

struct Figures {
    double monoSeconds = 0, stereoSeconds = 0; ///< Per drawn frame.
    bool isMeshBuiltOnce = false;
};

double TimeFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame::Step(FRAME_SECONDS, true);
    Graphics::Finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The mean drawn frame of the dance lesson in `mode`, once its first frame has compiled the shaders.
double TimeView(vr::VrCameraManager& rig, void (vr::VrCameraManager::*mode)()) {
    (rig.*mode)();
    TimeFrame();
    double seconds = 0;
    for (int frame = 0; frame < TURN_FRAMES; ++frame) seconds += TimeFrame();
    return seconds / TURN_FRAMES;
}

double Median(List<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A VR dance lesson opened directly, at 1280 x 720: the same frames seen once by one camera, and in the
/// headset's stereo view.
optional<Figures> PlayDanceLesson() {
    const test::TempFolder data;
    Random::Seed(1);
    const Window window({.offScreen = true});
    const Game game({.data = data.Path(),
                     .config = "",
                     .content = "",
                     .server = "",
                     .scene = "VrDanceLessonScene",
                     .offline = true});
    Ref<vr::VrCameraManager> rig;
    for (int frame = 0; frame < 3000 && !(rig && rig->CurrentMode() != vr::VrCameraManager::Mode::None);
         ++frame) {
        Frame::Step(FRAME_SECONDS, false);
        const List<Ref<vr::VrCameraManager>> rigs = Scenes::FindComponents<vr::VrCameraManager>();
        if (!rigs.empty()) rig = rigs[0];
    }
    if (!rig) return std::nullopt;
    for (int frame = 0; frame < 120; ++frame) Frame::Step(FRAME_SECONDS, false); // into the dance

    const List<Ref<vr::StereoCameraMngr>> stereos = Scenes::FindComponents<vr::StereoCameraMngr>(true);
    if (stereos.empty()) return std::nullopt;
    const Ref<vr::StereoCameraMngr> stereo = stereos[0];
    Figures figures;
    List<double> mono, stereoTurns;
    Ptr<Mesh> mesh;
    for (int turn = 0; turn < TURNS; ++turn) {
        mono.push_back(TimeView(*rig, &vr::VrCameraManager::EnableGyroMode));
        stereoTurns.push_back(TimeView(*rig, &vr::VrCameraManager::EnableVrMode));
        if (turn == 0) mesh = stereo->DistortionMesh();
    }
    figures.monoSeconds = Median(mono);
    figures.stereoSeconds = Median(stereoTurns);
    figures.isMeshBuiltOnce = mesh && stereo->DistortionMesh() == mesh;
    return figures;
}

/// A stereo frame of the VR dance lesson, drawn and finished, against the same frame drawn once.
void VrFrame(benchmark::State& state) {
    static const optional<Figures> figures = PlayDanceLesson();
    if (!figures) return state.SkipWithError("the dance lesson does not start");
    for (auto _ : state) state.SetIterationTime(figures->stereoSeconds);
    state.counters["mono_ms"] = figures->monoSeconds * 1000;
    state.counters["stereo_over_mono"] = figures->stereoSeconds / figures->monoSeconds;
    state.counters["mesh_built_once"] = figures->isMeshBuiltOnce;
}
BENCHMARK(VrFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
