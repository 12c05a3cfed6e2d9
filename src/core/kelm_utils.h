#pragma once

#include "base/log.h"
#include "base/math.h"
#include "core/date_time.h"
#include "core/enums/device_type.h"
#include "core/enums/loading_dialog_type.h"
#include "core/enums/param_change_type.h"
#include "core/enums/runtime_platform.h"
#include "core/enums/ui_label_color_type.h"
#include "core/format.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "core/task.h"

/// The game's global switches and the small helpers that every screen shares. Those that need a higher layer
/// join this namespace from there.
namespace kelm::KelmUtils {

constexpr u32 ROOM_READY_TIME = 3600;
constexpr int MAX_COOP_ROOM_USER_NUM = 5;
constexpr int TEN_IDOL_NUM = 10;
constexpr int MAX_PERCENT = 100;
constexpr u32 INVALID_COSTUME_ID = 0;

// Switches. They last for the whole run; the return to the title leaves them alone.

/// Whether every request is answered locally.
bool IsOffline();
inline bool IsOnline() {
    return !IsOffline();
}
inline bool IsNotOffline() {
    return !IsOffline();
}

#define KELM_SWITCH(Type, Name, Field)                                                                       \
    namespace switches {                                                                                     \
    inline Type Field{};                                                                                     \
    }                                                                                                        \
    inline Type Name() {                                                                                     \
        return switches::Field;                                                                              \
    }                                                                                                        \
    inline void Set##Name(Type value) {                                                                      \
        switches::Field = value;                                                                             \
    }

KELM_SWITCH(bool, IsDebugMenuInvisible, m_isDebugMenuInvisible)
KELM_SWITCH(bool, IsIgnoreLessonAdventure, m_isIgnoreLessonAdventure)
KELM_SWITCH(bool, IsEnabledCommonDetailLog, m_isEnabledCommonDetailLog)
KELM_SWITCH(bool, IsEnabledLiveDetailLog, m_isEnabledLiveDetailLog)
KELM_SWITCH(LOADING_DIALOG_TYPE, LoadingDialogType, LoadingDialogType)
/// The run began at the attention or the title scene.
KELM_SWITCH(bool, IsStartedFromTitle, IsStartedFromTitle)
KELM_SWITCH(bool, IsDefaultOpenDebugPanelUI, IsDefaultOpenDebugPanelUI)
KELM_SWITCH(bool, IsDisableWebSocketUrl, IsDisableWebSocketUrl)

/// A developer build: `kelm --developer`. Only such a build fills the debug panels of its screens.
KELM_SWITCH(bool, IsDeveloperBuild, m_isDeveloperBuild)

#undef KELM_SWITCH

/// Both detail logs at once.
bool IsEnabledDetailLog();
void SetIsEnabledDetailLog(bool enabled);

// These hold when the configuration says so, or when they have been set.
bool IsDisableAdv();
void SetIsDisableAdv(bool disabled);
bool IsEnableTutorialMessageAutoClose();
void SetIsEnableTutorialMessageAutoClose(bool enabled);
bool IsDisableFirstNotice();

constexpr bool IsEnableShowDownloadSize() {
    return true;
}
constexpr bool IsDisableShowDownloadSize() {
    return !IsEnableShowDownloadSize();
}
namespace switches {
inline bool m_isEnabledDebugMenu = true;
}
/// The debug menu is reached from the local system scene's own button, never from this switch: setting it
/// is kept, but it always reads false.
constexpr bool IsEnabledDebugMenu() {
    return false;
}
inline void SetIsEnabledDebugMenu(bool enabled) {
    switches::m_isEnabledDebugMenu = enabled;
}
/// The development logs of the serial chains.
inline void SetIsSingleTaskLogEnabled(bool enabled) {
    SingleTaskWithLog::SetIsLogEnabled(enabled);
    SingleTaskWithTimeLog::SetIsLogEnabled(enabled);
}
/// The development logs of the parallel chains.
inline void SetIsMultiTaskLogEnabled(bool enabled) {
    MultiTaskWithLog::SetIsLogEnabled(enabled);
    MultiTaskWithTimeLog::SetIsLogEnabled(enabled);
}
constexpr bool CanCancelResourceDownload() {
    return false;
}
/// The game is compiled to native code, in every build. The build information says so.
constexpr bool IsNativeBuild() {
    return true;
}

// Development hooks. A build writes and shows nothing through them; the live's detail log reaches the log as
// information while its switch is on. The dialog that says a feature is not built yet is `OpenNotImplemented`
// in ui/dialogs/ok_dialog.h.

inline void Log(string_view) {}
inline void LogOffline() {}
inline void OpenDebugInfoBarUI(string_view) {}
inline void OpenDebugInfoBarUI(string_view, FormatArg) {}
/// "【ライブ詳細ログ】message name", with the name of the object it concerns.
string LiveLogText(string_view contextName, string_view message);
template <class Object>
void LiveLog(const Object& context, string_view message) {
    if (IsEnabledLiveDetailLog())
        kelm::Log::Write(LogLevel::Info, LiveLogText(context ? context->Name() : string(), message));
}

