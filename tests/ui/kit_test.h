#pragma once

#include "content/bundles/asset_bundle_accesor.h"
#include "master/master_manager.h"
#include "platform/scene/frame.h"
#include "platform/widgets/inspection.h"
#include "support/mounted_bundles.h"
#include "support/widget_test.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/back_key.h"

namespace kelm {

/// A widget test with the sample tables, and a switch that makes the game busy. Its content is mounted, and
/// the bundles are started as the title starts them, on a list that names none of it.
class KitTest : public WidgetTest {
protected:
    KitTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        test::StartBundlesOnMountedContent();
        UIButtonEvent::BusyChecks().push_back([this] { return m_isBusy; });
    }
    ~KitTest() override { UIButtonEvent::BusyChecks().pop_back(); }

    /// A callback that notes its word in `m_heard`.
    Action<> Note(string word) {
        return [this, word] { m_heard.push_back(word); };
    }
    std::vector<string> TakeHeard() { return std::exchange(m_heard, {}); }

    /// Taps `button` through hit-testing, where a finger reaches it.
    static void TapWhereReached(const Ref<UIButtonEvent>& button) {
        for (const Inspection::Tappable& target : Inspection::Tappables()) {
            if (target.object == button->GetSceneObject() && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        }
        ADD_FAILURE() << "the button takes no tap";
    }

    static void PressBack() {
        Input::PostKey(Key::Back);
        StepSeconds(0.5f);
    }

    bool m_isBusy = false;
    std::vector<string> m_heard;

    /// A test that runs the local system scene leaves the back key to its pump, which offers it once a frame.
    static inline bool isBackKeyPumped = true;

private:
    /// What the local system scene's pump does for the back key, where there is none.
    static inline const FrameHook backKeyPump{FramePhase::Update, [] {
                                                  if (isBackKeyPumped) MngAndroidBackKey::Update();
                                              }};
};

/// A test of one of the shared detail popups, built from its piece of the detail layouts.
class DetailPopupTest : public KitTest {
protected:
    explicit DetailPopupTest(string_view piece) {
        m_root = Build(fmt::format(
            R"(<Layout><Use file="Layouts/System/details.xml"/><Canvas><{}/></Canvas></Layout>)", piece));
        StepFrames();
    }

    /// Taps the arrow on the left for a negative offset, else the one on the right.
    static void Page(int offset) {
        Tap(offset < 0 ? Vec2{-334, 0} : Vec2{334, 0});
        StepSeconds(0.2f);
    }

    Ref<SceneObject> m_root;
};

} // namespace kelm
