#include "master/texts/tips.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "ui/loading/tips_dialog.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

using TipsTest = KitTest;

constexpr const char* OVERLAY = R"(
    <Widget name="overlay" size="1024 576" with="Collider TipsDialogUI">
      <Widget name="textTipsUI" size="400 200" with="UIButtonEvent TextTipsUI" buttonUI=".">
        <Label name="titleLabelUI" y="60"/><Label name="messageLabelUI"/>
      </Widget>
      <Widget name="imageTipsUI" size="400 200" with="UIButtonEvent ImageTipsUI" buttonUI=".">
        <Label name="titleLabelUI" y="60"/><Label name="messageLabelUI"/><LoadedImage width="160" height="90"/>
      </Widget>
    </Widget>)";

TEST_F(TipsTest, TheTextTipTurnsThroughEveryTextTipAndThePictureTipStays) {
    MngPlayerData::Data().level = 1;
    const Ref<SceneObject> canvas = Show(OVERLAY);
    const Ref<SceneObject> overlay = canvas->FindDeep("overlay", true);
    EXPECT_FALSE(overlay->IsActiveSelf()) << "hidden once as it wakes";
    TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
    const auto title = [&](string_view kind) {
        return overlay->Find(string(kind) + "/titleLabelUI")->GetComponent<Label>()->Text();
    };

    TipsDialogUI::PlayImpl(true, Note("shown"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("shown"));
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(overlay->Find("imageTipsUI")->IsActiveSelf());
    std::set<string> seen;
    const string first = title("textTipsUI");
    const size_t textOnly = std::ranges::count_if(TipsTable::List(), [](const Ptr<TipsMst>& tip) {
        return tip->IsTextOnly() && tip->ReleaseLevel <= 1;
    });
    for (size_t i = 0; i < textOnly; ++i) {
        seen.insert(title("textTipsUI"));
        Tap({0, 0});
    }
    EXPECT_EQ(seen.size(), textOnly) << "each once";
    EXPECT_EQ(title("textTipsUI"), first) << "and round again";

    TipsDialogUI::PlayImpl(false);
    EXPECT_FALSE(overlay->Find("textTipsUI")->IsActiveSelf());
    const string picture = title("imageTipsUI");
    EXPECT_FALSE(picture.empty());
    Tap({0, 0});
    EXPECT_EQ(title("imageTipsUI"), picture);

    TipsDialogUI::Stop(Note("stopped"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("stopped"));
    EXPECT_FALSE(overlay->IsActiveSelf());
}

TEST_F(TipsTest, WithoutAnOverlayTheCallbacksStillRun) {
    Show("<Widget/>");
    TipsDialogUI::Play(Note("played"));
    TipsDialogUI::Stop(Note("stopped"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("played", "stopped"));
}

} // namespace
} // namespace kelm
