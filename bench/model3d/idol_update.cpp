/*
 * Times the per-frame work of ten idols that dance in live mode. CreateIdols queues them on a
 * manager and steps frames until they exist; the benchmark then gathers their skinned meshes,
 * points their gaze at one shared object and times a step made of a scene frame and the skinning.
 * Content and master data have to be loaded before the idols are made, and the frame state is
 * reset before the content is unmounted. Allocations are counted over the same loop as the time.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "master/master_manager.h"
#include "model3d/idol/idol_model_manager.h"
#include "model3d/stage/appeal_info.h"
#include "platform/render/renderer.h"
#include "platform/scene/frame.h"
#include "support/allocations.h"
#include "support/mounted_bundles.h"

namespace kelm {
namespace {

constexpr float FRAME_SECONDS = 1 / 60.0f;
constexpr u32 IDOL_COUNT = 10;

/// The sample content's first idols, set up for its first song; none if they cannot be built.
List<Ref<IdolModel>> CreateIdols() {
    const Ptr<MusicMst> music = MusicTable::First();
    IdolParameterList parameters;
    // The first argument runs through 1 to 5 twice: i = 4 gives 5 and i = 5 gives 1 again.
    // CharaTable needs at least ten entries, since it is indexed directly.
    for (u32 i = 0; i < IDOL_COUNT; ++i)
        parameters.push_back(New<IdolModelCreateParameter>(i % 5 + 1, IdolModelMode::Live,
                                                           CharaTable::List()[i], Vec3(i, 0, 0), 0, 0, 0, 0,
                                                           music->MusicId()));
    const auto manager = SceneObject::Create("Idols")->AddComponent<IdolModelManager>();
    manager->CreateLoadListForLive(parameters, {}, music);
    manager->CreateForLiveScene({});
    // Before there is a list of models, value_or stands in an empty one, so the size can be polled
    // from the first frame.
    const auto built = [&] { return manager->GetIdolModels().value_or(List<Ref<IdolModel>>{}); };
    // The cap of 1000 steps ends the wait when the idols do not appear; the caller tells that from
    // the size.
    for (int frame = 0; frame < 1000 && built().size() < IDOL_COUNT; ++frame)
        Frame::Step(FRAME_SECONDS, false);
    return built();
}

/// One frame of ten dancing idols: animators, IK, springs, gaze and skin matrices.
void IdolUpdate(benchmark::State& state) {
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    // The content is mounted as a folder, and the bundle list names nothing.
    test::StartBundlesOnMountedContent();
    const List<Ref<IdolModel>> idols = CreateIdols();
    // SkipWithError does not leave the function: the setup below still runs with the idols there
    // are, and the timed loop then makes no passes.
    if (idols.size() < IDOL_COUNT) state.SkipWithError("the sample content is not built");

    List<Ref<SkinnedMeshRenderer>> renderers;
    const Ref<Transform> viewer = SceneObject::Create("Viewer")->GetTransform();
    for (const Ref<IdolModel>& idol : idols) {
        std::ranges::copy(idol->GetComponentsInChildren<SkinnedMeshRenderer>(),
                          std::back_inserter(renderers));
        GazeController gaze(idol->Bones());
        gaze.SetTarget(viewer);
        gaze.SetGaze(true);
    }
    int frame = 0;
    const auto step = [&] {
        constexpr int FRAMES_PER_DANCE = 50 * 60; // so that the song never runs out
        if (frame++ % FRAMES_PER_DANCE == 0)
            for (const Ref<IdolModel>& idol : idols) idol->PlayLiveAnimation(5, true);
        Frame::Step(FRAME_SECONDS, false);
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) renderer->UpdateSkin();
    };
    // The first of these steps starts the dance, which keeps that cost out of the timing. They
    // leave `frame` at 10, so a restart first falls on timed pass 2991.
    for (int warmUp = 0; warmUp < 10; ++warmUp) step();

    const size_t before = test::AllocationCount();
    for (auto _ : state) step();
    state.counters["allocations"] =
        benchmark::Counter(test::AllocationCount() - before, benchmark::Counter::kAvgIterations);
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(IdolUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
