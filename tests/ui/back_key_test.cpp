#include "ui/dialogs/back_key.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using testing::ElementsAre;

using BackKeyTest = KitTest;

TEST_F(BackKeyTest, OnlyTheNewestHandlerIsAskedAndAnUnhandledPressLeavesTheStack) {
    const Ref<SceneObject> scene = Show("<Widget/>");
    const Ref<SceneObject> dialog = Show("<Widget/>");
    MngAndroidBackKey::Add(scene.Get(), [this] {
        m_heard.push_back("scene");
        return true;
    });
    MngAndroidBackKey::Add(dialog.Get(), [this] {
        m_heard.push_back("dialog");
        return false;
    });
    PressBack();
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("dialog", "dialog"));
    const auto handlers = MngAndroidBackKey::List();
    ASSERT_EQ(handlers.size(), 2u);
    handlers[0]();
    EXPECT_THAT(TakeHeard(), ElementsAre("scene")) << "oldest first";

    MngAndroidBackKey::Remove(dialog.Get());
    MngAndroidBackKey::SetIsPressedVirtual(true);
    StepFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("scene"));
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

} // namespace
} // namespace kelm
