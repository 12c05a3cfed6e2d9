#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "master/master_manager.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/assets/assets.h"
#include "platform/scene/frame.h"
#include "support/mounted_bundles.h"

namespace kelm {
namespace {

constexpr float FRAME_SECONDS = 1 / 60.0f;

u32 ModelIdOf(u32 costumeId) {
    return CostumeTable::FindOrEmpty(&CostumeMst::CostumeId, costumeId)->ModelId();
}

/// One head accessory swapped for another on the dressed idol of the costume screen, from the call to the
/// model that wears it: the loads and the frames between, undrawn.
void CostumeSwap(benchmark::State& state) {
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    // The content is mounted as a folder, and the bundle list names nothing.
    test::StartBundlesOnMountedContent();
    const auto parameter = New<IdolModelCreateParameter>(1, IdolModelMode::CostumeEdit, CharaTable::List()[0],
                                                         Vec3(0), ModelIdOf(101), ModelIdOf(201), 0, 0, 0);
    const auto manager = SceneObject::Create("Idols")->AddComponent<IdolModelManager>();
    bool isBuilt = false;
    manager->CreateForCostumeEditScene({parameter}, [&] { isBuilt = true; });
    for (int frame = 0; frame < 1000 && !isBuilt; ++frame) Frame::Step(FRAME_SECONDS, false);
    if (!isBuilt) state.SkipWithError("the sample content is not built");

    const u32 heads[] = {ModelIdOf(202), ModelIdOf(201)};
    int turn = 0;
    int frames = 0;
    for (auto _ : state) {
        bool isChanged = false;
        manager->GetCreator()->Change(COSTUME_TYPE::HEAD, heads[turn++ % 2], [&] { isChanged = true; });
        for (int frame = 0; frame < 600 && !isChanged; ++frame, ++frames) Frame::Step(FRAME_SECONDS, false);
        if (!isChanged) state.SkipWithError("the accessory did not change");
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(CostumeSwap)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
