/*
 * Prepares and holds what a session needs: server addresses, application settings, the login, and
 * the locally saved tag name and contact code. The version reply sets the addresses that later
 * requests use. The login runs as a chain of steps that loads an id, asks whether the user exists,
 * creates the user if needed and logs in; the id it ends with becomes the one the account pages
 * are built from. Saved values pass through SaveDataManager slots, while static variables hold the
 * copies in use.
 */
#include "core/kelm_utils.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "core/settings/settings.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/texts/local_system_text.h"
#include "net/server_errors.h"
#include "protocol/messages/system.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_version_data.h"
#include "userdata/managers/subscribe.h"
#include "userdata/player_events.h"

namespace kelm {

namespace MngVersionData {

// Marks that the request has been sent, not that its reply has arrived.
static bool m_isSended = false;

void SendGetVersion(Action<> onCompleted) {
    // Reads the old flag and raises it in one step. Later calls complete without a request until
    // Clear lowers it.
    if (std::exchange(m_isSended, true)) return onCompleted();
    // Without a version item, every address comes from the server type's table.
    const auto version = New<VersionData>();
    // Subscribed before sending, so the info is caught when it arrives. Both lambdas share the one
    // version object: this one fills it, the completion below reads it.
    Protocol::recv_get_version_info_r_once += [version](const RecvGetVersionInfoR& info) {
        *version = JsonManager::FromJsonOrDefault<VersionData>(info.version_info);
    };
    Protocol::send_get_version(string(BuildInfo::APP_VERSION), MngAuthentication::DeviceType(), [=] {
        // The order matters: the URL is worked out from the version data, and listeners of the
        // event expect both to be in place.
        ConfigManager::SetVersionData(*version);
        Protocol::SetUrl(ConfigManager::HttpURL());
        // The bundles and the sound files take the new content address; the movies read it afresh each time.
        PlayerEvents::OnVersionApplied();
        onCompleted();
    });
}

void Clear() {
    m_isSended = false;
}

} // namespace MngVersionData

namespace {
// A plain two-way choice: every platform other than the iPhone gets the Android version, store and
// message. The crash-report fields differ, giving 0 on any platform but these two.
constexpr bool IsIPhone() {
    return KelmUtils::Platform() == RuntimePlatform::IPhonePlayer;
}

/// The crash-report switches of the running platform: the iPhone's or Android's, none for any other.
template <class T>
T ParseCrashReportField(const string& ios, const string& android) {
    switch (KelmUtils::Platform()) {
    case RuntimePlatform::IPhonePlayer: return ParseOr<T>(ios);
    case RuntimePlatform::Android: return ParseOr<T>(android);
    default: return 0;
    }
}
} // namespace

const string& ApplicationSettingData::AppVersion() const {
    return IsIPhone() ? ios_version : android_version;
}

const string& ApplicationSettingData::StoreUrl() const {
    return IsIPhone() ? ios_store : android_store;
}

u64 ApplicationSettingData::CrashReportEnabled() const {
    return ParseCrashReportField<u64>(crashreport_ios_enabled, crashreport_android_enabled);
}

u8 ApplicationSettingData::CrashReportLoggingType() const {
    return ParseCrashReportField<u8>(crashreport_ios_logging_type, crashreport_android_logging_type);
}

string ApplicationSettingData::AppUpdateMessage() const {
    return ToText(IsIPhone() ? LOCAL_SYSTEM_TEXT_ID::TITLE_APP_UPDATE_MESSAGE_IOS
                             : LOCAL_SYSTEM_TEXT_ID::TITLE_APP_UPDATE_MESSAGE_ANDROID);
}

// The setting arrives as text; "1" turns it on and any other number means off.
bool ApplicationSettingData::IsAts() const {
    return ParseOr<int>(ats_flag) == 1;
}

namespace MngApplicationSettingData {

static ApplicationSettingData m_data;
static bool m_isSended = false;

const ApplicationSettingData& Data() {
    return m_data;
}

void SendLoadApplicationSetting(Action<> onSuccess) {
    // Sent once until Clear. The callback carries no data: the settings come through the handler
    // that RegisterNotify adds, so that must be subscribed before this call.
    if (std::exchange(m_isSended, true)) return onSuccess();
    Protocol::send_load_application_setting(onSuccess);
}

void Clear() {
    m_data = {};
    m_isSended = false;
}

void RegisterNotify() {
    Protocol::recv_load_application_setting_info_r += OnRecvLoadApplicationSettingInfo;
}

void OnRecvLoadApplicationSettingInfo(const RecvLoadApplicationSettingInfoR& item) {
    // Replaces all settings together, so no field survives from an earlier reply. Text that can't
    // be parsed gives the defaults.
    m_data = JsonManager::FromJsonOrDefault<ApplicationSettingData>(item.application_setting);
}

} // namespace MngApplicationSettingData

void UserCreateAndLoginTask::Play(string key, Action<const string&> onCompleted) {
    m_key = std::move(key);
    // The steps are fields of this task, so they bind it weakly; the completion keeps it for the run.
    if (!m_task) {
        // Built on the first Play only; a later Play runs the same steps again with the new key.
        m_task.emplace();
        // The steps run in this order because each relies on the one before: the id is needed to
        // ask about the user, and that answer decides whether to create one.
        m_task->Add("uuid", Weak(this, &UserCreateAndLoginTask::LoadUUID));
        m_task->Add("user exist", Weak(this, &UserCreateAndLoginTask::SendUserExist));
        m_task->Add("user create", Weak(this, &UserCreateAndLoginTask::SendUserCreate));
        m_task->Add("login", Weak(this, &UserCreateAndLoginTask::SendLogin));
        m_task->Add("success", [](Action<> next) { next(); });
    }
    m_task->Play("UserCreateAndLoginTask", Keep(this, [this, onCompleted] {
                     // Reads the id at the end of the run, since the create step may have made a
                     // new one.
                     if (onCompleted) onCompleted(m_uuid);
                 }));
}

// Built afresh for each request, so the login uses the id that the create step may just have set.
AuthenticationP UserCreateAndLoginTask::Authentication() const {
    return MngAuthentication::Authentication(m_uuid);
}

DEVICE_TYPE UserCreateAndLoginTask::DeviceType() {
    return KelmUtils::DeviceType();
}

void UserCreateAndLoginTask::LoadUUID(Action<> next) {
    // A configured dummy id takes the place of the saved one, and the save slot is not read.
    if (ConfigManager::IsUseDummyUUID()) {
        m_uuid = ConfigManager::DummyUUID();
        return next();
    }
    m_isLoadingUUID = true;
    m_uuid = SaveDataManager::Load(m_key);
    next();
    m_isLoadingUUID = false;
}

void UserCreateAndLoginTask::SendUserExist(Action<> next) {
    Protocol::send_user_exist(Authentication(), Keep(this, [this, next](const RecvUserExistR& reply) {
                                  // Only 1 means yes.
                                  m_isExist = reply.is_exist == 1;
                                  next();
                              }));
}

void UserCreateAndLoginTask::SendUserCreate(Action<> next) {
    // A user known to the server goes straight on to the login.
    if (m_isExist) return next();
    // Only a blank id is replaced. A saved id that the server doesn't know is kept and registered
    // again under the same value.
    if (IsNullOrWhiteSpace(m_uuid)) m_uuid = KelmUtils::CreateNewUUID();
    Protocol::send_user_create(Authentication(), Keep(this, [this, next] {
                                   // Saved only once the server has accepted the user, so a failed
                                   // creation stores no new id. The dummy id is never written,
                                   // which keeps the player's real one intact.
                                   if (!ConfigManager::IsUseDummyUUID()) SaveDataManager::Save(m_key, m_uuid);
                                   next();
                               }));
}

void UserCreateAndLoginTask::SendLogin(Action<> next) {
    const auto onLoggedIn = [next](const RecvLoginR& reply) {
        // Straight into the slot: the code shows after the next load of the saved settings.
        SaveDataManager::Save(MngContactCode::SAVE_DATA_TYPE, reply.contact_code);
        next();
    };
    // The next step runs only from the success handler; a failed login goes to the error handler
    // and the chain stops there.
    Protocol::send_login(Authentication(), onLoggedIn, ServerErrors::RecvErrorNotify);
}

namespace MngAuthentication {

static string g_uuid;
static bool g_wasLogin = false;

// Reads the id without creating one; the result is empty if nothing has been saved.
static string StoredUUID(SERVER_TYPE type) {
    return ConfigManager::IsUseDummyUUID() ? ConfigManager::DummyUUID() : SaveDataManager::Load(GetKey(type));
}

const string& UUID() {
    return g_uuid;
}

bool WasLogin() {
    return g_wasLogin;
}

DEVICE_TYPE DeviceType() {
    return KelmUtils::DeviceType();
}

// The server type is part of the key, so each server type has its own saved id.
string GetKey(SERVER_TYPE type) {
    return fmt::format("{}_{}", type, UUID_KEY);
}

AuthenticationP Authentication(const string& uuid) {
    return {.uuid = uuid,
            .device_type = static_cast<u32>(DeviceType()),
            .fcm_registration_id = PlayerHooks::DeviceToken(),
            .terminal_id = KelmUtils::TerminalId()};
}

void SendUserCreateAndLogin(SERVER_TYPE type, Action<> onSuccess) {
    // Offline counts as logged in at once and leaves the id alone. Online this lowers the flag,
    // which rises again only when the whole chain has completed.
    g_wasLogin = KelmUtils::IsOffline();
    if (g_wasLogin) return onSuccess();
    // Nothing here holds the task; it stays alive because Play binds its completion to it.
    New<UserCreateAndLoginTask>()->Play(GetKey(type), [onSuccess](const string& uuid) {
        g_uuid = uuid;
        g_wasLogin = true;
        onSuccess();
    });
}

void CreateOrLoadUUID(const Action<>& onCreated, const Action<>& onLoaded) {
    const SERVER_TYPE type = ConfigManager::ServerType();
    g_uuid = StoredUUID(type);
    // A dummy id counts as loaded even when it is empty, so no generated id is ever saved in its
    // place.
    if (!g_uuid.empty() || ConfigManager::IsUseDummyUUID()) return onLoaded();
    g_uuid = KelmUtils::CreateNewUUID();
    // Saved before the callback, so the next start finds the same id and takes the loaded path.
    SaveDataManager::Save(GetKey(type), g_uuid);
    onCreated();
}

void DeleteUser(const Action<>& onCompleted) {
    // Covers every server type, not just the current one. Only the local slots change; no request
    // is sent.
    for (SERVER_TYPE type : EnumValues<SERVER_TYPE>()) SaveDataManager::Save(GetKey(type), "");
    onCompleted();
}

void Clear() {
    g_wasLogin = false;
}

} // namespace MngAuthentication

namespace MngTether {

static string ServiceUrl() {
    constexpr string_view ROLE = "accountLink";
    if (Settings::Get().hosts.contains(ROLE)) return "https://" + Settings::Host(ROLE);
    return TrimEnd(ConfigManager::HtmlURL(), "/");
}

static string PageUrl(string_view pattern, const string& uuid) {
    // The pattern gets the game id, user id and type id in that order. It is known only at run
    // time, so the compiler can't check it, and a malformed one throws when the URL is built.
    return ServiceUrl() + fmt::format(fmt::runtime(pattern), GameId(), uuid, TypeId());
}

const string& GameId() {
    return MngApplicationSettingData::GameId();
}

int TypeId() {
    // iOS is 1 and every other device type is 2.
    return KelmUtils::DeviceType() == DEVICE_TYPE::IOS ? 1 : 2;
}

string RegistUrl() {
    return PageUrl(REGIST_URL, UUID());
}

// Takes the id as a parameter, whereas RegistUrl uses the one of the current session.
string GetUpdateUrl(const string& uuid) {
    return PageUrl(UPDATE_URL, uuid);
}

string RecommendUrl() {
    return ServiceUrl() + string(RECOMMEND_URL);
}

} // namespace MngTether

namespace MngNativeTagName {

static string g_tagName;
static bool g_isLoading = false;

const string& TagName() {
    return g_tagName;
}

bool IsLoading() {
    return g_isLoading;
}

void Load(const Action<>& onCompleted) {
    g_isLoading = true;
    g_tagName = SaveDataManager::Load(SAVE_DATA_TYPE);
    // Lowered before the callback, which therefore already sees the loading as finished.
    g_isLoading = false;
    if (onCompleted) onCompleted();
}

void Clear() {
    g_tagName.clear();
    g_isLoading = false;
}

void RegisterNotify() {
    // The name from the server overrides the local one in memory and in the slot, so a later Load
    // returns the same name.
    OnLoadData([](const LoadDataP& data) {
        g_tagName = data.native_tag_name;
        SaveDataManager::Save(SAVE_DATA_TYPE, g_tagName);
    });
}

} // namespace MngNativeTagName

namespace MngContactCode {

static string g_code;
static bool g_isLoading = false;

const string& Code() {
    return g_code;
}

bool IsLoading() {
    return g_isLoading;
}

void Clear() {
    g_isLoading = false;
}

bool IsExist() {
    return IsNotNullOrWhiteSpace(g_code);
}

// The second text must have places for the user id and then the code; the first gets the user id
// alone. A code of only spaces counts as none.
string GetMessage(LOCAL_SYSTEM_TEXT_ID message, LOCAL_SYSTEM_TEXT_ID messageWithContactCode) {
    if (IsExist()) return FormatWith(messageWithContactCode, MngPlayerData::UserId(), g_code);
    return FormatWith(message, MngPlayerData::UserId());
}

void Load(const Action<>& onCompleted) {
    g_isLoading = true;
    g_code = SaveDataManager::Load(SAVE_DATA_TYPE);
    if (onCompleted) onCompleted();
    g_isLoading = false;
}

// Updates the slot and the copy in memory together, so Code returns the new value by the time the
// callback runs. Unlike in Load, the callback is required.
void Save(const string& code, const Action<>& onCompleted) {
    SaveDataManager::Save(SAVE_DATA_TYPE, code);
    g_code = code;
    onCompleted();
}

} // namespace MngContactCode

} // namespace kelm
