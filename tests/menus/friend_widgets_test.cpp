#include "menus/friend/friend_widgets.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/kit_test.h"

namespace kelm::friends {
namespace {

// A selected tab shows its selected sprite and gives no press feedback; a tap is told whether selected or
// not.
TEST_F(KitTest, ASimpleTabSwapsItsSpriteAndFeedbackAndTellsItsTap) {
    const Ref<SceneObject> root = Build(R"(<Layout namespace="friends"><Canvas>
        <Sprite name="tab" sprite="button_tab_off" size="160 44" with="Collider UIButtonEvent UIButtonPress SimpleTabButtonUI"
                selectedSpriteName="button_tab_on" unselectedSpriteName="button_tab_off"/></Canvas></Layout>)");
    StepFrames();
    const Ref<SceneObject> object = root->FindDeep("tab", true);
    const Ref<SimpleTabButtonUI> tab = object->GetComponent<SimpleTabButtonUI>();
    int taps = 0;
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

// A bar of simple tabs tells the value of the tab tapped, and selecting a value lights that tab alone, even
// for a value that the bar leaves out.
TEST_F(KitTest, ABarOfSimpleTabsTellsTheTappedValueAndLightsTheSelectedOne) {
    const Ref<SceneObject> root = Build(R"(<Layout namespace="friends"><Canvas><Object name="tabs">
        <Sprite name="DateTime" sprite="button_tab_off" size="160 44" x="-100" with="Collider UIButtonEvent UIButtonPress SimpleTabButtonUI"
                selectedSpriteName="button_tab_on" unselectedSpriteName="button_tab_off"/>
        <Sprite name="LastLogin" sprite="button_tab_off" size="160 44" x="100" with="Collider UIButtonEvent UIButtonPress SimpleTabButtonUI"
                selectedSpriteName="button_tab_on" unselectedSpriteName="button_tab_off"/></Object></Canvas></Layout>)");
    StepFrames();
    UITabButtonList<FriendSortType, SimpleTabButtonUI> bar;
    bar.SetSceneObject(root->FindDeep("tabs", true));
    List<FriendSortType> told;
    bar.mReleased() = [&](FriendSortType type) { told.push_back(type); };
    const auto spriteOf = [&](const char* name) {
        return root->FindDeep(name, true)->GetComponent<Sprite>()->SpriteName();
    };

    bar.SetType(FriendSortType::LAST_LOGIN);
    EXPECT_EQ(spriteOf("LastLogin"), "button_tab_on");
    EXPECT_EQ(spriteOf("DateTime"), "button_tab_off");
    EXPECT_FALSE(bar.Tab(FriendSortType::PRODUCER_LEVEL));

    TapObject("DateTime");
    TapObject("LastLogin");
    EXPECT_EQ(told, (List<FriendSortType>{FriendSortType::DATE_TIME, FriendSortType::LAST_LOGIN}));
    // A tap selects nothing by itself.
    EXPECT_EQ(spriteOf("LastLogin"), "button_tab_on");

    bar.SetType(FriendSortType::PRODUCER_LEVEL);
    EXPECT_EQ(spriteOf("LastLogin"), "button_tab_off");
    EXPECT_EQ(spriteOf("DateTime"), "button_tab_off");
}

} // namespace
} // namespace kelm::friends