// Starting over.

/// What the sequences below do in the layers above. The program's start-up fills it, in order.
struct Wiring {
    Event<> initAll;
    List<Step> saveDataLoaders;
    Event<> cacheClear;
};
Wiring& GetWiring();

/// Stops and clears every running service, for a new start at the title.
void InitAll();
/// Loads the saved settings one after another.
void LoadAllSaveData(Action<> onCompleted = {});
/// Deletes the downloaded content.
void CacheClear(Action<> onCompleted = {});
/// The home screen calls this when it loads; nothing needs resetting then yet.
inline void ResetAll() {}

// The device. The window follows `TargetFrameRate` and `IsScreenSleepAllowed`.

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void FpsToDefault();
void FpsToMenu();
void FpsToLive();
void FpsToVR();

bool IsScreenSleepAllowed();
void SleepTimeoutToDefault();
void SleepTimeoutToLive();

/// How the screen is held. A desktop window is always held in landscape-left.
KELM_ENUM(ScreenOrientation, AutoRotation, LandscapeLeft, LandscapeRight, Portrait);
ScreenOrientation CurrentOrientation();
/// What the game asks for: a fixed orientation, or `AutoRotation`.
ScreenOrientation RequestedOrientation();
void SetOrientation(ScreenOrientation orientation);

/// This client runs only on the desktop.
constexpr RuntimePlatform Platform() {
    return RuntimePlatform::Desktop;
}
constexpr DEVICE_TYPE DeviceType() {
    return RuntimePlatformExtensions::ToDeviceType(Platform());
}
/// Stands for this machine without giving away anything about it.
string TerminalId();
/// 8-4-4-4-12 lower-case hexadecimal digits.
string CreateNewUUID();

// Signing.

/// HMAC-SHA256 in lower-case hexadecimal.
string CreateHash(string_view data, string_view key);
/// Whether, in "payload$signature", the signature is `CreateHash` of the payload's Base64 text. Throws for a
/// text without "$".
bool CheckHash(string_view signedText, string_view key);
/// "connect.sid=s%3Aabc.def" gives "abc".
string ExtractSessionId(string_view cookie);

// Which logged errors do not open the error dialog.

bool IsIgnoreError(string_view message);
bool IsIgnoreErrorButSendLog(string_view message);

/// Whether a line of that level leads to the error dialog.
constexpr bool IsError(LogLevel level) {
    return level == LogLevel::Error;
}
constexpr bool IsNotError(LogLevel level) {
    return !IsError(level);
}

// Table cells.

/// Turns every "<br>" into a line feed.
string ReplaceNewLine(string_view text);

/// The items of a list cell such as "[1/2/3]", untrimmed. Empty items are dropped.
List<string> FromArrayColumn(string_view cell);

template <class F>
auto FromArrayColumn(string_view cell, F convert) {
    return Select(FromArrayColumn(cell), convert);
}

/// A list of numbers or enums, with 0 for an item that is not one.
template <class T>
List<T> FromArrayColumn(string_view cell) {
    return FromArrayColumn(cell, [](const string& item) { return ParseOr<T>(item); });
}

// Texts and numbers.

/// The number of line feeds.
int GetLineCount(string_view text);
/// +7, -7, 0.
string WithSign(int value);
/// One decimal: 12.5.
string ToSuccessRateText(float rate);
/// 26:03:04.
string ToRemainTimeText(TimeSpan remaining);

/// How the device reaches the network, as its operating system tells it.
KELM_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);
/// Empty for a value that is no member.
string ToText(NetworkReachability reachability);

ParamChangeType GetParamChangeType(u32 before, u32 after);
UI_LABEL_COLOR_TYPE ToLabelColorType(ParamChangeType change);

/// Compares as signed numbers, so a value that has wrapped below zero gives `min`.
u32 ClampUInt(u32 value, u32 min, u32 max);
inline u32 ClampUInt(u32 value, int offset, u32 min, u32 max) {
    return ClampUInt(value + static_cast<u32>(offset), min, max);
}

/// The part of a card's picture that lists show.
inline Rect GetCardImageUvRect() {
    return {0, 0.148f, 1, 0.704f};
}

// Lists.

/// Whether some of a filter's `max` flags are ticked, but not all.
bool IsFiltering(const Sequence auto& flags, int max) {
    return !std::ranges::empty(flags) && std::ranges::ssize(flags) < max;
}

bool CanPaging(const Sequence auto& items) {
    return std::ranges::size(items) > 1;
}

bool IsNew(const Sequence auto& records) {
    return Any(records, [](const auto& record) { return record && record->IsNew(); });
}

} // namespace kelm::KelmUtils
