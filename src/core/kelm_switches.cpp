/*
 * Keeps process-wide switches and the wishes for frame rate, screen sleep and orientation in plain
 * variables without a lock. Questions about the configuration ask `ConfigManager` on each call,
 * whereas the saved frame rate settings are read only when `FpsToMenu` or `FpsToLive` runs, so a
 * changed setting shows after the next such call.
 */
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/saved_settings.h"

namespace kelm::KelmUtils {
namespace {

bool m_isDisablgAdv = false;
bool m_isEnableTutorialMessageAutoCloseForce = false;
int targetFrameRate = 60;
bool isScreenSleepAllowed = true;
ScreenOrientation requestedOrientation = ScreenOrientation::AutoRotation;

} // namespace

bool IsOffline() {
    return ConfigManager::ServerType() == SERVER_TYPE::OFF_LINE;
}

bool IsEnabledDetailLog() {
    // With only one of the two logs on, this reads false.
    return IsEnabledCommonDetailLog() && IsEnabledLiveDetailLog();
}

void SetIsEnabledDetailLog(bool enabled) {
    SetIsEnabledCommonDetailLog(enabled);
    SetIsEnabledLiveDetailLog(enabled);
}

bool IsDisableAdv() {
    // Setting false takes back only the local wish; a configuration that says true still holds.
    return m_isDisablgAdv || ConfigManager::IsDisableAdv();
}

void SetIsDisableAdv(bool disabled) {
    m_isDisablgAdv = disabled;
}

bool IsEnableTutorialMessageAutoClose() {
    return ConfigManager::IsEnableTutorialMessageAutoClose() || m_isEnableTutorialMessageAutoCloseForce;
}

void SetIsEnableTutorialMessageAutoClose(bool enabled) {
    m_isEnableTutorialMessageAutoCloseForce = enabled;
}

bool IsDisableFirstNotice() {
    return ConfigManager::IsDisableFirstNotice();
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void FpsToDefault() {
    targetFrameRate = 60;
}

void FpsToMenu() {
    targetFrameRate = MngGameSettingData::DataOrDefault().IsMenu30Fps() ? 30 : 60;
}

void FpsToLive() {
    targetFrameRate = MngLiveSettingData::DataOrDefault().IsLive60Fps() ? 60 : 30;
}

void FpsToVR() {
    targetFrameRate = 60;
}

bool IsScreenSleepAllowed() {
    return isScreenSleepAllowed;
}

void SleepTimeoutToDefault() {
    // The answer depends on the current test flags, so `KelmTester::SetFlags` must store them
    // before it calls this.
    isScreenSleepAllowed = !KelmTester::IsAny();
}

void SleepTimeoutToLive() {
    isScreenSleepAllowed = false;
}

ScreenOrientation CurrentOrientation() {
    return ScreenOrientation::LandscapeLeft;
}

ScreenOrientation RequestedOrientation() {
    return requestedOrientation;
}

void SetOrientation(ScreenOrientation orientation) {
    requestedOrientation = orientation;
}

} // namespace kelm::KelmUtils
