#include "support/sound_effects.h"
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

// A handled press takes out the owner's oldest entry, so of a dialog listed twice the newer one stays on top.
TEST_F(BackKeyTest, AHandledPressRemovesTheOwnersOldestEntry) {
    const Ref<SceneObject> dialog = Show("<Widget/>");
    const Ref<SceneObject> scene = Show("<Widget/>");
    const auto handler = [this](string word) {
        return [this, word] {
            m_heard.push_back(word);
            return true;
        };
    };
    MngAndroidBackKey::Add(dialog.Get(), handler("first dialog"));
    MngAndroidBackKey::Add(scene.Get(), handler("scene"));
    MngAndroidBackKey::Add(dialog.Get(), handler("second dialog"));
    PressBack();
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("second dialog", "second dialog"));
    EXPECT_EQ(MngAndroidBackKey::Count(), 1);
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("scene"));
}

// Only a handled press sounds the cancel effect, once; one that the handler turns down is silent. A press
// while something blocks it reaches nobody and is not kept for later.
TEST_F(BackKeyTest, AHandledPressSoundsTheCancelEffectOnce) {
    test::SoundEffects sounds("SE", {"cancel"}, "CANCEL_01,SE,cancel,\n");
    bool isBlocked = false;
    MngAndroidBackKey::BlockChecks().push_back([&isBlocked] { return isBlocked; });
    const struct {
        const char* name;
        bool isHandled, isBlocked;
        std::vector<string> heard;
        size_t cancels;
    } cases[] = {
        {"turned down", false, false, {"asked"}, 0},
        {"blocked", true, true, {}, 0},
        {"handled", true, false, {"asked"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<SceneObject> owner = Show("<Widget/>");
        MngAndroidBackKey::Add(owner.Get(), [this, &c] {
            m_heard.push_back("asked");
            return c.isHandled;
        });
        isBlocked = c.isBlocked;
        sounds.Forget();
        Input::PostKey(Key::Back);
        for (int i = 0; i < 30; ++i) {
            StepFrames();
            sounds.Listen(0);
        }
        isBlocked = false;
        StepFrames(2);
        EXPECT_EQ(TakeHeard(), c.heard);
        EXPECT_EQ(sounds.StartsOf("cancel").size(), c.cancels);
        MngAndroidBackKey::Clear();
    }
    MngAndroidBackKey::BlockChecks().pop_back();
}

// An owner is its instance id: an entry added for the object leaves by the id, and one added by the id leaves
// for the object; a component is an owner apart from its scene object.
TEST_F(BackKeyTest, AnOwnerIsNamedByItsInstanceId) {
    const Ref<SceneObject> dialog = Show("<Widget/>");
    const Object& component = *dialog->Components().front();
    EXPECT_NE(component.GetInstanceID(), dialog->GetInstanceID());
    const auto handler = [this](string word) {
        return [this, word] {
            m_heard.push_back(word);
            return false;
        };
    };
    MngAndroidBackKey::Add(dialog.Get(), handler("object"));
    MngAndroidBackKey::Add(component.GetInstanceID(), handler("component"));
    MngAndroidBackKey::Remove(dialog->GetInstanceID());
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("component"));
    MngAndroidBackKey::Remove(&component);
    MngAndroidBackKey::Add(dialog->GetInstanceID(), handler("id"));
    PressBack();
    EXPECT_THAT(TakeHeard(), ElementsAre("id"));
    MngAndroidBackKey::Remove(dialog.Get());
    EXPECT_EQ(MngAndroidBackKey::Count(), 0);
}

// A press asked for with nobody listening is dropped, not kept for the next handler.
TEST_F(BackKeyTest, AVirtualPressWithAnEmptyStackIsLost) {
    MngAndroidBackKey::SetIsPressedVirtual(true);
    StepFrames();
    const Ref<SceneObject> scene = Show("<Widget/>");
    MngAndroidBackKey::Add(scene.Get(), [this] {
        m_heard.push_back("scene");
        return true;
    });
    StepFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre());
    EXPECT_EQ(MngAndroidBackKey::Count(), 1);
}

} // namespace
} // namespace kelm
