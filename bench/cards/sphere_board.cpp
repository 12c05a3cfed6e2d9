/*
 * Measures one step of a scrolling panel board while it is dragged, and counts the allocations
 * that step makes. The board's tables are filled from CSV text built in memory, and the widgets
 * come from a layout held as a string. Assets are mounted and tables loaded before the layout is
 * instantiated and the board is given its card. A warm-up sweep follows, then the timed loop, and
 * last the frame state and the mounted assets, which outlive the function's own variables, are put
 * back.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "cards/idol_sphere/sphere_board_ui.h"
#include "master/cards/card.h"
#include "platform/scene/frame.h"
#include "platform/scene/layout.h"
#include "support/allocations.h"
#include "userdata/cards/card_data.h"

namespace kelm::idol_sphere {
namespace {

// Decoded at run time, so a slip in it shows up when the benchmark runs and not when it is built.
// Some attributes refer to another element by its name, as scrollViewUI and springPanelUI do to
// panelUI, so rename both together.
constexpr string_view LAYOUT = R"(
    <Canvas><Widget with="SphereBoardUI" panelSize="80 70" scrollRangeOffset="60 40" moveOffsetX="-250"
                    leftScrollArrowOffset="40" scrollViewUI="panelUI" springPanelUI="panelUI">
      <Panel name="panelUI" size="740 420" clip="true" ScrollView.movement="Horizontal" verticalBar="none"
             horizontalBar="none" startAtBeginning="false">
        <Widget name="scrollRangeUI" size="10 10"/>
        <Object name="panelScaler">
          <Widget name="startPanelUI" size="72 72" active="false"><Sprite sprite="sphereicon_start" size="72 72"/></Widget>
          <Widget name="routePanelUI" size="80 16" active="false" with="SphereRouteUI">
            <Sprite name="spriteUI" sprite="sphereroad_off" size="80 12"/>
          </Widget>
          <Widget name="spherePanelUI" size="96 96" active="false" with="SpherePanelUI UIGrayOut" grayOutUI="."
                  baseSpriteUI="panelButtonUI" pulseUI="panelBodyUI" getIconScaleUI="getIconUI">
            <Object name="validBaseUI">
              <Widget name="panelBodyUI" size="96 96" with="UILoopScale">
                <RoundButton name="panelButtonUI" sprite="sphereicon_base" size="92 92"/>
                <Widget name="panelFaceUI" size="56 56" with="PanelUI">
                  <Sprite name="baseSpriteUI" size="56 56"/><Sprite name="skillIconUI" size="56 56"/>
                  <Sprite name="textSpriteUI" size="56 21"/>
                  <Sprite name="paramBaseUI" sprite="shape_pill" size="36 17"><Label name="paramLabelUI" style="Tag"/></Sprite>
                </Widget>
                <Label name="numberLabelUI" style="Tag"/>
              </Widget>
              <Widget name="tapIconUI" with="TutorialTapIconUI" active="false"/>
              <Widget name="getIconUI" with="UIOnceScale"/>
              <Sprite name="releaseLevelBaseUI" sprite="shape_pill" size="60 22"><Label name="releaseLevelLabelUI" style="Tag"/></Sprite>
            </Object>
            <Object name="invalidBaseUI"><Label name="warningLabelUI" style="Caption"/></Object>
          </Widget>
        </Object>
      </Panel>
      <Sprite name="leftScrollArrowUI" sprite="button_arrow_left_s" with="UILoopMove" mDirectionType="RightToLeft"/>
      <Sprite name="rightScrollArrowUI" sprite="button_arrow_right_s" with="UILoopMove"/>
      <Sprite name="topScrollArrowUI" sprite="button_arrow_left_s" with="UILoopMove" mDirectionType="BottomToTop"/>
      <Sprite name="bottomScrollArrowUI" sprite="button_arrow_right_s" with="UILoopMove" mDirectionType="TopToBottom"/>
      <RoundButton name="scaleButtonUI" sprite="button_default_circle"><Sprite name="scaleIconUI"/></RoundButton>
    </Widget></Canvas>)";

/// A board of 100 panels on its spine, each with a panel above and below: 300 in all.
void LoadBoard() {
    string tree, panels;
    for (u32 i = 0; i < 100; ++i) {
        const u32 spine = 3 * i + 1;
        // The last column has no successor and gets 0 in its place, just as the first gets 0 for
        // its predecessor.
        const string next = i + 1 < 100 ? std::to_string(spine + 3) + "/" : "0/";
        // Three rows a column: the spine panel, then the two that hang off it, which lead nowhere
        // and point back to it. For i = 1 the spine is 4, giving "1,4,[7/5/6],1", "1,5,[],4" and
        // "1,6,[],4".
        tree += fmt::format("1,{},[{}{}/{}],{}\n1,{},[],{}\n1,{},[],{}\n", spine, next, spine + 1, spine + 2,
                            i == 0 ? 0 : spine - 3, spine + 1, spine, spine + 2, spine);
        // Ids run from 1 to 300 without a gap, matching those in the tree. The three panels of a
        // column share one last value, 0 in the first column and 9900 in the last.
        for (u32 id = spine; id < spine + 3; ++id) panels += fmt::format("{},1,VOCAL,{}\n", id, 100 * i);
    }
    IdolSphereTable::LoadFromCsv(tree);
    SpherePanelTable::LoadFromCsv(panels);
    CardTable::LoadFromCsv("1,1,Ann,,,,1,VOCAL,N,1,1\n");
}

/// One undrawn frame of a 300-panel board that the finger drags to and fro.
void SphereBoard(benchmark::State& state) {
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    LoadBoard();
    const Ptr<Layout> layout = Layout::Decode({"sphere.xml", Bytes(LAYOUT.begin(), LAYOUT.end())});
    const Ref<SphereBoardUI> board = layout->Instantiate()->GetComponentInChildren<SphereBoardUI>();
    // The card_id here must match the row that LoadBoard puts into the card table.
    board->Init(false, 1,
                New<CardData>(CardDataP{.card_uniqid = 1, .card_id = 1, .level = 1, .max_level = 10}));
    Frame::Step(1 / 60.f, false);
    // One sweep to and fro first, so that the counted frames find every cell started and every list grown.
    for (int frame = 0; frame < 120; ++frame) {
        // Sixty drags of -24 add up to -1440, and the next sixty cancel them, so the timed loop
        // starts from a net drag of zero.
        board->Drag({frame < 60 ? -24.f : 24.f, 0});
        Frame::Step(1 / 60.f, false);
    }

    float step = -24;
    int frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        // The turn comes before the drag, so the first leg has 59 drags and the later ones 60: the
        // sum goes to -1416, back to 24, then to -1416 again.
        if (++frames % 60 == 0) step = -step;
        const size_t before = test::AllocationCount();
        board->Drag({step, 0});
        Frame::Step(1 / 60.f, false);
        allocations += test::AllocationCount() - before;
    }
    state.counters["cells"] = board->CellCount();
    // A mean per frame, so that runs of different lengths compare; the max keeps the divisor from
    // being zero.
    state.counters["allocations"] = static_cast<double>(allocations) / std::max(frames, 1);
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(SphereBoard)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelm::idol_sphere
