/*
 * Times a frame of a scene with five talking figures and ten that walk by. The scene comes from
 * the layout text below; the benchmark finds the components by type, gives each figure its
 * artwork, starts the talk animations and opens the balloons. One untimed frame follows before the
 * timed ones. The content has to be mounted before the figures are loaded and stays mounted until
 * the frame state is reset.
 */
#include <benchmark/benchmark.h>

#include "base/checkout.h"
#include "master/master_manager.h"
#include "platform/assets/assets.h"
#include "platform/scene/frame.h"
#include "platform/scene/layout.h"
#include "produce/campus/campus_charas.h"
#include "produce/campus/talk_balloon.h"

#include <fmt/format.h>

namespace kelm {
namespace {

/// A landscape with five idols, each talking with a balloon of her own, and ten passers-by.
constexpr string_view LAYOUT = R"(
<Layout namespace="campus">
  <Widget name="scroll">
    <Repeat count="5">
      <Widget name="idol$i" x="${i*160 - 320}" y="-170" with="MainCharaUI" rig2DUI="idol$i/rig" emotionManager="idol$i/emotions">
        <CampusRig2DUI name="rig"/>
        <Widget name="emotions" with="CampusEmotionManager"/>
        <Widget name="talk$i" with="TalkBalloonController" normalBalloonUI="talk$i/balloon" shoutBalloonUI="talk$i/balloon"
                recallBalloonUI="talk$i/balloon">
          <Widget name="balloon" with="TalkBalloonUI" textLabelUI="talk$i/balloon/text" y="210">
            <Sprite sprite="base_balloon_m" type="Sliced" size="300 90"/>
            <Label name="text" style="Strong" size="260 60" maxLines="2"/>
          </Widget>
        </Widget>
      </Widget>
    </Repeat>
    <Repeat count="10">
      <Widget name="extra$i" x="${i*200 - 900}" y="-130" with="MobCharaUI" rig2DUI="extra$i/rig"><CampusRig2DUI name="rig"/></Widget>
    </Repeat>
  </Widget>
</Layout>)";

// Pads the id to four digits, so 7 loads "Rig2D/Lesson/chara_0007/sp_chara_0007.xml". The path is
// looked up in the mounted content.
Ptr<campus::Rig2DData> Figure(u32 charaId) {
    return New<campus::Rig2DData>(campus::Rig2DData{
        Assets::Load<Layout>(fmt::format("Rig2D/Lesson/chara_{0:04}/sp_chara_{0:04}.xml", charaId))});
}

/// One frame of an area while its event plays: the figures' animators, the walks and the balloons.
void CampusFrame(benchmark::State& state) {
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    const Ptr<AssetSource> content = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(content);
    // The name only goes along with the bytes, which come from the constant above and not from a
    // file.
    const Ptr<Layout> layout = Layout::Decode({"campus.xml", Bytes(LAYOUT.begin(), LAYOUT.end())});
    const Ref<SceneObject> root = layout->Instantiate();
    const List<Ref<campus::MainCharaUI>> idols = root->GetComponentsInChildren<campus::MainCharaUI>();
    const List<Ref<campus::TalkBalloonController>> balloons =
        root->GetComponentsInChildren<campus::TalkBalloonController>();
    // Idols and balloons are matched by index. That holds because each idol widget contains
    // exactly one balloon controller and both searches go through the same tree; a second
    // controller under one idol would shift the pairs after it.
    for (size_t i = 0; i < idols.size(); ++i) {
        idols[i]->SetDisp(static_cast<u32>(i + 1), Figure(static_cast<u32>(i + 1)), idols[i]->LocalPosition(),
                          i % 2 ? DIRECTION_TYPE::LEFT : DIRECTION_TYPE::RIGHT);
        idols[i]->PlayAnimation("talk", "", 0, true);
        balloons[i]->ShowMessage(
            "Producer! Over here! We saved you a seat.", 0, 0, "", BALLOON_TYPE::NORMAL, [] {}, [] {});
    }
    // Goes on after the idols' ids 1 to 5, so the passers-by take 6 to 15 and no two figures share
    // artwork. Even ids face right and odd ones left: 6 right, 7 left.
    u32 charaId = 6;
    for (const Ref<campus::MobCharaUI>& extra : root->GetComponentsInChildren<campus::MobCharaUI>()) {
        extra->SetDisp(Figure(charaId), extra->LocalPosition(),
                       charaId % 2 ? DIRECTION_TYPE::LEFT : DIRECTION_TYPE::RIGHT, 2048);
        ++charaId;
    }
    // Work that is done once after the setup falls into this frame and stays out of the timing.
    Frame::Step(1 / 60.f, false);
    for (auto _ : state) Frame::Step(1 / 60.f, false);
    Frame::Reset();
    Assets::Unmount(content);
}
BENCHMARK(CampusFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
