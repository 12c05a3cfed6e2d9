/*
 * Builds one tab from layout text, switches it with SetIsSelected, and reads the outcome from the
 * sprite and press components that share its object.
 */
#include "menus/friend/friend_widgets.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"
#include "ui/kit_test.h"

namespace kelm::friends {
namespace {

// A selected tab shows its selected sprite and gives no press feedback; a tap is told whether selected or
// not.
TEST_F(KitTest, ASimpleTabSwapsItsSpriteAndFeedbackAndTellsItsTap) {
    // The sprite starts as button_tab_off, so the first check below passes only if selecting
    // really swaps it.
    const Ref<SceneObject> root = Build(R"(<Layout namespace="friends"><Canvas>
        <Sprite name="tab" sprite="button_tab_off" size="160 44" with="Collider UIButtonEvent UIButtonPress SimpleTabButtonUI"
                selectedSpriteName="button_tab_on" unselectedSpriteName="button_tab_off"/></Canvas></Layout>)");
    StepFrames();
    const Ref<SceneObject> object = root->FindDeep("tab", true);
    const Ref<SimpleTabButtonUI> tab = object->GetComponent<SimpleTabButtonUI>();
    int taps = 0;
    // The count is never reset: 1 after the selected tap and 2 after the unselected one show that
    // each tap calls back exactly once.
    tab->mReleased = [&] { ++taps; };

    tab->SetIsSelected(true);
    EXPECT_EQ(object->GetComponent<Sprite>()->SpriteName(), "button_tab_on");
    EXPECT_FALSE(object->GetComponent<UIButtonPress>()->CanUpdate());
    TapObject("tab");
    EXPECT_EQ(taps, 1);

    tab->SetIsSelected(false);
    EXPECT_EQ(object->GetComponent<Sprite>()->SpriteName(), "button_tab_off");
    EXPECT_TRUE(object->GetComponent<UIButtonPress>()->CanUpdate());
    TapObject("tab");
    EXPECT_EQ(taps, 2);
}

} // namespace
} // namespace kelm::friends
