#include "core/kelm_utils.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/kit_test.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

/// A panel of the developers' layout, twelve buttons by its count.
class DebugPanelButtons : public KitTest {
protected:
    /// A panel in place of the one shown before, whose buttons would take taps beside it.
    Ref<DebugPanelUI> ShowPanel() {
        if (m_shown) m_shown->DestroyImmediate();
        m_shown = Show(R"(<DebugPanel name="panel"/>)");
        return Get<DebugPanelUI>("panel");
    }

    /// The texts of the panel's command buttons that a tap reaches, in their order.
    static std::vector<string> Shown(const Ref<DebugPanelUI>& panel) {
        std::vector<string> texts;
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() != "openButton" && target.point &&
                target.object->GetComponentInParent<DebugPanelUI>() == panel)
                texts.push_back(target.text);
        return texts;
    }

    /// An entry of that label whose release notes it; none for an empty label.
    Ptr<DebugPanelUIData> Entry(const string& label) {
        return label.empty() ? nullptr : New<DebugPanelUIData>(label, Note(label));
    }

    Ref<SceneObject> m_shown;
};

TEST_F(DebugPanelButtons, InitMakesItsButtonsOnceAndNoFewerThanTheLayoutsCount) {
    const struct {
        std::vector<int> lengths;
        int buttons;
    } cases[] = {{{5}, 12}, {{20}, 20}, {{20, 3}, 20}, {{3, 30}, 12}};
    for (const auto& [lengths, buttons] : cases) {
        SCOPED_TRACE(lengths.front());
        const Ref<DebugPanelUI> panel = ShowPanel();
        for (const int length : lengths) panel->Init(length);
        EXPECT_EQ(panel->ButtonCount(), buttons);
        TapObject("openButton");
        EXPECT_TRUE(panel->IsOpen());
        EXPECT_THAT(Shown(panel), ElementsAre()) << "every button is hidden until an entry is shown on it";
    }
}

// A panel that its layout does not place by hand goes below the others: render queue 2900, depth and sorting
// order -10. One placed by hand keeps the layout's.
TEST_F(DebugPanelButtons, InitPutsAPanelNotPlacedByHandBelowTheOthers) {
    const struct {
        string_view manual;
        int queue, depth, sortingOrder;
    } cases[] = {{"false", 2900, -10, -10}, {"true", 0, 0, 650}};
    for (const auto& [manual, queue, depth, sortingOrder] : cases) {
        SCOPED_TRACE(manual);
        Show(fmt::format(R"(<DebugPanel name="panel" manualDepth="{}"/>)", manual));
        Get<DebugPanelUI>("panel")->Init(3);
        const Ref<Panel> panel = Get<Panel>("panel");
        EXPECT_EQ(panel->StartingRenderQueue(), queue);
        EXPECT_EQ(panel->Depth(), depth);
        EXPECT_EQ(panel->SortingOrder(), sortingOrder);
    }
}

// The panel is drawn by the developers' camera, layer 31: it is moved there at Init, and again whenever a
// dialog has closed, since a dialog may have taken it to its own layer.
TEST_F(DebugPanelButtons, AClosedDialogPutsThePanelBackOnTheDevelopersLayer) {
    const Ref<DebugPanelUI> panel = ShowPanel();
    panel->Init(3);
    const Ref<SceneObject> object = panel->GetSceneObject();
    const Ref<SceneObject> openButton = object->FindDeep("openButton", true);
    EXPECT_EQ(object->GetLayer(), 31);
    EXPECT_EQ(openButton->GetLayer(), 31);
    object->SetLayerRecursively(5);
    UIDialog::mClosed();
    EXPECT_EQ(object->GetLayer(), 31);
    EXPECT_EQ(openButton->GetLayer(), 31);
}

TEST_F(DebugPanelButtons, SetDispShowsEachEntryOnItsButtonAndHidesTheRest) {
    const struct {
        std::vector<string> labels;
        std::vector<string> shown;
    } cases[] = {
        {{"a", "b", "c"}, {"a", "b", "c"}},
        {{"a", "", "b"}, {"a", "b"}},
        {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        {{}, {}},
    };
    for (const auto& [labels, shown] : cases) {
        SCOPED_TRACE(labels.size());
        const Ref<DebugPanelUI> panel = ShowPanel();
        panel->Init(3);
        PtrList<DebugPanelUIData> entries;
        for (const string& label : labels) entries.push_back(Entry(label));
        panel->SetDisp(entries);
        TapObject("openButton");
        EXPECT_THAT(Shown(panel), ElementsAreArray(shown));
    }
}

TEST_F(DebugPanelButtons, AReleaseRunsItsEntryAndAnEntryWithoutActionKeepsTheOldOne) {
    const Ref<DebugPanelUI> panel = ShowPanel();
    panel->Init(0);
    Action<> held;
    panel->SetDisp(
        {Entry("first"), New<DebugPanelUIData>(DebugPanelUIType::LIST, "listed",
                                               DebugSubmit([&](Action<> onEnded) { held = onEnded; }))});
    TapObject("openButton");
    TapText("first");
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
    TapText("listed");
    EXPECT_TRUE(held) << "the submit action is handed the completion";

    // An entry with neither action: its button keeps the release that it had.
    const Ptr<DebugPanelUIData> bare = Entry("bare");
    bare->m_onRelease = {};
    panel->SetDisp({bare});
    TapText("bare");
    EXPECT_THAT(TakeHeard(), ElementsAre("first"));
}

// A submit entry's button shows its label on one line with "完了" in the info bar once the command has ended,
// and not before; a release entry's shows nothing.
TEST_F(DebugPanelButtons, ASubmitButtonTellsOfItsEndInTheInfoBarAndAReleaseButtonDoesNot) {
    Show("<InfoBarUI/>");
    InfoBarUI::SetInstance(Get<InfoBarUI>("infoBarUI"));
    const Ref<DebugPanelUI> panel = ShowPanel();
    panel->Init(0);
    Action<> onEnded;
    panel->SetDisp(
        {Entry("release"),
         New<DebugPanelUIData>("フレンドポイント\n最大", DebugSubmit([&](Action<> end) { onEnded = end; }))});
    TapObject("openButton");
    TapText("release");
    EXPECT_THAT(TakeHeard(), ElementsAre("release"));
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("完了"))));
    TapText("フレンドポイント\n最大");
    ASSERT_TRUE(onEnded);
    EXPECT_THAT(Texts(), Not(Contains(HasSubstr("完了")))) << "the bar waits for the command";
    onEnded();
    EXPECT_THAT(Texts(), Contains("フレンドポイント最大完了"));
    InfoBarUI::SetInstance({});
}

TEST_F(DebugPanelButtons, TheOpenButtonTogglesAfterWhatItDidAndMayBeAllButInvisible) {
    for (const bool isInvisible : {false, true}) {
        SCOPED_TRACE(isInvisible);
        KelmUtils::SetIsDebugMenuInvisible(isInvisible);
        const Ref<DebugPanelUI> panel = ShowPanel();
        Get<UIButtonEvent>("openButton")->mReleased = Note("before");
        panel->Init(0);
        EXPECT_FLOAT_EQ(Get<Sprite>("openButton")->Alpha(), isInvisible ? 1.f / 255 : 1.f);
        EXPECT_FALSE(panel->IsOpen());
        TapObject("openButton");
        EXPECT_TRUE(panel->IsOpen());
        TapObject("openButton");
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_THAT(TakeHeard(), ElementsAre("before", "before"));
    }
    KelmUtils::SetIsDebugMenuInvisible(false);
}

} // namespace
} // namespace kelm
