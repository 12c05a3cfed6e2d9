#pragma once

#include "base/action.h"
#include "base/types.h"
#include "core/clipboard.h"
#include "platform/device/device.h"
#include "platform/scene/component.h"

// The desktop's answers to what the game would ask of a phone.
namespace kelm {

namespace SoftwareKeyboaryArea {
/// In pixels. A real keyboard covers nothing.
constexpr int Height() {
    return 0;
}
} // namespace SoftwareKeyboaryArea

/// Where a platform reports that the player took a screenshot. This one hears of none: every operation
/// does nothing and `OnTook` reads as none.
class ScreenshotDetectorBase : public Component {
public:
    /// The operation through which a platform side reports a screenshot.
    static constexpr string_view CALLBACK_FUNCTION_NAME = "OnTookScreenshot";

    virtual Action<> OnTook() const { return {}; }
    virtual void SetOnTook(Action<> /*onTook*/) {}
    virtual void DoOnDestroy() {}
    virtual void Validate() {}
    virtual void Invalidate() {}
    virtual void OnTookScreenshot(const string& /*message*/) {}

private:
    void OnDestroy() override { DoOnDestroy(); }
};

/// The desktop's: the key that takes a screenshot stands in for the notice, once a frame while valid.
class ScreenshotDetectorDesktop : public ScreenshotDetectorBase {
public:
    Action<> OnTook() const override { return m_onTook; }
    void SetOnTook(Action<> onTook) override { m_onTook = std::move(onTook); }
    void DoOnDestroy() override { m_onTook = {}; }
    void Validate() override { m_isValid = true; }
    void Invalidate() override { m_isValid = false; }
    void OnTookScreenshot(const string& message) override;

private:
    void OnUpdate() override;

    Action<> m_onTook;
    bool m_isValid = false;
};

/// Lives and the ending pause on a screenshot: whoever takes one is not playing meanwhile.
namespace ScreenshotDetector {
/// Made on first use, and kept across scene loads until `Invalidate(true)`.
const Ref<ScreenshotDetectorBase>& Instance();
/// Called when the player takes a screenshot, while it is set.
void SetOnTook(Action<> onTook);
void Validate();
/// With `isDestroyObject` the detector goes, and is made again on the next use.
void Invalidate(bool isDestroyObject);
} // namespace ScreenshotDetector

namespace DeviceManager {
/// The name for a player who is created without being asked. The user's login name is not given away.
inline string GetUserNameAtDefault(string defaultValue) {
    return defaultValue;
}
inline string GetUserName(const string& /*deviceName*/, string defaultValue) {
    return defaultValue;
}
inline string GetUserName(string deviceName) {
    return deviceName;
}
} // namespace DeviceManager

} // namespace kelm
