#pragma once

#include "base/checkout.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspection.h"
#include "support/scene_test.h"

namespace kelm {

/// A screen of one pixel to the design unit with the built fonts, atlas and theme, and a finger to play it
/// with. Points are design units from the middle of the screen.
class WidgetTest : public SceneTest {
protected:
    WidgetTest() {
        Assets::Mount(m_content);
        Screen::SetSize(1024, 576);
    }
    ~WidgetTest() override { Assets::Unmount(m_content); }

    /// Builds the elements on a new canvas and lets them start.
    Ref<SceneObject> Show(const string& elements) {
        m_canvas = Build("<Canvas>" + elements + "</Canvas>");
        StepFrames();
        return m_canvas;
    }

    /// The component of the object of that name on the last canvas shown.
    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }

    static void Finger(TouchPhase phase, Vec2 point) {
        Input::PostTouch(0, phase, Canvas::DesignToScreen(point));
        StepFrames();
    }

    /// Keeps the finger down for so long, then waits until buttons take the next tap.
    static void Tap(Vec2 point, float seconds = 0) {
        Finger(TouchPhase::Began, point);
        StepSeconds(seconds);
        Finger(TouchPhase::Ended, point);
        StepFrames(3);
    }

    static void TapText(string_view text) {
        for (const Inspection::Tappable& target : Inspection::Tappables()) {
            if (target.text == text && target.point) return Tap(Canvas::ScreenToDesign(*target.point));
        }
        ADD_FAILURE() << "Nothing tappable reads " << text;
    }

    /// Taps the first tappable object of that name that a tap reaches.
    static void TapObject(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables()) {
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        }
        ADD_FAILURE() << "Nothing tappable is named " << name;
    }

    /// A finger that rests before it lifts gives no momentum.
    static void Drag(Vec2 from, Vec2 to, float restSeconds = 0.5f) {
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= 10; ++i)
            Finger(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(i) / 10));
        StepSeconds(restSeconds);
        Finger(TouchPhase::Ended, to);
    }

    /// From back to front.
    static std::vector<string> Texts() {
        std::vector<string> texts;
        for (const Inspection::Text& text : Inspection::Texts()) texts.push_back(text.text);
        return texts;
    }

    static string NameAt(Vec2 point) {
        const Ref<SceneObject> hit = Inspection::HitTest(Canvas::DesignToScreen(point));
        return hit ? hit->Name() : "";
    }

private:
    Ptr<AssetSource> m_content = MakeFolderSource(CheckoutPath("build/content/files"));
    Ref<SceneObject> m_canvas;
};

} // namespace kelm
