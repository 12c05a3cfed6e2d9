/*
 * Times a frame of a list while it scrolls, once with 100 items and once with 10,000, which shows
 * how the cost depends on the length. The list is built from the layout text and filled by
 * CountTo; each pass moves the view, turns it round at the ends and steps the scene.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "platform/scene/frame.h"
#include "platform/scene/layout.h"
#include "ui/number_list.h"

namespace kelm {

KELM_COMPONENT(NumberCell)
KELM_COMPONENT(NumberList)

namespace {

constexpr string_view LAYOUT = R"(
    <Canvas><ScrollList with="NumberList" rowHeight="80">
      <Label name="ScrollItem" active="false" size="800 70" with="NumberCell"><ListCell height="76" depth="-1"/><SmallButton text="Play"/></Label>
    </ScrollList></Canvas>)";

/// One undrawn frame of a list that runs to and fro over all its items, half a row a frame.
void ListScroll(benchmark::State& state) {
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    const Ptr<Layout> layout = Layout::Decode({"list.xml", Bytes(LAYOUT.begin(), LAYOUT.end())});
    const Ref<NumberList> list = layout->Instantiate()->GetComponentInChildren<NumberList>();
    list->CountTo(static_cast<int>(state.range()));

    const Ref<ScrollView> view = list->UIScrollView();
    float step = 40;
    for (auto _ : state) {
        const float amount = view->DragAmount().y;
        // Sets the direction from the end reached instead of flipping it: at 1 or beyond the step
        // becomes -40, at 0 or below +40. Several frames in a row at one end therefore agree.
        if (amount <= 0 || amount >= 1) step = std::copysign(step, 0.5f - amount);
        view->MoveRelative({0, step});
        Frame::Step(1 / 60.f, false);
    }
    state.counters["cells"] = static_cast<double>(list->GetComponentsInChildren<NumberCell>().size());
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(ListScroll)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm
