#include "core/kelm_utils.h"

namespace kelm::KelmUtils {
namespace {

bool isAdvForcedOff = false;
bool isTutorialAutoCloseForced = false;
int targetFrameRate = 60;
bool isScreenSleepAllowed = true;

} // namespace

bool IsOffline() {
    return false;
}

bool IsEnabledDetailLog() {
    return IsEnabledCommonDetailLog() && IsEnabledLiveDetailLog();
}

void SetIsEnabledDetailLog(bool enabled) {
    SetIsEnabledCommonDetailLog(enabled);
    SetIsEnabledLiveDetailLog(enabled);
}

bool IsDisableAdv() {
    return isAdvForcedOff;
}

void SetIsDisableAdv(bool disabled) {
    isAdvForcedOff = disabled;
}

bool IsEnableTutorialMessageAutoClose() {
    return isTutorialAutoCloseForced;
}

void SetIsEnableTutorialMessageAutoClose(bool enabled) {
    isTutorialAutoCloseForced = enabled;
}

bool IsDisableFirstNotice() {
    return false;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void FpsToDefault() {
    targetFrameRate = 60;
}

void FpsToMenu() {
    targetFrameRate = 60;
}

void FpsToLive() {
    targetFrameRate = 30;
}

void FpsToVR() {
    targetFrameRate = 60;
}

bool IsScreenSleepAllowed() {
    return isScreenSleepAllowed;
}

void SleepTimeoutToDefault() {
    isScreenSleepAllowed = !GetWiring().isTesting();
}

void SleepTimeoutToLive() {
    isScreenSleepAllowed = false;
}

} // namespace kelm::KelmUtils
