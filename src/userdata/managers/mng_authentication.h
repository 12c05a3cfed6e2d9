#pragma once

#include "base/action.h"
#include "base/object.h"
#include "core/enums/device_type.h"
#include "core/enums/server_type.h"
#include "core/task.h"
#include "protocol/records/player_records.h"

namespace kelm {

/// One login of an online start: reads the account id saved under the key, creates the account when the
/// server does not know it (with a new id when none is saved), logs in and keeps the contact code. The id is
/// saved only once the server has accepted it.
class UserCreateAndLoginTask : public Object {
public:
    /// `onCompleted` is given the account id that logged in. A refused login ends in the error dialog.
    void Play(string key, Action<const string&> onCompleted);
    /// What the account requests send for the current id, made anew for each.
    AuthenticationP Authentication() const;
    static DEVICE_TYPE DeviceType();
    /// True while the saved id is read, for the connecting indicator.
    static bool IsLoading() { return m_isLoadingUUID; }
    static void Clear() { m_isLoadingUUID = false; }

private:
    void LoadUUID(Action<> next);
    void SendUserExist(Action<> next);
    void SendUserCreate(Action<> next);
    void SendLogin(Action<> next);

    string m_key;
    string m_uuid;
    bool m_isExist = false;
    /// Built on the first `Play` and kept.
    optional<SingleTaskReusable> m_task;
    static inline bool m_isLoadingUUID = false;
};

/// The account id, a UUID that the device makes up and keeps for each server type. It is the account's only
/// credential, so it is never logged.
namespace MngAuthentication {

/// The second part of each server type's storage key.
inline constexpr string_view UUID_KEY = "UUID";

/// Empty until the first login.
const string& UUID();
bool WasLogin();
inline bool WasnotLogin() {
    return !WasLogin();
}
DEVICE_TYPE DeviceType();
string GetKey(SERVER_TYPE type);
/// What the account requests send for this id.
AuthenticationP Authentication(const string& uuid);

/// Logs in, first creating the account if the server does not know it. A new id is stored only once the
/// server has accepted it.
void SendUserCreateAndLogin(SERVER_TYPE type, Action<> onSuccess);
/// Makes sure that the current server type has an id, and that `UUID` is it.
void CreateOrLoadUUID(const Action<>& onCreated, const Action<>& onLoaded = {});
/// Forgets the ids of all server types.
void DeleteUser(const Action<>& onCompleted = {});

void Clear();

} // namespace MngAuthentication

/// The pages that link the account to the publisher's. They are on the host of the role "accountLink", or
/// among the game's own pages if the settings name none.
namespace MngTether {

/// The pages' paths after the service's address: {0} the game id, {1} the account id, {2} the type id.
inline constexpr string_view REGIST_URL = "/link/{0}/reg/top?UUID={1}&type={2}";
inline constexpr string_view UPDATE_URL = "/link/{0}/update/top?UUID={1}&type={2}";
/// The campaign page of the title menu's recommendation, after the service's address.
inline constexpr string_view RECOMMEND_URL = "/recommend.html?utm_source=kelm&utm_medium=app";

/// The game's id at the account-link service, from the application settings.
const string& GameId();
inline const string& UUID() {
    return MngAuthentication::UUID();
}
/// 1 on an iPhone, 2 on every other device.
int TypeId();

string RegistUrl();
string GetUpdateUrl(const string& uuid);
inline string UpdateUrl() {
    return GetUpdateUrl(MngAuthentication::UUID());
}
string RecommendUrl();

} // namespace MngTether

} // namespace kelm
