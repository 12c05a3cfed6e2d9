/*
 * Drives the widgets of the developers' menu through small layouts: a button that shows whether it
 * is selected, a list that fills its cells from entries, and a group of test posts that opens and
 * closes. Each test calls the component or its button event directly and then reads the sprite,
 * colour, text or active state that results.
 */
#include "debug_kit/debug_menu/debug_menu_widgets.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/kit_test.h"

namespace kelm {

/// A developer list of names.
class NameListUI : public DebugMenu::MultilineScrollUIEx<string, DebugMenu::SceneObjectButtonUI> {};
// The list test's layout asks for this component by name in its "with" attribute, so the two names
// must change together.
KELM_COMPONENT(NameListUI)

namespace {

using testing::ElementsAre;

using DebugMenuTest = KitTest;

TEST_F(DebugMenuTest, ASelectButtonShowsItsStateOnItsOwnButton) {
    // The Set element puts a UILabelColor on the label inside the button, and the colour checks
    // below read that label.
    Show(R"(<TextButton name="switch" text="Dummy" with="SelectButtonUI">
              <Set target="label" with="UILabelColor"/>
            </TextButton>)");
    const Ref<DebugMenu::SelectButtonUI> select = Get<DebugMenu::SelectButtonUI>("switch");
    const Ref<Label> label = Get<Label>("label");
    select->SetIsSelected(true);
    // Selection swaps both the sprite and the label colour: 03 with white when selected, 05 with
    // dark grey 333333 when not.
    EXPECT_EQ(Get<Sprite>("switch")->SpriteName(), "button_default_s_03");
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0xFFFFFF)) << "white";
    select->SetIsSelected(false);
    EXPECT_EQ(Get<Sprite>("switch")->SpriteName(), "button_default_s_05");
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0x333333)) << "black";
    select->SetText("Device 2");
    EXPECT_EQ(Get<UIButtonEvent>("switch")->Text(), "Device 2");
}

// Under a hidden parent the button has not run its creation step: the first call still finds its button.
TEST_F(DebugMenuTest, ASelectButtonNotYetCreatedFindsItsButtonFirst) {
    Show(
        R"(<Widget name="hidden" active="false"><TextButton name="switch" text="Dummy" with="SelectButtonUI"/></Widget>)");
    // No frame is stepped before this call, so the sprite can only have changed through the call
    // itself.
    Get<DebugMenu::SelectButtonUI>("switch")->SetIsSelected(true);
    EXPECT_EQ(Get<Sprite>("switch")->SpriteName(), "button_default_s_03");
}

TEST_F(DebugMenuTest, AListFillsItsCellsFromItsEntriesAndAnEmptyOneRaisesNothing) {
    Show(R"(<ScrollList name="list" with="NameListUI" height="250">
              <SmallButton name="ScrollItem" active="false" with="SceneObjectButtonUI" labelUI="label"/>
            </ScrollList>)");
    const Ref<NameListUI> list = Get<NameListUI>("list");
    List<string> raised;
    // The handler must be added before CreateFromList, which raises it for each entry during the
    // call, with the index from 0, the entry and its cell. Added later, it would miss them.
    list->mInitialized +=
        [&](int index, const string& name, const Ref<DebugMenu::SceneObjectButtonUI>& cell) {
            raised.push_back(fmt::format("{} {}", index, name));
            cell->SetText(name);
        };
    list->CreateFromList({"Ann", "Bea"});
    EXPECT_THAT(raised, ElementsAre("0 Ann", "1 Bea"));
    // Cleared so that the names of the first fill cannot be taken for ones raised by the empty
    // list.
    raised.clear();
    list->CreateFromList({});
    EXPECT_THAT(raised, testing::IsEmpty());
}

TEST_F(DebugMenuTest, TheTestPostsStartClosedAndTheOpenButtonTogglesThem) {
    Show(R"(<Widget name="sns" with="SnsUI">
              <TextButton name="openButtonEvent" text="SNS" y="200"/>
              <Widget name="openBaseUI">
                <TextButton name="postTextToTwitterButtonEvent" text="A" y="100"/>
                <TextButton name="postTextToLineButtonEvent" text="B" y="30"/>
                <TextButton name="postImageToTwitterButtonEvent" text="C" y="-40"/>
                <TextButton name="postImageToLineButtonEvent" text="D" y="-110"/>
              </Widget>
            </Widget>)");
    // The layout leaves openBaseUI active; it is SnsUI that has closed it by the end of this
    // frame. The open button stands outside that group, so it stays within reach while the group
    // is closed.
    StepFrames();
    EXPECT_FALSE(Get<Widget>("openBaseUI")->GetSceneObject()->IsActiveSelf());
    Get<UIButtonEvent>("openButtonEvent")->mReleased();
    EXPECT_TRUE(Get<Widget>("openBaseUI")->GetSceneObject()->IsActiveSelf());
}

} // namespace
} // namespace kelm
