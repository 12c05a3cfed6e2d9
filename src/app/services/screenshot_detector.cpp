/*
 * Turns a press of the screenshot key into a call of the registered handler, through a single
 * detector component made on demand. A press has an effect only after both SetOnTook and Validate,
 * in either order.
 */
#include "app/services/device_helpers.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

namespace kelm {

KELM_COMPONENT(ScreenshotDetectorBase)
KELM_COMPONENT(ScreenshotDetectorDesktop)

void ScreenshotDetectorDesktop::OnTookScreenshot(const string& /*message*/) {
    if (m_onTook) m_onTook();
}

void ScreenshotDetectorDesktop::OnUpdate() {
    if (m_isValid && Input::IsKeyDown(Key::Screenshot)) {
        OnTookScreenshot("");
    }
}

namespace ScreenshotDetector {
namespace {

Ref<ScreenshotDetectorBase> m_instance;

void CreateInstance() {
    const Ref<SceneObject> object = SceneObject::Create("ScreenshotDetector");
    object->DontDestroyOnLoad();
    m_instance = object->AddComponent<ScreenshotDetectorDesktop>();
}

} // namespace

const Ref<ScreenshotDetectorBase>& Instance() {
    if (!m_instance) CreateInstance();
    return m_instance;
}

void SetOnTook(Action<> onTook) {
    Instance()->SetOnTook(std::move(onTook));
}

void Validate() {
    Instance()->Validate();
}

void Invalidate(bool isDestroyObject) {
    // Asking Instance here would create a detector merely to switch it off.
    if (!m_instance) return;
    m_instance->Invalidate();
    if (!isDestroyObject) return;
    m_instance->GetSceneObject()->Destroy();
    // Makes the next use build a new detector, which starts with no handler and not valid, so both
    // have to be set again.
    m_instance = nullptr;
}

} // namespace ScreenshotDetector
} // namespace kelm
